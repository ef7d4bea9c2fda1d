// The platform services of one run, made from the command line or the test driver's options.
#include "platform/platform.h"

#include <build_settings.h>

#include "platform/log.h"

namespace {
std::filesystem::path ResourcesRoot(const PlatformOptions& options) {
  return options.resourcesRoot.empty() ? std::filesystem::path(build_settings::kResourcesDir)
                                       : options.resourcesRoot;
}
}  // namespace

Platform::Platform(const PlatformOptions& options)
    : dataFolder(options.dataFolder),
      headless(options.headless),
      resources(ResourcesRoot(options)),
      settings(options.dataFolder / "settings.db"),
      random(options.seed),
      audio(AudioDevice::Create(options.headless, resources)) {}
