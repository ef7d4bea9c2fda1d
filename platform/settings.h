// The settings store: player preferences and the run's mirrored keys (ints, floats, texts by
// key) in one SQLite table.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/clock.h"

class SqliteDb;
class SqlStatement;

// A key holds one value of one type; a Get of another type returns the default. Reads come from
// an in-memory copy. Changes are kept in memory and written by Flush, all of a frame's changes in
// one transaction (the scene flushes at the end of every frame and when the game quits); a
// flushed change survives a killed process, one not yet flushed is lost with it.
//
// Keys set while mirroring are copies of what the run's commit record holds, set again from it at
// every start: they may wait. The end of a frame writes them only together with another change,
// or when a durable commit asked for it (FlushMirrorsAtEndOfFrame), or at the game's quit.
class Settings {
 public:
  // Opens or creates the store. An unreadable file is set aside (see sqlite_db.h); when no file
  // can be opened the failure is logged and the store works in memory only.
  explicit Settings(const std::filesystem::path& dbFile, LocalTime now = Clock().Now());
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
  // Writes the changes made since the last flush in one transaction. False when they could not
  // be written (they stay pending and are tried again at the next flush).
  bool Flush();
  // The end of a frame's flush: nothing when only mirrored keys changed and no one asked for
  // them to be written.
  bool FlushAtEndOfFrame();
  // The changes set from now until SetMirroring(false) are mirrors of the commit record.
  void SetMirroring(bool mirroring) { mirroring_ = mirroring; }
  // The mirrored keys waiting are written at this frame's end.
  void FlushMirrorsAtEndOfFrame() { mirrorsDue_ = true; }
  bool HasPendingChanges() const { return !pending_.empty() || clearAll_; }

  // Whether values reach the file (false: the file could not be opened, memory only).
  bool IsPersistent() const;
  // Where an unreadable store was set aside when this one opened.
  std::optional<std::filesystem::path> SetAsideAs() const;

 private:
  using Value = std::variant<int, float, std::string>;

  void LoadAll();
  void Set(std::string_view key, Value v);
  // After a flush (or with no file): no change waits.
  void NothingPending();

  std::map<std::string, Value, std::less<>> cache_;
  // Changed keys since the last flush: the new value, or nullopt for a deleted key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearAll_ = false;
  bool mirroring_ = false;
  // Whether every pending change is a mirror, and whether they are to be written all the same.
  bool onlyMirrorsPending_ = true;
  bool mirrorsDue_ = false;
  std::unique_ptr<SqliteDb> db_;
  // Prepared once: a frame's flush only binds and steps them.
  std::unique_ptr<SqlStatement> upsert_;
  std::unique_ptr<SqlStatement> remove_;
};
