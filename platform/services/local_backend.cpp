// The local game backend on SQLite: start-up, the stand-in file, refusals, logins and tokens.
// The other operations live beside it: accounts, tables, and published content.
#include "platform/services/local_backend.h"

#include <chrono>
#include <random>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/services/backend_reply.h"
#include "platform/services/local_backend_store.h"
#include "platform/sqlite_db.h"

using namespace backend_reply;

namespace {

// Runs the game's account service on one SQLite file. Initialize comes first: it reads the
// controls, opens the store and publishes the content, and until it succeeds Refusal turns calls
// away. Operations on the current account also pass LoginRefusal, which checks gamer_, the account
// logged in by this process. Logins end in LoginAs, which checks the account, writes a new token
// to the tokens table and to the client row 'stored_token', and then sets gamer_. That client row
// is what lets a later run log in without credentials.
constexpr const char* kDbFile = "backend.db";
constexpr const char* kStandInFile = "backend_stand_in.json";

// Tables are only ever added to this schema, never changed: an older backend.db then still
// passes the check at open and keeps its accounts and rows.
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
CREATE TABLE IF NOT EXISTS gamers (
  gamer_id INTEGER PRIMARY KEY,
  in_date TEXT UNIQUE NOT NULL,
  nickname TEXT UNIQUE,
  email TEXT,
  federation_email TEXT,
  push_token TEXT,
  withdrawn_at INTEGER,
  withdrawal_reason TEXT);
CREATE TABLE IF NOT EXISTS custom_logins (
  custom_id TEXT PRIMARY KEY,
  gamer_id INTEGER UNIQUE NOT NULL,
  salt TEXT NOT NULL,
  hash TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS outbox (address TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS published (
  kind TEXT NOT NULL,
  in_date TEXT NOT NULL,
  data TEXT NOT NULL,
  PRIMARY KEY (kind, in_date));
CREATE TABLE IF NOT EXISTS coupons (
  code TEXT PRIMARY KEY,
  uuid TEXT NOT NULL,
  title TEXT NOT NULL,
  type TEXT NOT NULL,
  uses_left INTEGER NOT NULL,
  expired INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupon_uses (
  uuid TEXT NOT NULL,
  gamer_id INTEGER NOT NULL,
  PRIMARY KEY (uuid, gamer_id));
)";

// A withdrawn account can take its withdrawal back by logging in within this time.
constexpr int64_t kWithdrawalGraceSeconds = 7 * 24 * 3600;

// The name becomes part of the stored account keys, so changing one would make existing accounts
// impossible to find.
const char* FederationName(FederationType type) {
  switch (type) {
    case FederationType::GooglePlayGames:
      return "GPGS";
  }
  return "unknown";
}

}  // namespace

namespace local_backend {

// Wall-clock time, because withdrawal times are stored and compared again in later runs, where a
// steady clock would have no common origin.
int64_t UnixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The prefix keeps identities of different kinds apart in the one unique federation_key column:
// the token "abc" gives "GPGS:abc", while the custom id "abc" gives "custom:abc".
std::string FederationKey(FederationType type, std::string_view token) {
  return fmt::format("{}:{}", FederationName(type), token);
}

std::string CustomKey(std::string_view id) { return fmt::format("custom:{}", id); }

}  // namespace local_backend

// Only stores its arguments. db_ stays null until Initialize opens the store.
LocalBackend::LocalBackend(std::filesystem::path dataFolder, ServicePoster post,
                           std::vector<BackendTable> tables, BackendContent content)
    : dataFolder_(std::move(dataFolder)),
      post_(std::move(post)),
      tables_(std::move(tables)),
      content_(std::move(content)) {}

// Defined here because the header only forward-declares SqliteDb, and destroying the unique_ptr
// needs the complete type.
LocalBackend::~LocalBackend() = default;

void LocalBackend::Initialize(std::function<void()> onDone) {
  // Must run first: the file can replace the lists in content_ that are published below, and it
  // sets failStart_.
  ReadStandInFile();
  db_ = std::make_unique<SqliteDb>(dataFolder_ / kDbFile, kSchema, Clock().Now());
  if (db_->setAsideAs() && onSetAside) onSetAside(*db_->setAsideAs());
  if (db_->ok()) {
    // One transaction: one sync at start-up, not one per row.
    db_->Exec("BEGIN");
    for (const BackendTable& table : tables_) {
      // A table known from an earlier run keeps its enabled value, so one that was disabled stays
      // disabled. Only a new name starts at 1.
      SqlStatement(*db_, "INSERT OR IGNORE INTO tables (name, enabled) VALUES (?1, 1)")
          .BindText(table.name)
          .Run();
    }
    Publish();
    db_->Exec("COMMIT");
  }
  // A forced start failure is applied after the store has been opened and filled, so db_ can be
  // usable while Refusal still turns calls away.
  initialized_ = db_->ok() && !failStart_;
  // Posted on success and on failure alike; the caller learns which from IsInitialized.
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
  // Only a literal true counts. contains is asked first because operator[] would add a missing key
  // to the object.
  failStart_ = controls.contains("failStart") && controls["failStart"] == true;
  // The status must be text: "503" is taken, while the number 503 is ignored without a warning.
  if (controls.contains("failStatus") && controls["failStatus"].is_string()) {
    failStatus_ = controls["failStatus"].get<std::string>();
  }
  if (controls.contains("notice")) {
    const nlohmann::json& notice = controls["notice"];
    notice_ = notice.is_string() ? notice.get<std::string>() : notice.dump();
  }
  // Each pair joins a key to the member it replaces. A list from the file replaces the built-in
  // one whole and is not merged with it, so an empty array leaves that list empty.
  for (auto [key, list] :
       {std::pair{"notices", &content_.notices}, std::pair{"events", &content_.events},
        std::pair{"coupons", &content_.coupons}}) {
    if (!controls.contains(key)) continue;
    if (controls[key].is_array()) {
      *list = controls[key];
    } else {
      Log::Warnf("{}: \"{}\" is not a list; ignored", kStandInFile, key);
    }
  }
}

// An empty result also promises that db_ is open, which is what lets callers dereference it
// without a check. A failed start is reported ahead of a forced failure status.
std::optional<BackendReply> LocalBackend::Refusal() const {
  if (!initialized_) return Reply("503", "ServiceUnavailableException", "backend not initialised");
  if (failStatus_) {
    return Reply(*failStatus_, "StandInFailure",
                 fmt::format("local backend told to fail with {}", *failStatus_));
  }
  return std::nullopt;
}

// An empty result promises that gamer_ has a value as well, so callers can use *gamer_.
std::optional<BackendReply> LocalBackend::LoginRefusal() const {
  if (auto refused = Refusal()) return refused;
  if (!gamer_) return Reply("401", "BadUnauthorizedException", "bad gamer, not logged in");
  return std::nullopt;
}

// Skips Refusal, so it still works while calls are told to fail. Before Initialize it does
// nothing, and a name not in the tables list changes no row.
void LocalBackend::SetTableEnabled(std::string_view table, bool enabled) {
  if (!db_) return;
  SqlStatement(*db_, "UPDATE tables SET enabled = ?2 WHERE name = ?1")
      .BindText(table)
      .BindInt(enabled ? 1 : 0)
      .Run();
}

// Gives an empty string when no token is stored, as after a logout. The store must be open.
std::string LocalBackend::StoredToken() const {
  SqlStatement stored(*db_, "SELECT value FROM client WHERE key = 'stored_token'");
  return stored.Next() ? stored.Text(0) : "";
}

// All checks come before the new token is written, so a refused login hands out nothing and leaves
// gamer_ as it was. The caller must have passed Refusal and passes created as true only for an
// account it has just made.
BackendReply LocalBackend::LoginAs(int64_t gamerId, bool created) {
  SqlStatement account(*db_, "SELECT blocked_reason FROM accounts WHERE gamer_id = ?1");
  account.BindInt(gamerId);
  if (!account.Next()) return Reply("401", "BadUnauthorizedException", "bad refreshToken");
  // The stored reason doubles as the error code of the reply; an empty one means that the account
  // is not blocked.
  if (std::string reason = account.Text(0); !reason.empty()) {
    return Reply("403", reason, "forbidden blocked user");
  }
  SqlStatement gamer(*db_,
                     "SELECT withdrawn_at FROM gamers WHERE gamer_id = ?1 AND withdrawn_at IS "
                     "NOT NULL");
  gamer.BindInt(gamerId);
  if (gamer.Next()) {
    // The grace period is 7 * 24 * 3600 = 604800 seconds. A login exactly 604800 seconds after the
    // withdrawal still succeeds; at 604801 it is refused.
    if (local_backend::UnixNow() - gamer.Int(0) > kWithdrawalGraceSeconds) {
      return Reply("401", "BadUnauthorizedException", "bad gamer, withdrawn");
    }
    // A login within the grace period takes the withdrawal back.
    SqlStatement(*db_,
                 "UPDATE gamers SET withdrawn_at = NULL, withdrawal_reason = NULL "
                 "WHERE gamer_id = ?1")
        .BindInt(gamerId)
        .Run();
  }
  // The first login makes the gamers row. Later ones are ignored here, so the account keeps its
  // first in_date, nickname and other details.
  SqlStatement(*db_, "INSERT OR IGNORE INTO gamers (gamer_id, in_date) VALUES (?1, ?2)")
      .BindInt(gamerId)
      .BindText(NewInDate())
      .Run();
  std::string token = local_backend::RandomHex(local_backend::kTokenBytes);
  SqlStatement(*db_, "INSERT INTO tokens (token, gamer_id) VALUES (?1, ?2)")
      .BindText(token)
      .BindInt(gamerId)
      .Run();
  // The client table holds one stored token. A new login overwrites it, while the earlier token's
  // row in tokens stays.
  SqlStatement(*db_,
               "INSERT INTO client (key, value) VALUES ('stored_token', ?1) "
               "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
      .BindText(token)
      .Run();
  // Set last, but still before the surrounding commit; InOneCommit clears it again if that commit
  // fails.
  gamer_ = gamerId;
  return created ? Reply("201", "", "Success") : Ok();
}

BackendReply LocalBackend::LoginWithTheBackendToken() {
  if (auto refused = Refusal()) return *refused;
  // The join asks for a stored token that also still exists in tokens, so a token whose row was
  // deleted no longer logs in.
  SqlStatement stored(*db_,
                      "SELECT tokens.gamer_id FROM client JOIN tokens ON tokens.token = "
                      "client.value WHERE client.key = 'stored_token'");
  if (!stored.Next()) return Reply("401", "BadUnauthorizedException", "bad refreshToken");
  const int64_t gamer = stored.Int(0);
  return InOneCommit([&] { return LoginAs(gamer, false); });
}

// A login's writes (the account of a first login, the new token) commit together, with one sync.
BackendReply LocalBackend::InOneCommit(const std::function<BackendReply()>& login) {
  // Filled from inside the transaction: the inner function returns only whether to commit, and the
  // full reply is carried out through this variable.
  BackendReply reply;
  const bool committed = db_->InOneCommit([&] {
    reply = login();
    return reply.success;
  });
  // A refused login returns its own reply here, and an earlier session stays in place. Going on
  // means that the login succeeded but its commit did not.
  if (committed || !reply.success) return reply;
  // LoginAs has already set gamer_, but the token behind it was not saved, so the session must not
  // stand.
  gamer_.reset();
  return Reply("500", "ServerError", db_->lastError());
}

BackendReply LocalBackend::AuthorizeFederation(std::string_view federationToken,
                                               FederationType type, std::string_view etc) {
  if (auto refused = Refusal()) return *refused;
  if (federationToken.empty()) {
    return Reply("400", "BadParameterException", "bad federationToken, empty");
  }
  const std::string key = local_backend::FederationKey(type, federationToken);
  return InOneCommit([&] {
    // Decides whether an account is made and whether the reply is 201. For an existing account etc
    // is ignored.
    const bool created = !FindAccount(key).has_value();
    if (created) {
      if (auto failed = CreateAccount(key, etc)) return *failed;
    }
    // Looked up again because CreateAccount does not return the new gamer_id.
    std::optional<int64_t> gamer = FindAccount(key);
    if (!gamer) return Reply("500", "ServerError", "account not created");
    return LoginAs(*gamer, created);
  });
}

// An empty result means success. The key is unique in the table, so a duplicate fails the insert
// and comes back as a 500; callers look for the account first.
std::optional<BackendReply> LocalBackend::CreateAccount(std::string_view federationKey,
                                                        std::string_view etc) {
  SqlStatement create(*db_, "INSERT INTO accounts (federation_key, etc) VALUES (?1, ?2)");
  if (!create.BindText(federationKey).BindText(etc).Run()) {
    return Reply("500", "ServerError", db_->lastError());
  }
  return std::nullopt;
}

// Expects a full key from FederationKey or CustomKey, not the bare token or id.
std::optional<int64_t> LocalBackend::FindAccount(std::string_view federationKey) const {
  SqlStatement find(*db_, "SELECT gamer_id FROM accounts WHERE federation_key = ?1");
  find.BindText(federationKey);
  if (!find.Next()) return std::nullopt;
  return find.Int(0);
}

BackendReply LocalBackend::Logout() {
  if (auto refused = Refusal()) return *refused;
  // The token row goes first, because the subquery finds it through the client row that the next
  // statement deletes. In the other order it would match nothing and the token would stay usable.
  SqlStatement(*db_,
               "DELETE FROM tokens WHERE token = (SELECT value FROM client WHERE key = "
               "'stored_token')")
      .Run();
  SqlStatement(*db_, "DELETE FROM client WHERE key = 'stored_token'").Run();
  // No login is required: with nothing stored, both deletes match no row and the reply is still
  // 204.
  gamer_.reset();
  return Reply("204", "", "Success");
}

BackendReply LocalBackend::RefreshTheBackendToken() {
  if (auto refused = Refusal()) return *refused;
  // A refresh is a stored-token login that hands out a new token in place of the old one.
  const std::string old = StoredToken();
  BackendReply reply = LoginWithTheBackendToken();
  // The old token was read before the login overwrote it, and it is removed only after success, so
  // a refused refresh leaves it in place.
  if (reply.success) SqlStatement(*db_, "DELETE FROM tokens WHERE token = ?1").BindText(old).Run();
  return reply;
}

BackendReply LocalBackend::IsAccessTokenAlive() {
  if (auto refused = LoginRefusal()) return *refused;
  SqlStatement alive(*db_, "SELECT 1 FROM tokens WHERE token = ?1 AND gamer_id = ?2");
  // Both values must match, so a stored token that belongs to another account does not count as
  // alive.
  alive.BindText(StoredToken()).BindInt(*gamer_);
  if (!alive.Next()) return Reply("401", "BadUnauthorizedException", "bad accessToken");
  return Ok();
}

std::string LocalBackend::NewInDate() const {
  // A key is the creation time, made unique by its microseconds and a look for a clash.
  auto now =
      std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  // On a clash the time moves on by one microsecond and is tried again, so several keys made in
  // the same microsecond come out one after another.
  for (;; now += std::chrono::microseconds(1)) {
    // Cut to whole seconds so that %S prints no fraction. The rest is added by hand with six
    // digits: 42 microseconds become ".000042Z". The fixed width makes text order follow time
    // order.
    auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    std::string inDate =
        fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:06}Z", seconds, (now - seconds).count());
    // Looks through all three tables, so a key is unique across rows, gamers and published
    // content, although the schema asks for less.
    SqlStatement clash(*db_,
                       "SELECT 1 FROM rows WHERE in_date = ?1 UNION ALL "
                       "SELECT 1 FROM gamers WHERE in_date = ?1 UNION ALL "
                       "SELECT 1 FROM published WHERE in_date = ?1");
    clash.BindText(inDate);
    if (!clash.Next()) return inDate;
  }
}
