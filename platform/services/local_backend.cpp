// The local game backend on SQLite: replies shaped as the real service's, rows whose members
// hold their value as the first element ({"N": "5"}), "inDate" as the row key.
#include "platform/services/local_backend.h"

#include <chrono>
#include <random>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sqlite_db.h"

namespace {

constexpr const char* kDbFile = "backend.db";
constexpr const char* kStandInFile = "backend_stand_in.json";
constexpr const char* kDisabledNotice = R"({"isUse":false,"contents":""})";

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  gamer_id INTEGER PRIMARY KEY AUTOINCREMENT,
  federation_key TEXT UNIQUE NOT NULL,
  etc TEXT NOT NULL DEFAULT '',
  blocked_reason TEXT);
CREATE TABLE IF NOT EXISTS tokens (token TEXT PRIMARY KEY, gamer_id INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS client (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tables (name TEXT PRIMARY KEY, enabled INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS rows (
  table_name TEXT NOT NULL,
  gamer_id INTEGER NOT NULL,
  in_date TEXT NOT NULL,
  data TEXT NOT NULL,
  PRIMARY KEY (table_name, in_date));
)";

// Columns the service keeps for itself; a write that names one is refused.
constexpr std::string_view kReservedColumns[] = {"partition", "gamer_id", "inDate", "updatedAt"};
// A row's columns may not exceed this size.
constexpr size_t kMaxRowBytes = 400 * 1024;
constexpr size_t kTokenBytes = 24;

bool IsSuccessCode(std::string_view code) {
  return code == "200" || code == "201" || code == "204" || code == "208";
}

BackendReply Reply(std::string status, std::string errorCode, std::string message,
                   nlohmann::json body = nullptr) {
  BackendReply reply;
  reply.success = IsSuccessCode(status);
  reply.statusCode = std::move(status);
  reply.errorCode = std::move(errorCode);
  reply.message = std::move(message);
  if (!body.is_null()) reply.body = body.dump();
  reply.json = std::move(body);
  return reply;
}

BackendReply Ok(nlohmann::json body = nullptr) {
  return Reply("200", "", "Success", std::move(body));
}

std::string RandomToken() {
  std::random_device device;
  std::string token;
  for (size_t i = 0; i < kTokenBytes; ++i) token += fmt::format("{:02x}", device() & 0xff);
  return token;
}

const char* FederationName(FederationType type) {
  switch (type) {
    case FederationType::GooglePlayGames:
      return "GPGS";
  }
  return "unknown";
}

// The stored columns of a row, as the service sends them: every value wrapped as {"N": text}.
nlohmann::json RowObject(const nlohmann::json& data, const std::string& inDate) {
  nlohmann::json row = nlohmann::json::object();
  for (const auto& [column, value] : data.items()) row[column] = {{"N", value.dump()}};
  row["inDate"] = {{"S", inDate}};
  return row;
}

bool NamesReservedColumn(const BackendParams& params) {
  for (const auto& [column, value] : params) {
    for (std::string_view reserved : kReservedColumns) {
      if (column == reserved) return true;
    }
  }
  return false;
}

}  // namespace

LocalBackend::LocalBackend(std::filesystem::path dataFolder, ServicePoster post,
                           std::vector<std::string> tables)
    : dataFolder_(std::move(dataFolder)), post_(std::move(post)), tables_(std::move(tables)) {}

LocalBackend::~LocalBackend() = default;

void LocalBackend::Initialize(std::function<void()> onDone) {
  ReadStandInFile();
  db_ = std::make_unique<SqliteDb>(dataFolder_ / kDbFile, kSchema, Clock().Now());
  if (db_->setAsideAs() && onSetAside) onSetAside(*db_->setAsideAs());
  for (const std::string& table : tables_) {
    SqlStatement(*db_, "INSERT OR IGNORE INTO tables (name, enabled) VALUES (?1, 1)")
        .BindText(table)
        .Run();
  }
  initialized_ = db_->ok() && !failStart_;
  post_(std::move(onDone));
}

void LocalBackend::ReadStandInFile() {
  auto text = Files::ReadAll(dataFolder_ / kStandInFile);
  if (!text) return;
  nlohmann::json controls = nlohmann::json::parse(*text, nullptr, false);
  if (!controls.is_object()) {
    Log::Warnf("{} is not a JSON object; ignored", kStandInFile);
    return;
  }
  failStart_ = controls.contains("failStart") && controls["failStart"] == true;
  if (controls.contains("failStatus") && controls["failStatus"].is_string()) {
    failStatus_ = controls["failStatus"].get<std::string>();
  }
  if (controls.contains("notice")) {
    const nlohmann::json& notice = controls["notice"];
    notice_ = notice.is_string() ? notice.get<std::string>() : notice.dump();
  }
}

std::optional<BackendReply> LocalBackend::Refusal() const {
  if (!initialized_) return Reply("503", "ServiceUnavailableException", "backend not initialised");
  if (failStatus_) {
    return Reply(*failStatus_, "StandInFailure",
                 fmt::format("local backend told to fail with {}", *failStatus_));
  }
  return std::nullopt;
}

std::optional<BackendReply> LocalBackend::TableRefusal(std::string_view table) const {
  if (auto refused = Refusal()) return refused;
  if (!gamer_) return Reply("401", "BadUnauthorizedException", "bad gamer, not logged in");
  SqlStatement find(*db_, "SELECT enabled FROM tables WHERE name = ?1");
  find.BindText(table);
  if (!find.Next()) return Reply("404", "NotFoundException", "table not found");
  if (find.Int(0) == 0) return Reply("412", "PreconditionFailed", "table disabled");
  return std::nullopt;
}

void LocalBackend::SetTableEnabled(std::string_view table, bool enabled) {
  if (!db_) return;
  SqlStatement(*db_, "UPDATE tables SET enabled = ?2 WHERE name = ?1")
      .BindText(table)
      .BindInt(enabled ? 1 : 0)
      .Run();
}

BackendReply LocalBackend::LoginAs(int64_t gamerId, bool created) {
  SqlStatement account(*db_, "SELECT blocked_reason FROM accounts WHERE gamer_id = ?1");
  account.BindInt(gamerId);
  if (!account.Next()) return Reply("401", "BadUnauthorizedException", "bad refreshToken");
  if (std::string reason = account.Text(0); !reason.empty()) {
    return Reply("403", reason, "forbidden blocked user");
  }
  std::string token = RandomToken();
  SqlStatement(*db_, "INSERT INTO tokens (token, gamer_id) VALUES (?1, ?2)")
      .BindText(token)
      .BindInt(gamerId)
      .Run();
  SqlStatement(*db_,
               "INSERT INTO client (key, value) VALUES ('stored_token', ?1) "
               "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
      .BindText(token)
      .Run();
  gamer_ = gamerId;
  return created ? Reply("201", "", "Success") : Ok();
}

BackendReply LocalBackend::LoginWithTheBackendToken() {
  if (auto refused = Refusal()) return *refused;
  SqlStatement stored(*db_,
                      "SELECT tokens.gamer_id FROM client JOIN tokens ON tokens.token = "
                      "client.value WHERE client.key = 'stored_token'");
  if (!stored.Next()) return Reply("401", "BadUnauthorizedException", "bad refreshToken");
  return LoginAs(stored.Int(0), false);
}

BackendReply LocalBackend::AuthorizeFederation(std::string_view federationToken,
                                               FederationType type, std::string_view etc) {
  if (auto refused = Refusal()) return *refused;
  if (federationToken.empty()) {
    return Reply("400", "BadParameterException", "bad federationToken, empty");
  }
  const std::string key = fmt::format("{}:{}", FederationName(type), federationToken);
  const bool created = !FindAccount(key).has_value();
  if (created) {
    SqlStatement create(*db_, "INSERT INTO accounts (federation_key, etc) VALUES (?1, ?2)");
    if (!create.BindText(key).BindText(etc).Run()) {
      return Reply("500", "ServerError", db_->lastError());
    }
  }
  std::optional<int64_t> gamer = FindAccount(key);
  if (!gamer) return Reply("500", "ServerError", "account not created");
  return LoginAs(*gamer, created);
}

std::optional<int64_t> LocalBackend::FindAccount(std::string_view federationKey) const {
  SqlStatement find(*db_, "SELECT gamer_id FROM accounts WHERE federation_key = ?1");
  find.BindText(federationKey);
  if (!find.Next()) return std::nullopt;
  return find.Int(0);
}

BackendReply LocalBackend::GetPrivateContents(std::string_view table) {
  if (auto refused = TableRefusal(table)) return *refused;
  SqlStatement select(*db_,
                      "SELECT in_date, data FROM rows WHERE table_name = ?1 AND gamer_id = ?2 "
                      "ORDER BY rowid");
  select.BindText(table).BindInt(*gamer_);
  nlohmann::json rows = nlohmann::json::array();
  while (select.Next()) {
    nlohmann::json data = nlohmann::json::parse(select.Text(1), nullptr, false);
    if (data.is_object()) rows.push_back(RowObject(data, select.Text(0)));
  }
  return Ok({{"rows", rows}});
}

std::string LocalBackend::NewInDate() const {
  // The row key is the insert time, made unique by its microseconds and a look for a clash.
  auto now =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  for (;; now += std::chrono::microseconds(1)) {
    auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    std::string inDate =
        fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:06}Z", seconds, (now - seconds).count());
    SqlStatement clash(*db_, "SELECT 1 FROM rows WHERE in_date = ?1");
    clash.BindText(inDate);
    if (!clash.Next()) return inDate;
  }
}

BackendReply LocalBackend::Insert(std::string_view table, const BackendParams& params) {
  if (auto refused = TableRefusal(table)) return *refused;
  if (NamesReservedColumn(params)) return Reply("405", "MethodNotAllowed", "reserved column");
  nlohmann::json data = nlohmann::json::object();
  for (const auto& [column, value] : params) data[column] = value;
  std::string text = data.dump();
  if (text.size() > kMaxRowBytes) return Reply("413", "ServerError", "request entity too large");
  std::string inDate = NewInDate();
  SqlStatement insert(*db_,
                      "INSERT INTO rows (table_name, gamer_id, in_date, data) VALUES (?1, ?2, "
                      "?3, ?4)");
  insert.BindText(table).BindInt(*gamer_).BindText(inDate).BindText(text);
  if (!insert.Run()) return Reply("500", "ServerError", db_->lastError());
  BackendReply reply = Ok({{"inDate", inDate}});
  reply.inDate = inDate;
  return reply;
}

BackendReply LocalBackend::Update(std::string_view table, std::string_view inDate,
                                  const BackendParams& params) {
  if (auto refused = TableRefusal(table)) return *refused;
  if (NamesReservedColumn(params)) return Reply("405", "MethodNotAllowed", "reserved column");
  SqlStatement find(*db_, "SELECT gamer_id, data FROM rows WHERE table_name = ?1 AND in_date = ?2");
  find.BindText(table).BindText(inDate);
  if (!find.Next()) return Reply("404", "NotFoundException", "row not found");
  if (find.Int(0) != *gamer_) return Reply("403", "ForbiddenException", "row of another gamer");
  nlohmann::json data = nlohmann::json::parse(find.Text(1), nullptr, false);
  if (!data.is_object()) data = nlohmann::json::object();
  for (const auto& [column, value] : params) data[column] = value;
  std::string text = data.dump();
  if (text.size() > kMaxRowBytes) return Reply("413", "ServerError", "request entity too large");
  SqlStatement update(*db_, "UPDATE rows SET data = ?3 WHERE table_name = ?1 AND in_date = ?2");
  update.BindText(table).BindText(inDate).BindText(text);
  if (!update.Run()) return Reply("500", "ServerError", db_->lastError());
  return Reply("204", "", "Success");
}

void LocalBackend::GetTempNotice(std::function<void(std::string)> onReply) {
  std::string reply = Refusal() ? "" : notice_.value_or(kDisabledNotice);
  post_([onReply = std::move(onReply), reply = std::move(reply)] { onReply(reply); });
}
