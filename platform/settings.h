// The settings store: player preferences (ints, floats, texts by key) in one SQLite table.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// A key holds one value of one type; a Get of another type returns the default. Reads come from
// an in-memory copy; every Set and Delete is written through at once, durably, so a kill right
// after a Set keeps the value.
class Settings {
 public:
  // Opens or creates the store. When the file cannot be opened the failure is logged and the
  // store works in memory only.
  explicit Settings(const std::filesystem::path& dbFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Whether values reach the file (false: the file could not be opened, memory only).
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Open(const std::filesystem::path& dbFile);
  void Close();
  void LoadAll();
  void Set(std::string_view key, Value v);
  bool Run(sqlite3_stmt* statement, std::string_view what);

  std::map<std::string, Value, std::less<>> cache_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};
