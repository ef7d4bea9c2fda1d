// The platform services of one run, made from the command line or the test driver's options.
#include "platform/platform.h"

#include <sys/stat.h>

#include <build_settings.h>

#include "platform/log.h"

namespace {
// Every file the game makes in its data folder (saves, stores and SQLite's -wal and -shm, the
// log) is the player's alone. Set before anything there is opened.
const std::filesystem::path& PrivateFiles(const std::filesystem::path& dataFolder) {
  ::umask(S_IRWXG | S_IRWXO);
  return dataFolder;
}

std::filesystem::path ResourcesRoot(const PlatformOptions& options) {
  return options.resourcesRoot.empty() ? std::filesystem::path(build_settings::kResourcesDir)
                                       : options.resourcesRoot;
}
}  // namespace

Platform::Platform(const PlatformOptions& options)
    : dataFolder(PrivateFiles(options.dataFolder)),
      headless(options.headless),
      resources(ResourcesRoot(options)),
      settings(options.dataFolder / "settings.db"),
      random(options.seed),
      audio(AudioDevice::Create(options.headless, resources)) {
  if (auto aside = settings.SetAsideAs()) NoteSetAside(*aside);
  for (const FontFamily& family : options.fonts) text.AddFamily(family);
}

void Platform::NoteSetAside(const std::filesystem::path& aside) {
  setAside.push_back(aside.filename().string());
}
