// The settings store on SQLite: one table of typed values, read once into memory, each frame's
// changes written in one transaction.
#include "platform/settings.h"

#include <sqlite3.h>

#include <limits>

#include "platform/fault_points.h"
#include "platform/log.h"
#include "platform/sqlite_db.h"

namespace {
// The value column has no declared type, so SQLite keeps each value's own storage class
// (INTEGER, REAL or TEXT), and that class is the value's type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

template <class T, class V>
T ValueOr(const V* value, T def) {
  return value ? T(*value) : def;
}
}  // namespace

// The run's own keys are mirrors of the saved run (which carries its own durability), and the
// rest are preferences: a commit that a killed process keeps is enough, so the log is not synced
// at every frame's commit.
Settings::Settings(const std::filesystem::path& dbFile, LocalTime now)
    : db_(std::make_unique<SqliteDb>(dbFile, kSchema, now, SqliteDb::Sync::kNormal)) {
  if (!db_->ok()) {
    db_.reset();
    return;
  }
  LoadAll();
  upsert_ = std::make_unique<SqlStatement>(*db_, kUpsert);
  remove_ = std::make_unique<SqlStatement>(*db_, kDelete);
}

Settings::~Settings() = default;

bool Settings::IsPersistent() const { return db_ != nullptr; }

std::optional<std::filesystem::path> Settings::SetAsideAs() const {
  return db_ != nullptr ? db_->setAsideAs() : std::nullopt;
}

void Settings::LoadAll() {
  SqlStatement select(*db_, kSelectAll);
  while (select.Next()) {
    std::string key = select.Text(0);
    switch (select.Type(1)) {
      case SQLITE_INTEGER: {
        int64_t v = select.Int(1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
          Log::Warnf("setting {} holds {}, beyond an int; ignored", key, v);
          break;
        }
        cache_[key] = static_cast<int>(v);
        break;
      }
      case SQLITE_FLOAT:
        cache_[key] = static_cast<float>(select.Real(1));
        break;
      default:
        cache_[key] = select.Text(1);
    }
  }
}

void Settings::Set(std::string_view key, Value v) {
  // The game stores many values again unchanged; the file already holds those.
  auto found = cache_.find(key);
  if (found != cache_.end() && found->second == v) return;
  pending_.insert_or_assign(std::string(key), std::optional<Value>(v));
  if (!mirroring_) onlyMirrorsPending_ = false;
  if (found == cache_.end()) {
    cache_.emplace(std::string(key), std::move(v));
  } else {
    found->second = std::move(v);
  }
}

bool Settings::FlushAtEndOfFrame() {
  if (onlyMirrorsPending_ && !clearAll_ && !mirrorsDue_) return true;
  return Flush();
}

void Settings::NothingPending() {
  pending_.clear();
  clearAll_ = false;
  onlyMirrorsPending_ = true;
  mirrorsDue_ = false;
}

bool Settings::Flush() {
  if (!HasPendingChanges() || db_ == nullptr) {
    NothingPending();
    return true;
  }
  if (!FaultPoints::Reach("settings.db")) {
    Log::Error("settings were not stored: no space left on device");
    return false;
  }
  const bool ok = db_->InOneCommit([this] {
    if (clearAll_ && !SqlStatement(*db_, kDeleteAll).Run()) return false;
    for (const auto& [key, value] : pending_) {
      if (!value) {
        if (!remove_->BindText(key).Run()) return false;
        continue;
      }
      upsert_->BindText(key);
      if (const int* i = std::get_if<int>(&*value)) upsert_->BindInt(*i);
      if (const float* f = std::get_if<float>(&*value)) upsert_->BindReal(*f);
      if (const std::string* s = std::get_if<std::string>(&*value)) upsert_->BindText(*s);
      if (!upsert_->Run()) return false;
    }
    return true;
  });
  if (!ok) {
    Log::Errorf("settings were not stored: {}", db_->lastError());
    return false;
  }
  NothingPending();
  return true;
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
  auto found = cache_.find(key);
  if (found == cache_.end()) return;
  cache_.erase(found);
  pending_.insert_or_assign(std::string(key), std::nullopt);
  if (!mirroring_) onlyMirrorsPending_ = false;
}

void Settings::DeleteAll() {
  cache_.clear();
  pending_.clear();
  clearAll_ = true;
}
