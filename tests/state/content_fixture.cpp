// Folders and a bare scene for the content readers' tests.
#include "tests/state/content_fixture.h"

void ContentFolders::Put(std::string_view name, std::string_view xml) const {
  WriteFile(resources.path() / "text" / (std::string(name) + ".xml"), xml);
}

ContentRun::ContentRun(const ContentFolders& folders)
    : platform(HeadlessOptions(folders.data.path(), folders.resources.path())), scene(platform) {}
