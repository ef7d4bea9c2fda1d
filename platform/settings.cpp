// The settings store on SQLite: one table of typed values, read once into memory, every change
// written through in its own durable transaction.
#include "platform/settings.h"

#include <sqlite3.h>

#include <limits>

#include <fmt/format.h>

#include "platform/log.h"

namespace {
// The value column has no declared type, so SQLite keeps each value's own storage class
// (INTEGER, REAL or TEXT), and that class is the value's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
// WAL with synchronous=FULL syncs the log at every commit: a value whose Set has returned
// survives a kill of the process and a power cut.
constexpr const char* kPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";
// Another connection (a second game instance, a tool) may hold the lock for a moment.
constexpr int kBusyMilliseconds = 2000;

template <class T, class V>
T ValueOr(const V* value, T def) {
  return value ? T(*value) : def;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text must stay a text.
  const char* data = text.empty() ? "" : text.data();
  sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}
}  // namespace

Settings::Settings(const std::filesystem::path& dbFile) {
  Open(dbFile);
  if (!db_) return;
  LoadAll();
}

Settings::~Settings() { Close(); }

void Settings::Open(const std::filesystem::path& dbFile) {
  if (sqlite3_open_v2(dbFile.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      sqlite3_busy_timeout(db_, kBusyMilliseconds) != SQLITE_OK ||
      sqlite3_exec(db_, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kUpsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kDelete, -1, &delete_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kDeleteAll, -1, &deleteAll_, nullptr) != SQLITE_OK) {
    Log::Errorf("settings store {} cannot be opened ({}); settings are kept in memory only",
                dbFile.string(), db_ ? sqlite3_errmsg(db_) : "out of memory");
    Close();
  }
}

void Settings::Close() {
  for (sqlite3_stmt* statement : {upsert_, delete_, deleteAll_}) sqlite3_finalize(statement);
  upsert_ = delete_ = deleteAll_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void Settings::LoadAll() {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, kSelectAll, -1, &select, nullptr) != SQLITE_OK) {
    Log::Errorf("settings cannot be read: {}", sqlite3_errmsg(db_));
    return;
  }
  while (sqlite3_step(select) == SQLITE_ROW) {
    std::string key = ColumnText(select, 0);
    switch (sqlite3_column_type(select, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(select, 1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          Log::Warnf("setting {} holds {}, beyond an int; ignored", key, v);
          break;
        }
        cache_[key] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        cache_[key] = static_cast<float>(sqlite3_column_double(select, 1));
        break;
      default:
        cache_[key] = ColumnText(select, 1);
    }
  }
  sqlite3_finalize(select);
}

bool Settings::Run(sqlite3_stmt* statement, std::string_view what) {
  int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (result == SQLITE_DONE) return true;
  Log::Errorf("settings: {} was not stored: {}", what, sqlite3_errmsg(db_));
  return false;
}

void Settings::Set(std::string_view key, Value v) {
  // The game stores many values again unchanged; the file already holds those.
  auto found = cache_.find(key);
  if (found != cache_.end() && found->second == v) return;
  if (db_) {
    BindText(upsert_, 1, key);
    if (const int* i = std::get_if<int>(&v)) sqlite3_bind_int(upsert_, 2, *i);
    if (const float* f = std::get_if<float>(&v)) sqlite3_bind_double(upsert_, 2, *f);
    if (const std::string* s = std::get_if<std::string>(&v)) BindText(upsert_, 2, *s);
    Run(upsert_, key);
  }
  // The value stays in memory even when the write failed: the run goes on with it.
  if (found == cache_.end()) {
    cache_.emplace(std::string(key), std::move(v));
  } else {
    found->second = std::move(v);
  }
}

int Settings::GetInt(std::string_view key, int def) const {
  auto found = cache_.find(key);
  return found == cache_.end() ? def : ValueOr(std::get_if<int>(&found->second), def);
}

float Settings::GetFloat(std::string_view key, float def) const {
  auto found = cache_.find(key);
  return found == cache_.end() ? def : ValueOr(std::get_if<float>(&found->second), def);
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
  auto found = cache_.find(key);
  return found == cache_.end()
             ? std::string(def)
             : ValueOr(std::get_if<std::string>(&found->second), std::string(def));
}

void Settings::SetInt(std::string_view key, int v) { Set(key, v); }

void Settings::SetFloat(std::string_view key, float v) { Set(key, v); }

void Settings::SetString(std::string_view key, std::string_view v) { Set(key, std::string(v)); }

bool Settings::HasKey(std::string_view key) const { return cache_.contains(key); }

void Settings::DeleteKey(std::string_view key) {
  if (db_) {
    BindText(delete_, 1, key);
    Run(delete_, key);
  }
  if (auto found = cache_.find(key); found != cache_.end()) cache_.erase(found);
}

void Settings::DeleteAll() {
  if (db_) Run(deleteAll_, "clearing all settings");
  cache_.clear();
}
