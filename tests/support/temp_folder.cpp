// Temporary folders and bare test scenes.
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/data_folder.h"
#include "platform/log.h"
#include "ui/fonts.h"

// Gives a test its own folder, simple file access and a bare headless scene. TestScene relies on
// the order of its members: the folder comes first, the platform is built on its path through
// HeadlessOptions, and the scene on the platform. They are destroyed in reverse, so the folder
// goes last.
TempFolder::TempFolder(const std::filesystem::path& parent) {
  const std::filesystem::path in = parent.empty() ? std::filesystem::temp_directory_path() : parent;
  // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable string.
  std::string pattern = (in / "petaldays-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all does not throw on a failed removal, which in a destructor would
  // end the whole test program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

PlatformOptions HeadlessOptions(const std::filesystem::path& dataFolder,
                                const std::filesystem::path& resourcesRoot) {
  RestrictNewFilesToOwner();
  Log::Init(dataFolder, Log::Echo::kNone);
  PlatformOptions o;
  o.dataFolder = dataFolder;
  o.resourcesRoot = resourcesRoot;
  o.seed = 1;
  o.headless = true;
  o.fonts = ViewKit::GameFonts();
  return o;
}

TestScene::TestScene() : platform(HeadlessOptions(folder.path())), scene(platform) {}

void TestScene::Frames(int count, double dt) {
  for (int i = 0; i < count; ++i) scene.Frame(dt);
}
