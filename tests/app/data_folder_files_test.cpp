// Everything the game writes into its data folder belongs to the player's account alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

namespace fs = std::filesystem;

// Plays a first run and a restart, so files from both kinds of start are on disk, then checks the
// expected names and the permission bits of the regular files in the data folder.
TEST(DataFolderFiles, EveryFileTheGameCreatesIsReadableByItsOwnerOnly) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  d.Restart();
  d.RunSeconds(1);
  for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm", "debug.log",
                           "backend.db", "PlayerStatuseData.xml"}) {
    EXPECT_TRUE(fs::exists(d.dataFolder() / name)) << name;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(d.dataFolder())) {
    if (!entry.is_regular_file()) continue;
    const fs::perms mode = entry.status().permissions();
    // The mask leaves out the owner's bits: mode 0600 gives none, while 0640 leaves group_read and
    // fails.
    EXPECT_EQ(mode & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << entry.path().filename();
  }
}

}  // namespace
