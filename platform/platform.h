// The platform services one running game uses: data folder, settings, clock, random source,
// packaged resources, audio, fonts. The application (or the test driver) makes one per run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/text_engine.h"

struct PlatformOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path resourcesRoot;
  // The text engine's families, the first its default face.
  std::vector<FontFamily> fonts;
  std::optional<uint64_t> seed;
  bool headless = false;
};

class Platform {
 public:
  explicit Platform(const PlatformOptions& options);

  std::filesystem::path dataFolder;
  bool headless;
  Resources resources;
  Settings settings;
  Clock clock;
  Random random;
  std::unique_ptr<AudioDevice> audio;
  TextEngine text;

  // Set by the application: Quit() asks it to end after the current frame, and the window
  // follows a resolution request.
  std::function<void()> quitHandler;
  std::function<void(int, int)> resolutionHandler;
  // Addresses handed to the system browser (headless: recorded only).
  std::vector<std::string> openedUrls;
  // The files and stores found unreadable and set aside in this session (their new names), so
  // the title can tell the player.
  std::vector<std::string> setAside;
  void NoteSetAside(const std::filesystem::path& aside);
};
