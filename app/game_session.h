// One running game: platform services, the scene built and awoken, and the player's actions
// (tap, back key, typing) on virtual or real time. The game binary, its --script mode, the
// test driver and the bot all play through this.
#pragma once

#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/platform.h"
#include "platform/scene.h"

class Renderer;

struct SessionOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path resourcesRoot;  // empty: the packaged resources
  std::optional<uint64_t> seed;
  bool headless = true;
  std::optional<LocalTime> fakeClock;  // fixes the device clock (tests, tools)
  double frameTime = 1.0 / 60.0;       // virtual time per frame
};

enum class TapResult { Ok, NoSuchObject, NotVisible };

class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();

  Platform& platform() { return *platform_; }
  Scene& scene() { return *scene_; }

  // One frame of `deltaTime` seconds (virtual frames use options.frameTime).
  void Frame(double deltaTime);
  void RunFrames(int count);
  void RunSeconds(double seconds);

  // A tap at the centre of the object (one frame). The tap lands on whatever is on top there.
  TapResult Tap(std::string_view path);
  void Back();
  // Typed into the focused input field (one frame).
  void Type(std::string_view text);
  // The text of the object's label (or input field); nullopt when there is none.
  std::optional<std::string> Text(std::string_view path) const;
  bool IsActive(std::string_view path) const;
  // Renders the current frame off-screen to a PNG.
  std::expected<void, Error> Screenshot(const std::filesystem::path& file);
  // Quits as the application quits (every OnApplicationQuit runs).
  void Quit();
  bool quitRequested() const { return scene_->quitRequested(); }

 private:
  SessionOptions options_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Renderer> offscreen_;
};
