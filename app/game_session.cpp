// A running game and the player's actions on it.
#include "app/game_session.h"

#include "app/scene.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"

GameSession::GameSession(const SessionOptions& options) : options_(options) {
  PlatformOptions p;
  p.dataFolder = options.dataFolder;
  p.resourcesRoot = options.resourcesRoot;
  p.seed = options.seed;
  p.headless = options.headless;
  platform_ = std::make_unique<Platform>(p);
  if (options.fakeClock) platform_->clock.SetFake(*options.fakeClock);
  scene_ = std::make_unique<Scene>(*platform_);
  BuildScene(*scene_);
  scene_->AwakeAll();
}

GameSession::~GameSession() {
  scene_.reset();
  offscreen_.reset();
}

void GameSession::Frame(double deltaTime) { scene_->Frame(deltaTime); }

void GameSession::RunFrames(int count) {
  for (int i = 0; i < count && !scene_->quitRequested(); ++i) Frame(options_.frameTime);
}

void GameSession::RunSeconds(double seconds) {
  int frames = static_cast<int>(seconds / options_.frameTime + 0.5);
  RunFrames(std::max(frames, 1));
}

TapResult GameSession::Tap(std::string_view path) {
  GameObject* object = scene_->Find(path);
  if (object == nullptr) return TapResult::NoSuchObject;
  if (!object->activeInHierarchy()) return TapResult::NotVisible;
  LayoutPass(*scene_);
  scene_->input().Tap(ComputeWorldRect(object).Center());
  Frame(options_.frameTime);
  return TapResult::Ok;
}

void GameSession::Back() {
  scene_->input().backKeyDown = true;
  Frame(options_.frameTime);
}

void GameSession::Type(std::string_view text) {
  scene_->input().typedText += std::string(text);
  Frame(options_.frameTime);
}

std::optional<std::string> GameSession::Text(std::string_view path) const {
  GameObject* object = scene_->Find(path);
  if (object == nullptr) return std::nullopt;
  if (auto* text = object->GetComponent<::Text>()) return text->text;
  if (auto* field = object->GetComponent<InputField>()) return field->text;
  if (auto* text = object->GetComponentInChildren<::Text>(true)) return text->text;
  return std::nullopt;
}

bool GameSession::IsActive(std::string_view path) const {
  GameObject* object = scene_->Find(path);
  return object != nullptr && object->activeInHierarchy();
}

std::expected<void, Error> GameSession::Screenshot(const std::filesystem::path& file) {
  if (offscreen_ == nullptr) {
    auto renderer = Renderer::CreateOffscreen(platform_->resources, platform_->text);
    if (!renderer) return std::unexpected(renderer.error());
    offscreen_ = std::move(*renderer);
  }
  RenderScene(*scene_, *offscreen_);
  return offscreen_->SavePng(file);
}

void GameSession::Quit() { scene_->Quit(); }
