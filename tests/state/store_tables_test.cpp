// A store is judged at open by its tables' columns, not by how their statements were written: one
// whose table has the columns the game asks for is kept with its values, however that table was
// made, and one with a column more or less is set aside as an unreadable store is.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/settings.h"
#include "tests/support/game_driver.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSetAsidePopup = "Canvas/SetAsidePopup";
constexpr const char* kVolumeKey = "BackgroundVolume";
constexpr float kStoredVolume = 0.25f;
constexpr const char* kStoredRow = "INSERT INTO settings VALUES ('BackgroundVolume', 0.25);";

void WriteSqlite(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

bool SetAsideExists(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("settings.db.unreadable-")) return true;
  }
  return false;
}

TEST(StoreTables, TheColumnsDecideWhetherAStoreIsKept) {
  const struct Case {
    const char* name;
    const char* tables;
    bool kept;
  } cases[] = {
      {"as the game makes it",
       "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);",
       true},
      {"the same columns written otherwise",
       "CREATE TABLE \"settings\"(key TEXT PRIMARY KEY NOT NULL,\n  value NOT NULL);", true},
      {"another table beside it",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
       "CREATE TABLE notes (text TEXT);",
       true},
      {"a column more",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, note TEXT);", false},
      {"a column added to the game's own table",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
       "ALTER TABLE settings ADD COLUMN note TEXT;",
       false},
      {"a column fewer", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL);", false},
      {"a column of another type",
       "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value REAL NOT NULL);", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // A kept store's value must come through; the others' rows would not fit their columns.
    WriteSqlite(folder.path() / "settings.db", std::string(c.tables) + (c.kept ? kStoredRow : ""));
    DriverOptions options;
    options.dataFolder = folder.path();
    GameDriver d(options);
    d.RunSeconds(3);
    EXPECT_EQ(SetAsideExists(folder.path()), !c.kept);
    EXPECT_EQ(d.IsActive(kSetAsidePopup), !c.kept);
    if (c.kept) {
      EXPECT_EQ(d.platform().settings.GetFloat(kVolumeKey), kStoredVolume);
    }
  }
}

}  // namespace
