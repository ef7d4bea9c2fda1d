// The SQLite wrapper of the data folder's stores: opening with checks, setting aside, statements.
#include "platform/sqlite_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/fault_points.h"
#include "platform/files.h"
#include "platform/formats.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBusyMilliseconds = 2000;
// SQLite's companions of a database in WAL mode: set aside with it, or they would be replayed
// into the new file.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

bool Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Every column of every table (name and declared type, in order), as one text per table.
std::vector<std::string> Tables(sqlite3* db) {
  std::vector<std::string> tables;
  sqlite3_stmt* list = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                         "'sqlite_%' ORDER BY name",
                         -1, &list, nullptr) != SQLITE_OK) {
    return tables;
  }
  while (sqlite3_step(list) == SQLITE_ROW) {
    std::string name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0));
    std::string columns = name + ":";
    sqlite3_stmt* info = nullptr;
    std::string pragma = fmt::format("PRAGMA table_info(\"{}\")", name);
    if (sqlite3_prepare_v2(db, pragma.c_str(), -1, &info, nullptr) == SQLITE_OK) {
      while (sqlite3_step(info) == SQLITE_ROW) {
        columns +=
            fmt::format(" {} {};", reinterpret_cast<const char*>(sqlite3_column_text(info, 1)),
                        reinterpret_cast<const char*>(sqlite3_column_text(info, 2)));
      }
    }
    sqlite3_finalize(info);
    tables.push_back(std::move(columns));
  }
  sqlite3_finalize(list);
  return tables;
}

// Whether the file holds every table of the schema with exactly its columns (other tables may
// stand beside them).
bool SchemaMatches(sqlite3* db, std::string_view schema) {
  sqlite3* reference = nullptr;
  bool matches =
      sqlite3_open(":memory:", &reference) == SQLITE_OK && Exec(reference, std::string(schema));
  if (matches) {
    std::vector<std::string> have = Tables(db);
    for (const std::string& table : Tables(reference)) {
      matches = matches && std::find(have.begin(), have.end(), table) != have.end();
    }
  }
  sqlite3_close(reference);
  return matches;
}

// How every statement of a schema begins; SQLite keeps the statement in sqlite_master without
// its "IF NOT EXISTS".
constexpr std::string_view kCreateIfMissing = "CREATE TABLE IF NOT EXISTS ";
constexpr std::string_view kKeptCreate = "CREATE TABLE ";

// The text sqlite_master keeps for each statement of the schema; nothing when one of them is not
// a CREATE TABLE IF NOT EXISTS.
std::optional<std::vector<std::string>> KeptTexts(std::string_view schema) {
  std::vector<std::string> texts;
  for (const auto part : std::views::split(schema, ';')) {
    const std::string_view statement = Trimmed(std::string_view(part.begin(), part.end()));
    if (statement.empty()) continue;
    if (!statement.starts_with(kCreateIfMissing)) return std::nullopt;
    texts.push_back(std::string(kKeptCreate).append(statement.substr(kCreateIfMissing.size())));
  }
  return texts;
}

// Whether every table of the schema is in the file as the schema's own statement made it. SQLite
// reads a table's columns from that kept text, so the same text is the same columns: the file
// passes the schema check without a reference to compare with, and running the schema again
// would change nothing.
bool MadeByTheSchema(sqlite3* db, std::string_view schema) {
  const std::optional<std::vector<std::string>> wanted = KeptTexts(schema);
  sqlite3_stmt* list = nullptr;
  if (!wanted || sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table'", -1,
                                    &list, nullptr) != SQLITE_OK) {
    return false;
  }
  std::vector<std::string> kept;
  while (sqlite3_step(list) == SQLITE_ROW) {
    if (const unsigned char* text = sqlite3_column_text(list, 0)) {
      kept.emplace_back(reinterpret_cast<const char*>(text));
    }
  }
  sqlite3_finalize(list);
  return std::ranges::all_of(*wanted, [&](const std::string& text) {
    return std::ranges::find(kept, text) != kept.end();
  });
}

bool QuickCheckOk(sqlite3* db) {
  sqlite3_stmt* check = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  return ok;
}

}  // namespace

SqliteDb::SqliteDb(const fs::path& file, std::string_view schema, LocalTime now, Sync sync)
    : sync_(sync) {
  std::error_code ec;
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  std::string why;
  if (OpenChecked(file, schema, existed, why)) return;
  if (existed) {
    auto moved = Files::MoveAside(file, now);
    if (!moved) {
      Log::Errorf("{} is unreadable ({}) and cannot be set aside: {}; kept in memory only",
                  file.filename().string(), why, moved.error().message);
      return;
    }
    for (const char* companion : kCompanions) {
      fs::path part = file.string() + companion;
      if (fs::exists(part, ec)) (void)Files::MoveAside(part, now);
    }
    setAsideAs_ = *moved;
    Log::Warnf("{} is unreadable ({}); kept as {}, starting a new one", file.filename().string(),
               why, moved->filename().string());
    if (OpenChecked(file, schema, false, why)) return;
  }
  Log::Errorf("{} cannot be opened ({}); kept in memory only", file.filename().string(), why);
}

bool SqliteDb::OpenChecked(const fs::path& file, std::string_view schema, bool existed,
                           std::string& why) {
  const std::string pragmas = fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous={}",
                                          sync_ == Sync::kFull ? "FULL" : "NORMAL");
  std::error_code ec;
  if (existed && !fs::is_regular_file(file, ec)) {
    why = "not a file";
    return false;
  }
  bool ok = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(db_, kBusyMilliseconds) == SQLITE_OK;
  // A file holding the schema's tables as its own statements made them is checked and complete;
  // any other is compared column by column, and its missing tables are made.
  bool complete = false;
  if (ok && existed) {
    ok = QuickCheckOk(db_);
    complete = ok && MadeByTheSchema(db_, schema);
    ok = ok && (complete || SchemaMatches(db_, schema));
  }
  // A new store is made without the library's syncs (its switch to the log alone took four):
  // its tables made in one commit and moved from the log into the file. A store whose commits
  // hold against a power cut then syncs the file and its folder once; a power cut before that
  // leaves a file that fails the checks at the next start and is made again (it held nothing
  // yet). Any other store keeps nothing against a power cut before its first checkpoint, which
  // syncs the file. The tables of any store are made in one commit, not one a table.
  const bool made = ok && !existed;
  ok = ok && ::Exec(db_, made ? "PRAGMA synchronous=OFF; PRAGMA journal_mode=WAL" : pragmas) &&
       (complete || ::Exec(db_, fmt::format("BEGIN; {}; COMMIT", schema)));
  if (ok && made) {
    ok = ::Exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    if (ok && sync_ == Sync::kFull) {
      if (auto synced = Files::SyncWithFolder(file); !synced) {
        why = synced.error().message;
        Close();
        return false;
      }
    }
    ok = ok && ::Exec(db_, pragmas);
  }
  if (!ok) {
    why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    if (why == "not an error") why = "wrong tables";
    Close();
    return false;
  }
  // The stores keep login tokens and the run's settings: nobody but the player may read them.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                  ec);
  return true;
}

void SqliteDb::Close() {
  for (sqlite3_stmt** kept : {&begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*kept);
    *kept = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

SqliteDb::~SqliteDb() { Close(); }

std::string SqliteDb::lastError() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

bool SqliteDb::Exec(std::string_view sql) {
  if (db_ == nullptr) return false;
  if (::Exec(db_, std::string(sql))) return true;
  Log::Errorf("statement failed: {}", sqlite3_errmsg(db_));
  return false;
}

bool SqliteDb::RunKept(sqlite3_stmt*& kept, const char* sql) {
  if (db_ == nullptr) return false;
  if (kept == nullptr && sqlite3_prepare_v2(db_, sql, -1, &kept, nullptr) != SQLITE_OK) {
    Log::Errorf("statement cannot be prepared: {}", sqlite3_errmsg(db_));
    return false;
  }
  const int result = sqlite3_step(kept);
  sqlite3_reset(kept);
  if (result == SQLITE_DONE) return true;
  Log::Errorf("statement failed: {}", sqlite3_errmsg(db_));
  return false;
}

bool SqliteDb::InOneCommit(const std::function<bool()>& work) {
  if (!RunKept(begin_, "BEGIN IMMEDIATE")) return false;
  if (work() && RunKept(commit_, "COMMIT")) return true;
  if (sqlite3_get_autocommit(db_) == 0) (void)RunKept(rollback_, "ROLLBACK");
  return false;
}

SqlStatement::SqlStatement(const SqliteDb& db, std::string_view sql) : db_(db.db_) {
  if (db_ == nullptr) return;
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    Log::Errorf("statement cannot be prepared: {}", sqlite3_errmsg(db_));
    statement_ = nullptr;
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(statement_); }

SqlStatement& SqlStatement::BindText(std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text must stay a text.
  sqlite3_bind_text(statement_, nextIndex_++, text.empty() ? "" : text.data(),
                    static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::BindInt(int64_t v) {
  sqlite3_bind_int64(statement_, nextIndex_++, v);
  return *this;
}

SqlStatement& SqlStatement::BindReal(double v) {
  sqlite3_bind_double(statement_, nextIndex_++, v);
  return *this;
}

bool SqlStatement::Next() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }

SqlStatement& SqlStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  nextIndex_ = 1;
  return *this;
}

bool SqlStatement::Run() {
  if (statement_ == nullptr) return false;
  if (!FaultPoints::Reach("store")) {
    Reset();
    Log::Error("statement failed: no space left on device");
    return false;
  }
  const int result = sqlite3_step(statement_);
  Reset();
  if (result == SQLITE_DONE) return true;
  Log::Errorf("statement failed: {}", sqlite3_errmsg(db_));
  return false;
}

int SqlStatement::Type(int column) const { return sqlite3_column_type(statement_, column); }

std::string SqlStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqlStatement::Real(int column) const { return sqlite3_column_double(statement_, column); }
