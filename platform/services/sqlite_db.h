// A small SQLite connection and prepared-statement wrapper for the local service stand-ins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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
  // Steps a statement that returns no row: whether it ran to the end.
  bool Run();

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
  // Opens or creates the file, readable by its owner only, and runs the schema. On failure the
  // connection is closed and ok() is false.
  SqliteDb(const std::filesystem::path& file, std::string_view schema);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  bool ok() const { return db_ != nullptr; }
  std::string lastError() const;

 private:
  friend class SqlStatement;
  sqlite3* db_ = nullptr;
};
