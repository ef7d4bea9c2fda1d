// Temporary folders and bare test scenes.
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/log.h"

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "petaldays-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {
PlatformOptions OptionsFor(const TempFolder& folder) {
  Log::Init(folder.path(), false);
  PlatformOptions o;
  o.dataFolder = folder.path();
  o.seed = 1;
  o.headless = true;
  return o;
}
}  // namespace

TestScene::TestScene() : platform(OptionsFor(folder)), scene(platform) {}

void TestScene::Frames(int count, double dt) {
  for (int i = 0; i < count; ++i) scene.Frame(dt);
}
