// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempFolder {
 public:
  // Inside the system's temporary folder, or inside `parent` when one is given.
  explicit TempFolder(const std::filesystem::path& parent = {});
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `content` to `path`, creating folders.
void WriteFile(const std::filesystem::path& path, std::string_view content);
// The whole content of `path` ("" when missing).
std::string ReadFile(const std::filesystem::path& path);

// A platform and an empty scene on a temporary data folder, for engine-level tests.
#include "platform/platform.h"
#include "platform/scene.h"

// Options of a headless platform with a fixed seed on these folders; the debug log goes to the
// data folder.
PlatformOptions HeadlessOptions(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& resourcesRoot = {});

struct TestScene {
  TempFolder folder;
  Platform platform;
  Scene scene;
  TestScene();
  // Runs frames of `dt` seconds.
  void Frames(int count, double dt = 1.0 / 60.0);
};
