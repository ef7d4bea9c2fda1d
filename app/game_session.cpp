// A running game and the player's actions on it.
#include "app/game_session.h"

#include "app/scene.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/rich_text.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "ui/fonts.h"

// Runs one scene on behalf of its callers and turns player actions into input for it. The
// constructor sets up the platform, then the scene on top of it, and wakes the scene last; a fake
// clock is set before the scene exists, so building and Awake already run under the fixed time.
// Tap, Back and Type put their input into the scene's queue and then run one frame, so the scene
// has had a frame to react when the call returns. Objects are found by path on each call, and no
// object pointer is kept between calls.
GameSession::GameSession(const SessionOptions& options) : options_(options) {
  PlatformOptions p;
  p.dataFolder = options.dataFolder;
  p.resourcesRoot = options.resourcesRoot;
  p.seed = options.seed;
  p.headless = options.headless;
  p.fonts = ViewKit::GameFonts();
  platform_ = std::make_unique<Platform>(p);
  if (options.fakeClock) platform_->clock.SetFake(*options.fakeClock);
  scene_ = std::make_unique<Scene>(*platform_);
  BuildScene(*scene_);
  scene_->AwakeAll();
}

// The scene goes first, while the platform it was built on is still alive. The off-screen renderer
// also uses the platform's resources and text, so it goes before the platform too.
GameSession::~GameSession() {
  scene_.reset();
  offscreen_.reset();
}

void GameSession::Frame(double deltaTime) { scene_->Frame(deltaTime); }

void GameSession::RunFrames(int count) {
  // The quit request is tested before each frame, so a frame that asks to quit is the last one
  // run. A count of zero or less runs nothing.
  for (int i = 0; i < count && !scene_->quitRequested(); ++i) Frame(options_.frameTime);
}

void GameSession::RunSeconds(double seconds) {
  // Rounds to the nearest whole frame: at 1/60 s per frame, 0.04 s gives 2.4 + 0.5, cut to 2
  // frames. 0.001 s gives 0, which the next line raises to 1.
  int frames = static_cast<int>(seconds / options_.frameTime + 0.5);
  RunFrames(std::max(frames, 1));
}

namespace {

// An object counts as within itself. The walk goes up through the parents and ends with false
// above the root, or at once for a null object.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o != nullptr; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

}  // namespace

TapReport GameSession::Tap(std::string_view path) { return TapAtCentre(path, false); }

TapReport GameSession::TapThrough(std::string_view path) { return TapAtCentre(path, true); }

// What the tap reaches is the target (or a part of it), or the target's own parent when the
// target itself takes no taps; anything else lies on top of it.
TapReport GameSession::TapAtCentre(std::string_view path, bool throughCovers) {
  GameObject* object = scene_->Find(path);
  if (object == nullptr) return {TapResult::NoSuchObject, {}};
  if (!object->activeInHierarchy()) return {TapResult::NotVisible, {}};
  // Positions must be current before the centre is measured, as objects may have changed since the
  // last layout.
  LayoutPass(*scene_);
  const Vec2 centre = ComputeWorldRect(object).Center();
  GameObject* hit = HitTest(*scene_, centre);
  // Hitting nothing does not count as covered, and the tap is still sent. Both directions are
  // tested, so a label inside a button passes, and so does any ancestor of the target.
  if (!throughCovers && hit != nullptr && !IsWithin(hit, object) && !IsWithin(object, hit)) {
    return {TapResult::Covered, hit->Path()};
  }
  scene_->input().Tap(centre);
  Frame(options_.frameTime);
  return {};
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
  // The object's own label wins, then its input field, and only then a label further down, so a
  // field gives its content and not the text of a child label.
  if (auto* text = object->GetComponent<::Text>()) return text->text;
  if (auto* field = object->GetComponent<InputField>()) return field->text;
  if (auto* text = object->GetComponentInChildren<::Text>(true)) return text->text;
  return std::nullopt;
}

std::optional<std::string> GameSession::ShownText(std::string_view path) const {
  std::optional<std::string> raw = Text(path);
  GameObject* object = scene_->Find(path);
  const ::Text* label = object != nullptr ? object->GetComponentInChildren<::Text>(true) : nullptr;
  // Input fields and plain labels come back unchanged: angle brackets in them are ordinary
  // characters, not tags.
  if (!raw || label == nullptr || !label->richText || object->GetComponent<InputField>()) {
    return raw;
  }
  std::string shown;
  for (const TextSpan& span : ParseRichText(*raw, label->color, label->fontSize, label->bold)) {
    shown += span.text;
  }
  return shown;
}

bool GameSession::IsActive(std::string_view path) const {
  GameObject* object = scene_->Find(path);
  return object != nullptr && object->activeInHierarchy();
}

std::expected<void, Error> GameSession::Screenshot(const std::filesystem::path& file) {
  // The renderer is made at the first screenshot and kept for later ones. If that fails the
  // pointer stays null, so the next call tries again.
  if (offscreen_ == nullptr) {
    auto renderer = Renderer::CreateOffscreen(platform_->resources, platform_->text);
    if (!renderer) return std::unexpected(renderer.error());
    offscreen_ = std::move(*renderer);
  }
  RenderScene(*scene_, *offscreen_);
  return offscreen_->SavePng(file);
}

void GameSession::Quit() { scene_->Quit(); }
