// The settings store: values survive a killed process, keep their type, and a store that cannot
// open its file still works in memory.
#include "platform/settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "tests/support/temp_folder.h"

namespace {

// Runs `work` in a child process that is killed by SIGKILL right after it: no destructor, no
// close, no flush runs beyond what `work` itself did.
void RunThenKill(const std::function<void()>& work) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    kill(getpid(), SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

class SettingsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path db = folder.path() / "settings.db";
};

TEST_F(SettingsTest, AFlushedFrameSurvivesAKillAndAnUnflushedOneIsLostWhole) {
  RunThenKill([&] {
    Settings settings(db);
    settings.SetInt("WeekNumber", 12);
    settings.SetFloat("BgmVolume", 0.25f);
    settings.SetString("PlayerName", "설화");
    settings.SetInt("WeekNumber", 13);  // the later write wins
    ASSERT_TRUE(settings.Flush());
    settings.SetInt("WeekNumber", 14);  // the next frame never ends
    settings.SetString("PlayerName", "민지");
  });
  Settings reopened(db);
  EXPECT_TRUE(reopened.IsPersistent());
  EXPECT_EQ(reopened.GetInt("WeekNumber"), 13);
  EXPECT_EQ(reopened.GetFloat("BgmVolume"), 0.25f);
  EXPECT_EQ(reopened.GetString("PlayerName"), "설화");
}

// A new store is made without the library's own syncs: killed right after it was made, or after
// its first flush, it opens whole at the next start, in the log mode, and nothing is set aside.
TEST_F(SettingsTest, ANewStoreKilledRightAfterItWasMadeOpensWhole) {
  for (const bool flushed : {false, true}) {
    SCOPED_TRACE(flushed ? "after its first flush" : "right after it was made");
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    RunThenKill([&] {
      Settings settings(db);
      settings.SetString("PlayerName", "설화");
      if (flushed) settings.Flush();
    });
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(db.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(raw);
    Settings reopened(db);
    EXPECT_TRUE(reopened.IsPersistent());
    EXPECT_FALSE(reopened.SetAsideAs().has_value());
    EXPECT_EQ(reopened.GetString("PlayerName"), flushed ? "설화" : "");
  }
}

// Mirrored keys wait at a frame's end until another change, a durable commit's request or a full
// flush writes them; what waits is lost with a kill (the record sets it again at the next start).
TEST_F(SettingsTest, MirroredKeysWaitForAnotherChangeOrARequest) {
  struct Case {
    const char* what;
    std::function<void(Settings&)> thenInTheFrame;
    bool mirrorsWritten;
  };
  const Case cases[] = {
      {"only mirrors changed", [](Settings&) {}, false},
      {"a preference changed too", [](Settings& s) { s.SetFloat("BgmVolume", 0.5f); }, true},
      {"a preference deleted", [](Settings& s) { s.DeleteKey("Hint"); }, true},
      {"a durable commit asked", [](Settings& s) { s.FlushMirrorsAtEndOfFrame(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(db);
    {
      Settings settings(db);
      settings.SetInt("Hint", 2);
      ASSERT_TRUE(settings.Flush());
    }
    RunThenKill([&] {
      Settings settings(db);
      settings.SetMirroring(true);
      settings.SetInt("WeekNumber", 9);
      settings.SetString("PlayerName", "설화");
      settings.SetMirroring(false);
      c.thenInTheFrame(settings);
      ASSERT_TRUE(settings.FlushAtEndOfFrame());
    });
    Settings reopened(db);
    EXPECT_EQ(reopened.HasKey("WeekNumber"), c.mirrorsWritten);
    EXPECT_EQ(reopened.GetString("PlayerName"), c.mirrorsWritten ? "설화" : "");
  }
  // Once written, a later frame with only mirrors waits again; a full flush writes them.
  for (const bool fullFlush : {false, true}) {
    RunThenKill([&] {
      Settings settings(db);
      ASSERT_TRUE(settings.FlushAtEndOfFrame());
      settings.SetMirroring(true);
      settings.SetInt("WeekNumber", 10);
      settings.SetMirroring(false);
      ASSERT_TRUE(fullFlush ? settings.Flush() : settings.FlushAtEndOfFrame());
    });
    EXPECT_EQ(Settings(db).GetInt("WeekNumber"), fullFlush ? 10 : 9);
  }
}

TEST_F(SettingsTest, DeletesSurviveAKillToo) {
  {
    Settings settings(db);
    settings.SetInt("Money", 100);
    settings.SetInt("Cash", 5);
    settings.SetInt("Hint", 2);
    settings.Flush();
  }
  RunThenKill([&] {
    Settings settings(db);
    settings.DeleteKey("Money");
    settings.Flush();
  });
  {
    Settings reopened(db);
    EXPECT_FALSE(reopened.HasKey("Money"));
    EXPECT_EQ(reopened.GetInt("Cash"), 5);
  }
  RunThenKill([&] {
    Settings settings(db);
    settings.DeleteAll();
    settings.Flush();
  });
  Settings cleared(db);
  EXPECT_FALSE(cleared.HasKey("Cash"));
  EXPECT_FALSE(cleared.HasKey("Hint"));
}

void ExpectTypedValues(const Settings& s) {
  EXPECT_EQ(s.GetInt("i", -1), 7);
  EXPECT_EQ(s.GetString("i", "none"), "none");
  EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(s.GetFloat("f", -1.0f), 1.5f);
  EXPECT_EQ(s.GetInt("f", -1), -1);
  EXPECT_EQ(s.GetString("f", "none"), "none");
  EXPECT_EQ(s.GetString("s", "none"), "12");
  EXPECT_EQ(s.GetInt("s", -1), -1);  // a text of digits is still a text
  EXPECT_EQ(s.GetInt("missing", 42), 42);
  EXPECT_TRUE(s.HasKey("s"));
  EXPECT_FALSE(s.HasKey("missing"));
}

// A key holds one value of one type: a Get of another type gives that call's default, in the
// running store and after reopening.
TEST_F(SettingsTest, GetOfAnotherTypeReturnsTheDefault) {
  {
    Settings settings(db);
    settings.SetInt("i", 7);
    settings.SetFloat("f", 1.5f);
    settings.SetString("s", "12");
    ExpectTypedValues(settings);
    settings.Flush();
  }
  ExpectTypedValues(Settings(db));
}

TEST_F(SettingsTest, ASetOfAnotherTypeReplacesTheValueAndItsType) {
  {
    Settings settings(db);
    settings.SetInt("k", 3);
    settings.SetString("k", "three");
    settings.Flush();
  }
  Settings reopened(db);
  EXPECT_EQ(reopened.GetInt("k", -1), -1);
  EXPECT_EQ(reopened.GetString("k"), "three");
}

TEST_F(SettingsTest, EdgeValuesRoundTripExactly) {
  const std::string longKorean = "플로르가 부족합니다.\n<color=#ff0000>설화</color>";
  {
    Settings settings(db);
    settings.SetInt("max", INT_MAX);
    settings.SetInt("min", INT_MIN);
    settings.SetFloat("third", 1.0f / 3.0f);
    settings.SetString("empty", "");
    settings.SetString("korean", longKorean);
    settings.SetString("", "empty key");
    settings.Flush();
  }
  Settings reopened(db);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened.GetFloat("third"), 1.0f / 3.0f);
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  EXPECT_EQ(reopened.GetString("korean"), longKorean);
  EXPECT_EQ(reopened.GetString(""), "empty key");
}

TEST_F(SettingsTest, AStoreThatCannotOpenItsFileWorksInMemory) {
  Settings settings(folder.path() / "no such folder" / "settings.db");
  EXPECT_FALSE(settings.IsPersistent());
  settings.SetInt("WasPlaying", 1);
  EXPECT_EQ(settings.GetInt("WasPlaying"), 1);
  settings.DeleteKey("WasPlaying");
  EXPECT_FALSE(settings.HasKey("WasPlaying"));
}

}  // namespace
