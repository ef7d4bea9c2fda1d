// Every store of the data folder treated alike when it cannot be read: set aside under a stamped
// name with its -wal and -shm, a new one made, the title saying so, and a run that the commit
// record still holds continued rather than lost. Values out of range in a save are kept within
// what a run can reach.
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/support/game_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSetAsidePopup = "Canvas/SetAsidePopup";
constexpr const char* kContinueButton = "Canvas/TitleWindow/StartPopup/Panel/ContinueButton";

DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }

// A run worth keeping: new game, some numbers, the services signed in, everything closed cleanly.
std::filesystem::path PlayedFolder(GameDriver& d) {
  Data(d).ClearDataControllerData();
  Data(d).AddWasPlaying(1);
  Data(d).SetPlayerName("하늘");
  Data(d).AddCharm(33);
  d.RunSeconds(2);
  d.Restart();
  d.RunFrames(1);
  d.Get<PlayerLiveData>();
  return d.dataFolder();
}

void WriteSqlite(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
    {"empty", [](const fs::path& f) { WriteFile(f, ""); }},
    {"truncated",
     [](const fs::path& f) {
       std::string text = ReadFile(f);
       WriteFile(f, text.substr(0, text.size() / 3));
     }},
    {"flipped",
     [](const fs::path& f) {
       std::string text = ReadFile(f);
       for (size_t i = 0; i < 64 && i < text.size(); ++i) text[i] = static_cast<char>(~text[i]);
       WriteFile(f, text);
     }},
    {"wrong schema",
     [](const fs::path& f) {
       fs::remove(f);
       WriteSqlite(f, "CREATE TABLE other (a INTEGER); INSERT INTO other VALUES (1);");
     }},
    {"a directory",
     [](const fs::path& f) {
       fs::remove(f);
       fs::create_directory(f);
     }},
};

bool SetAsideExists(const fs::path& folder, std::string_view name) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(std::string(name) + ".unreadable-")) {
      return true;
    }
  }
  return false;
}

// The stores in the data folder and what the player keeps when one of them is damaged.
struct Store {
  const char* file;
  bool runContinues;  // the commit record still holds the run
};
const Store kStores[] = {
    {"settings.db", true},
    {"backend.db", true},
    {"games_service.db", true},
};

TEST(UnreadableStores, EachIsSetAsideTheTitleSaysSoAndTheRunGoesOn) {
  for (const Store& store : kStores) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(store.file) + ", " + damage.name);
      TempFolder folder;
      DriverOptions options;
      options.dataFolder = folder.path();
      {
        GameDriver first(options);
        PlayedFolder(first);
      }
      damage.apply(folder.path() / store.file);
      GameDriver d(options);
      d.RunSeconds(3);
      EXPECT_TRUE(SetAsideExists(folder.path(), store.file));
      EXPECT_TRUE(d.IsActive(kSetAsidePopup));
      EXPECT_NE(d.Text(std::string(kSetAsidePopup) + "/Panel/Text").find(store.file),
                std::string::npos);
      EXPECT_TRUE(fs::is_regular_file(folder.path() / store.file)) << "a new store was made";
      EXPECT_TRUE(d.platform().settings.IsPersistent());
      ASSERT_TRUE(d.Tap(std::string(kSetAsidePopup) + "/Panel/CloseButton"));
      EXPECT_EQ(Data(d).GetWasPlaying(), store.runContinues ? 1 : 0);
      Data(d).InitDataControllerData();
      EXPECT_EQ(Data(d).GetCharm(), 43) << "the run's numbers";
      EXPECT_EQ(Data(d).GetPlayerName(), "하늘");
    }
  }
}

TEST(UnreadableStores, ThoseTheOwnerCannotReadAreSetAsideToo) {
  if (::geteuid() == 0) GTEST_SKIP() << "a root process reads every file";
  TempFolder folder;
  DriverOptions options;
  options.dataFolder = folder.path();
  {
    GameDriver first(options);
    PlayedFolder(first);
  }
  fs::permissions(folder.path() / "settings.db", fs::perms::none);
  GameDriver d(options);
  d.RunFrames(1);
  EXPECT_TRUE(SetAsideExists(folder.path(), "settings.db"));
  EXPECT_EQ(Data(d).GetWasPlaying(), 1);
}

// Every file the game makes in the data folder is the player's alone, SQLite's companions too.
TEST(UnreadableStores, EveryFileInTheDataFolderIsPrivate) {
  GameDriver d;
  Data(d).ClearDataControllerData();
  d.RunSeconds(2);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(d.dataFolder())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(entry.status().permissions() & others, fs::perms::none) << entry.path();
  }
  EXPECT_GT(files, 4);
}

// Numbers no run can reach, written into the commit record by hand, are logged and kept within
// bounds; a store flag is 0 or 1, the part 0 or 1, a round at most 64 weeks.
TEST(OutOfRangeSaves, AreKeptWithinWhatARunCanReach) {
  GameDriver d;
  Data(d).ClearDataControllerData();
  Data(d).AddWasPlaying(1);
  Data(d).m_Strength = 2147483647;
  Data(d).m_Store = {7, 1, 0, -3};
  Data(d).dayOrEnd = 5;
  for (int week = 0; week < 70; ++week) Data(d).SavePlayerDataByWeekend();
  d.Get<PlayerLiveData>()->MarkDirty();
  d.RunFrames(1);
  d.Kill();
  Data(d).InitDataControllerData();
  EXPECT_EQ(Data(d).GetStrength(), 999999);
  EXPECT_EQ(Data(d).GetStore(0), 1);
  EXPECT_EQ(Data(d).GetStore(3), 0);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
  EXPECT_LE(Data(d).playerStatusList->size(), 64u);
}

}  // namespace
