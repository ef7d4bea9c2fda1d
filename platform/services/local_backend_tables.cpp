// The local backend's tables: private and public reads with paging, inserts of nested values,
// updates and deletes by row key, and the table list. Table names are only ever bound values.
#include <fmt/format.h>

#include "platform/services/backend_reply.h"
#include "platform/services/local_backend.h"
#include "platform/sqlite_db.h"

using namespace backend_reply;

namespace {

// Columns the service keeps for itself; a write that names one is refused.
constexpr std::string_view kReservedColumns[] = {"partition", "gamer_id", "inDate", "updatedAt"};
// A row's columns may not exceed this size.
constexpr size_t kMaxRowBytes = 400 * 1024;
// A public read returns at most this many rows at a time.
constexpr int kMaxLimit = 100;

// The names are compared exactly, so case counts: "inDate" is refused while "indate" passes. One
// reserved name is enough to refuse the whole write.
bool NamesReservedColumn(const BackendParams& params) {
  for (const auto& [column, value] : params) {
    for (std::string_view reserved : kReservedColumns) {
      if (column == reserved) return true;
    }
  }
  return false;
}

BackendReply TooLarge() { return Reply("413", "ServerError", "request entity too large"); }

}  // namespace

// The pointer leads into tables_ itself, so it holds only while that list is unchanged. An unknown
// name gives null.
const BackendTable* LocalBackend::FindTable(std::string_view table) const {
  for (const BackendTable& known : tables_) {
    if (known.name == table) return &known;
  }
  return nullptr;
}

// An empty result means the call may go on. The checks run from login to existence to the enabled
// flag, so a gamer who is refused at login learns nothing about the table.
std::optional<BackendReply> LocalBackend::TableRefusal(std::string_view table) const {
  if (auto refused = LoginRefusal()) return refused;
  SqlStatement find(*db_, "SELECT enabled FROM tables WHERE name = ?1");
  find.BindText(table);
  // A table has to be in the database and in tables_. Because of this, callers that pass this
  // check use FindTable(table) without testing it for null.
  if (!find.Next() || FindTable(table) == nullptr) {
    return Reply("404", "NotFoundException", "table not found");
  }
  if (find.Int(0) == 0) return Reply("412", "PreconditionFailed", "table disabled");
  return std::nullopt;
}

std::optional<BackendReply> LocalBackend::PublicTableRefusal(std::string_view table) const {
  if (auto refused = TableRefusal(table)) return refused;
  // The pointer can be used directly only because TableRefusal has already run; keep that order.
  if (!FindTable(table)->isPublic) {
    return Reply("400", "BadParameterException", "bad table, not a public table");
  }
  return std::nullopt;
}

BackendReply LocalBackend::GetTableList() {
  if (auto refused = LoginRefusal()) return *refused;
  nlohmann::json publicTables = nlohmann::json::array();
  nlohmann::json privateTables = nlohmann::json::array();
  // The names come from tables_, not from the database, so a table that is disabled there is still
  // listed although its reads and writes answer 412.
  for (const BackendTable& table : tables_) {
    (table.isPublic ? publicTables : privateTables).push_back(table.name);
  }
  return Ok({{"publicTables", publicTables}, {"privateTables", privateTables}});
}

// The query has to select in_date first and data second, and take the table as ?1 and the key as
// ?2. The key is bound as text, which is why callers that pass a gamer id cast it to INTEGER in
// their SQL.
BackendReply LocalBackend::ReadRows(std::string_view sql, std::string_view table,
                                    std::string_view key) {
  SqlStatement select(*db_, sql);
  select.BindText(table).BindText(key);
  nlohmann::json rows = nlohmann::json::array();
  while (select.Next()) {
    nlohmann::json data = nlohmann::json::parse(select.Text(1), nullptr, false);
    // Text that does not parse is not an object either, so one unreadable row is dropped instead
    // of failing the whole read.
    if (data.is_object()) rows.push_back(RowObject(data, select.Text(0)));
  }
  return Ok({{"rows", rows}});
}

BackendReply LocalBackend::GetPrivateContents(std::string_view table) {
  if (auto refused = TableRefusal(table)) return *refused;
  if (FindTable(table)->isPublic) {
    return Reply("400", "BadParameterException", "bad table, not a private table");
  }
  return ReadRows(
      "SELECT in_date, data FROM rows WHERE table_name = ?1 AND gamer_id = CAST(?2 AS INTEGER) "
      "ORDER BY rowid",
      table, std::to_string(*gamer_));
}

BackendReply LocalBackend::GetPublicContents(std::string_view table, int limit,
                                             std::string_view firstKey) {
  if (auto refused = PublicTableRefusal(table)) return *refused;
  if (limit < 1 || limit > kMaxLimit) return Reply("400", "BadParameterException", "bad limit");
  // One row more than asked for tells whether a next page follows.
  SqlStatement select(*db_,
                      "SELECT in_date, data FROM rows WHERE table_name = ?1 AND in_date > ?2 "
                      "ORDER BY in_date LIMIT ?3");
  // The comparison with firstKey is strict, so the row that ended the last page is not sent again,
  // and an empty firstKey starts with the earliest row.
  select.BindText(table).BindText(firstKey).BindInt(limit + 1);
  nlohmann::json rows = nlohmann::json::array();
  std::string lastKey;
  bool more = false;
  while (select.Next()) {
    // This test stands before lastKey is set, so the extra row is neither returned nor taken as
    // the key. With a limit of 2 and readable rows a, b and c, the third step finds two rows, sets
    // more and stops with lastKey at b; the next page then starts with c.
    if (static_cast<int>(rows.size()) == limit) {
      more = true;
      break;
    }
    nlohmann::json data = nlohmann::json::parse(select.Text(1), nullptr, false);
    lastKey = select.Text(0);
    if (data.is_object()) rows.push_back(RowObject(data, lastKey));
  }
  nlohmann::json body = {{"rows", rows}};
  // The caller passes the text under "S" back as firstKey to get the next page. A body without
  // this entry means that no further page was found.
  if (more) body["firstKey"] = {{"inDate", {{"S", lastKey}}}};
  return Ok(std::move(body));
}

BackendReply LocalBackend::GetPublicContentsByGamerIndate(std::string_view table,
                                                          std::string_view gamerIndate) {
  if (auto refused = PublicTableRefusal(table)) return *refused;
  SqlStatement gamer(*db_, "SELECT gamer_id FROM gamers WHERE in_date = ?1");
  gamer.BindText(gamerIndate);
  // An unknown gamer is an error, while a known gamer without rows in the table gets an empty
  // list.
  if (!gamer.Next()) return Reply("404", "NotFoundException", "gamer not found");
  return ReadRows(
      "SELECT in_date, data FROM rows WHERE table_name = ?1 AND gamer_id = CAST(?2 AS INTEGER) "
      "ORDER BY rowid",
      table, std::to_string(gamer.Int(0)));
}

BackendReply LocalBackend::Insert(std::string_view table, const BackendParams& params) {
  if (auto refused = TableRefusal(table)) return *refused;
  if (NamesReservedColumn(params)) return Reply("405", "MethodNotAllowed", "reserved column");
  // Starting from an object rather than null matters when there are no params: "{}" is stored,
  // which ReadRows returns, while "null" would be skipped there.
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [column, value] : params) data[column] = value;
  std::string text = data.dump();
  // The size is that of the serialized text, so column names, quotes and braces count too: {"a":1}
  // takes 7 bytes.
  if (text.size() > kMaxRowBytes) return TooLarge();
  std::string inDate = NewInDate();
  SqlStatement insert(*db_,
                      "INSERT INTO rows (table_name, gamer_id, in_date, data) VALUES (?1, ?2, "
                      "?3, ?4)");
  insert.BindText(table).BindInt(*gamer_).BindText(inDate).BindText(text);
  if (!insert.Run()) return Reply("500", "ServerError", db_->lastError());
  BackendReply reply = Ok({{"inDate", inDate}});
  // The new key is also set on the reply itself, so a caller can update or delete the row without
  // taking the body apart.
  reply.inDate = inDate;
  return reply;
}

BackendReply LocalBackend::Update(std::string_view table, std::string_view inDate,
                                  const BackendParams& params) {
  if (auto refused = TableRefusal(table)) return *refused;
  if (NamesReservedColumn(params)) return Reply("405", "MethodNotAllowed", "reserved column");
  // The row is looked up without the gamer, so that another gamer's row can be told from a missing
  // one: 403 instead of 404.
  SqlStatement find(*db_, "SELECT gamer_id, data FROM rows WHERE table_name = ?1 AND in_date = ?2");
  find.BindText(table).BindText(inDate);
  if (!find.Next()) return Reply("404", "NotFoundException", "row not found");
  if (find.Int(0) != *gamer_) return Reply("403", "ForbiddenException", "row of another gamer");
  nlohmann::json data = nlohmann::json::parse(find.Text(1), nullptr, false);
  // Stored text that cannot be read is replaced by an empty object, so the update then leaves just
  // the columns it names.
  if (!data.is_object()) data = nlohmann::json::object();
  // Columns are merged at the top level. Setting b to 3 in {"a":1,"b":2} gives {"a":1,"b":3}, but
  // a nested value is replaced as a whole, and an update cannot remove a column.
  for (const auto& [column, value] : params) data[column] = value;
  std::string text = data.dump();
  // The merged row is measured, not the params, so a small update to a nearly full row can be
  // refused. The stored row is then unchanged.
  if (text.size() > kMaxRowBytes) return TooLarge();
  SqlStatement update(*db_, "UPDATE rows SET data = ?3 WHERE table_name = ?1 AND in_date = ?2");
  // The statement names the row by table and key alone; the gamer check above is what keeps it to
  // the caller's own rows.
  update.BindText(table).BindText(inDate).BindText(text);
  if (!update.Run()) return Reply("500", "ServerError", db_->lastError());
  return Reply("204", "", "Success");
}

BackendReply LocalBackend::Delete(std::string_view table, std::string_view inDate) {
  if (auto refused = TableRefusal(table)) return *refused;
  SqlStatement find(*db_, "SELECT gamer_id FROM rows WHERE table_name = ?1 AND in_date = ?2");
  find.BindText(table).BindText(inDate);
  if (!find.Next()) return Reply("404", "NotFoundException", "row not found");
  // As in Update, the owner is checked before anything is changed, because the DELETE below does
  // not name the gamer.
  if (find.Int(0) != *gamer_) return Reply("403", "ForbiddenException", "row of another gamer");
  SqlStatement(*db_, "DELETE FROM rows WHERE table_name = ?1 AND in_date = ?2")
      .BindText(table)
      .BindText(inDate)
      .Run();
  return Reply("204", "", "Success");
}
