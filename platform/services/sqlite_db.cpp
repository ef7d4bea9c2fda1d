// A small SQLite connection and prepared-statement wrapper for the local service stand-ins.
#include "platform/services/sqlite_db.h"

#include <sqlite3.h>

#include "platform/log.h"

namespace {
constexpr const char* kPragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL";
constexpr int kBusyMilliseconds = 2000;
}  // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file, std::string_view schema) {
  const std::string schemaText(schema);
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      sqlite3_busy_timeout(db_, kBusyMilliseconds) != SQLITE_OK ||
      sqlite3_exec(db_, kPragmas, nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_exec(db_, schemaText.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Errorf("{} cannot be opened: {}", file.filename().string(),
                db_ ? sqlite3_errmsg(db_) : "out of memory");
    // A failed open can still leave a handle to release; its error text must be read before this.
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

// sqlite3_close refuses while statements remain unfinalized, so destroy each SqlStatement before
// its database.
SqliteDb::~SqliteDb() { sqlite3_close(db_); }

std::string SqliteDb::lastError() const { return db_ ? sqlite3_errmsg(db_) : "not open"; }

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

bool SqlStatement::Run() {
  if (statement_ == nullptr) return false;
  // A statement that yields a row stops at SQLITE_ROW and counts as failed here.
  if (sqlite3_step(statement_) == SQLITE_DONE) return true;
  Log::Errorf("statement failed: {}", sqlite3_errmsg(db_));
  return false;
}

std::string SqlStatement::Text(int column) const {
  // Fetched before the byte count, since fetching may convert the value; NULL becomes an empty
  // string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
              : std::string();
}

int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double SqlStatement::Real(int column) const { return sqlite3_column_double(statement_, column); }
