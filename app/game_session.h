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

enum class TapResult { Ok, NoSuchObject, NotVisible, Covered };
struct TapReport {
  TapResult result = TapResult::Ok;
  std::string cover;  // Covered: the path of what lies on top of the target's centre
  bool ok() const { return result == TapResult::Ok; }
};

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

  // A tap at the centre of the object (one frame), as a player taps what she sees. A target
  // covered there by something else (a popup, its dim, the fade) is not tapped: the report names
  // the cover.
  TapReport Tap(std::string_view path);
  // The same tap at the centre whatever lies on top: it lands on the topmost thing there.
  TapReport TapThrough(std::string_view path);
  void Back();
  // Typed into the focused input field (one frame).
  void Type(std::string_view text);
  // The text of the object's label (or input field); nullopt when there is none.
  std::optional<std::string> Text(std::string_view path) const;
  // The same text as the player reads it: a label's rich-text tags are not part of it.
  std::optional<std::string> ShownText(std::string_view path) const;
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

  TapReport TapAtCentre(std::string_view path, bool throughCovers);
};
