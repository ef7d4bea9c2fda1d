// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A platform and an empty scene on a temporary data folder, for engine-level tests.
#include "platform/platform.h"
#include "platform/scene.h"

struct TestScene {
  TempFolder folder;
  Platform platform;
  Scene scene;
  TestScene();
  // Runs frames of `dt` seconds.
  void Frames(int count, double dt = 1.0 / 60.0);
};
