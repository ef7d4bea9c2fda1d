// Folders and a bare scene for the content readers' tests.
#include "tests/state/content_fixture.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

void ContentFolders::Put(std::string_view name, std::string_view xml) const {
  std::filesystem::create_directories(resources.path() / "text");
  std::ofstream out(resources.path() / "text" / (std::string(name) + ".xml"), std::ios::binary);
  out << xml;
}

namespace {
PlatformOptions OptionsFor(const ContentFolders& folders) {
  Log::Init(folders.data.path(), false);
  PlatformOptions o;
  o.dataFolder = folders.data.path();
  o.resourcesRoot = folders.resources.path();
  o.seed = 1;
  o.headless = true;
  return o;
}
}  // namespace

ContentRun::ContentRun(const ContentFolders& folders)
    : platform(OptionsFor(folders)), scene(platform) {}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
