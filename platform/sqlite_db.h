// A small SQLite connection and prepared-statement wrapper for the stores in the data folder (the
// settings and the local service stand-ins). A store is checked when it opens (integrity, and
// every table and column its schema names); one that fails is set aside with its -wal and -shm
// files as NAME.unreadable-yyyyMMddHHmmss and a new one is made, so data is never silently
// replaced.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteDb;

// One prepared statement. Values are bound in order (?1, ?2, ...); text is copied at binding.
class SqlStatement {
 public:
  SqlStatement(const SqliteDb& db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  SqlStatement& BindText(std::string_view text);
  SqlStatement& BindInt(int64_t v);
  SqlStatement& BindReal(double v);
  // Steps to the next row: false at the end or on an error.
  bool Next();
  // Ends a query read with Next (its read transaction with it) and clears its values, so that a
  // kept statement can be bound again.
  SqlStatement& Reset();
  // Steps a statement that returns no row: whether it ran to the end. Ready to run again after.
  bool Run();
  // SQLite's storage class of the column in the current row (SQLITE_INTEGER, ...).
  int Type(int column) const;

  std::string Text(int column) const;
  int64_t Int(int column) const;
  double Real(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  int nextIndex_ = 1;
};

class SqliteDb {
 public:
  // How hard a commit holds: kFull syncs the log at every commit (a power cut keeps it); kNormal
  // leaves it to the checkpoints (a killed process keeps it).
  enum class Sync { kNormal, kFull };

  // Opens the file, readable by its owner only, or creates it with `schema` (CREATE TABLE IF NOT
  // EXISTS statements). An existing file that fails the checks is set aside (stamped `now`) and
  // made anew. When even that fails the connection is closed and ok() is false.
  SqliteDb(const std::filesystem::path& file, std::string_view schema, LocalTime now,
           Sync sync = Sync::kFull);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  bool ok() const { return db_ != nullptr; }
  std::string lastError() const;
  // Where the unreadable file was put, when it was set aside at this open.
  const std::optional<std::filesystem::path>& setAsideAs() const { return setAsideAs_; }
  // Runs statements that return no rows (a transaction's BEGIN and COMMIT, say).
  bool Exec(std::string_view sql);
  // Runs `work`, whose writes then commit together (one write of the log, one sync at most), or
  // none of them when it returns false or the commit fails. Returns whether they committed.
  bool InOneCommit(const std::function<bool()>& work);

 private:
  friend class SqlStatement;
  bool OpenChecked(const std::filesystem::path& file, std::string_view schema, bool existed,
                   std::string& why);
  void Close();

  // Steps a statement that returns no row, prepared at its first use and kept.
  bool RunKept(sqlite3_stmt*& kept, const char* sql);

  sqlite3* db_ = nullptr;
  Sync sync_;
  // A commit's own statements, prepared once.
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::optional<std::filesystem::path> setAsideAs_;
};
