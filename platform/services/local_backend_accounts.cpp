// The local backend's accounts: custom sign-up and login with hashed passwords, withdrawal,
// federation-account management, the account record, nicknames, e-mail and password
// operations, and push registration.
#include <algorithm>

#include <fmt/format.h>

#include "platform/services/backend_reply.h"
#include "platform/services/local_backend.h"
#include "platform/services/local_backend_store.h"
#include "platform/sqlite_db.h"

using namespace backend_reply;
using namespace local_backend;

namespace {

// Creates and changes accounts in the store that the login code also uses. A sign-up writes an
// accounts row under a custom key and a custom_logins row with salt and hash, then ends in
// LoginAs, as a login does. Calls on the current account check that someone is logged in before
// they read gamer_, while calls that name an account by id or token need only a working backend.
// Having a custom_logins row is what makes an account a custom one, so deleting that row turns it
// into a federated account.
constexpr size_t kSaltBytes = 16;
constexpr size_t kMailedPasswordBytes = 6;
constexpr size_t kMaxNicknameCharacters = 20;
constexpr size_t kMaxEmailBytes = 254;
// Where the password-reset mail says the new password is, in the stand-in's own outbox.
constexpr const char* kResetMail = "Petal Days: your new password is {}";

// Counts UTF-8 code points by leaving out continuation bytes, whose top two bits are 10. The
// character "중" is EC A4 91: EC is counted, A4 and 91 are not, giving 1. A nickname of 20 such
// characters is thus within the limit although it takes 60 bytes.
size_t CharacterCount(std::string_view text) {
  return static_cast<size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Knows only these four ASCII characters. Bytes of longer UTF-8 characters never match, so the
// test works on single bytes.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// One "@" between a local part and a domain with a dot, no blanks.
bool LooksLikeEmail(std::string_view email) {
  if (email.empty() || email.size() > kMaxEmailBytes) return false;
  if (std::ranges::any_of(email, IsBlank)) return false;
  const size_t at = email.find('@');
  // Refuses an empty local part, a missing "@" and a second one. The test for npos also keeps at +
  // 1 below from wrapping round.
  if (at == 0 || at == std::string_view::npos || email.find('@', at + 1) != email.npos) {
    return false;
  }
  const std::string_view domain = email.substr(at + 1);
  const size_t dot = domain.find('.');
  return dot != domain.npos && dot > 0 && dot + 1 < domain.size();
}

}  // namespace

// Finds custom accounts only; a federated account has no row in this table.
std::optional<int64_t> LocalBackend::FindCustomAccount(std::string_view id) const {
  SqlStatement find(*db_, "SELECT gamer_id FROM custom_logins WHERE custom_id = ?1");
  find.BindText(id);
  if (!find.Next()) return std::nullopt;
  return find.Int(0);
}

// Takes a new salt each time, so setting the same password again stores a different hash. It only
// updates: the custom_logins row must already exist, or nothing changes.
void LocalBackend::SetPassword(int64_t gamerId, std::string_view password) {
  const std::string salt = RandomHex(kSaltBytes);
  SqlStatement(*db_, "UPDATE custom_logins SET salt = ?2, hash = ?3 WHERE gamer_id = ?1")
      .BindInt(gamerId)
      .BindText(salt)
      .BindText(PasswordHash(password, salt))
      .Run();
}

bool LocalBackend::PasswordMatches(int64_t gamerId, std::string_view password) const {
  SqlStatement find(*db_, "SELECT salt, hash FROM custom_logins WHERE gamer_id = ?1");
  find.BindInt(gamerId);
  // An account without a custom login matches no password, so federated accounts end here.
  if (!find.Next()) return false;
  // The hash cannot be turned back, so the offered password is hashed with the stored salt and the
  // two hashes are compared.
  return SameSecret(PasswordHash(password, find.Text(0)), find.Text(1));
}

BackendReply LocalBackend::CustomSignUp(std::string_view id, std::string_view password,
                                        std::string_view etc) {
  if (auto refused = Refusal()) return *refused;
  if (id.empty()) return Reply("400", "BadParameterException", "bad customId, empty");
  if (password.empty()) return Reply("400", "BadParameterException", "bad customPassword, empty");
  // Both tables are asked because the id is unique in custom_logins and its key is unique in
  // accounts; a clash in either would make an insert fail.
  if (FindCustomAccount(id) || FindAccount(CustomKey(id))) {
    return Reply("409", "DuplicatedParameterException",
                 "Duplicated customId, 중복된 customId 입니다");
  }
  // The account comes first, since its insert generates the gamer_id that the custom_logins row
  // refers to.
  if (auto failed = CreateAccount(CustomKey(id), etc)) return *failed;
  std::optional<int64_t> gamer = FindAccount(CustomKey(id));
  if (!gamer) return Reply("500", "ServerError", "account not created");
  // Makes the row with its salt and hash still unset, because SetPassword can only update an
  // existing one.
  SqlStatement(
      *db_, "INSERT INTO custom_logins (custom_id, gamer_id, salt, hash) VALUES (?1, ?2, '', '')")
      .BindText(id)
      .BindInt(*gamer)
      .Run();
  SetPassword(*gamer, password);
  // Signing up also logs in: this call makes the gamers row, hands out the first token and replies
  // 201.
  return LoginAs(*gamer, true);
}

BackendReply LocalBackend::CustomLogin(std::string_view id, std::string_view password,
                                       std::string_view) {
  if (auto refused = Refusal()) return *refused;
  std::optional<int64_t> gamer = FindCustomAccount(id);
  // An unknown id and a wrong password get the same reply, so the caller cannot tell which ids
  // exist. The order matters too: *gamer is read only when an account was found.
  if (!gamer || !PasswordMatches(*gamer, password)) {
    return Reply("401", "BadUnauthorizedException", "bad customId or customPassword");
  }
  return LoginAs(*gamer, false);
}

BackendReply LocalBackend::SignOut(std::string_view reason) {
  if (auto refused = LoginRefusal()) return *refused;
  // Only marks the account. Its rows stay, which is what allows LoginAs to take the withdrawal
  // back within the grace period.
  SqlStatement(*db_,
               "UPDATE gamers SET withdrawn_at = ?2, withdrawal_reason = ?3 WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .BindInt(UnixNow())
      .BindText(reason)
      .Run();
  // Must follow the update, because it clears gamer_, which the update reads.
  Logout();
  return Reply("204", "", "Success");
}

BackendReply LocalBackend::UpdateFederationEmail(std::string_view federationToken,
                                                 FederationType type) {
  if (auto refused = Refusal()) return *refused;
  if (federationToken.empty()) return Reply("400", "BadParameterException", "bad federationToken");
  // The account is the one named by the token, which need not be the one logged in.
  std::optional<int64_t> gamer = FindAccount(FederationKey(type, federationToken));
  if (!gamer) return Reply("404", "NotFoundException", "federationId not found");
  // The address is the one the games service holds for the identity; the stand-in has none
  // of its own to give, so it notes that the address was taken over.
  SqlStatement(*db_, "UPDATE gamers SET federation_email = 'games-service' WHERE gamer_id = ?1")
      .BindInt(*gamer)
      .Run();
  return Ok();
}

BackendReply LocalBackend::CheckUserInBackend(std::string_view federationToken,
                                              FederationType type) {
  if (auto refused = Refusal()) return *refused;
  if (federationToken.empty()) return Reply("400", "BadParameterException", "bad federationToken");
  // The status code is the answer: 204 says that this identity has no account, and Ok that it has
  // one.
  if (!FindAccount(FederationKey(type, federationToken))) return Reply("204", "", "Success");
  return Ok();
}

BackendReply LocalBackend::ChangeCustomToFederation(std::string_view federationToken,
                                                    FederationType type) {
  if (auto refused = Refusal()) return *refused;
  // Checked here and not through LoginRefusal, so a missing login gives 400 and not the usual 401.
  if (!gamer_) return Reply("400", "UndefinedParameterException", "undefined customLogin");
  if (federationToken.empty()) return Reply("400", "ValidationException", "bad federationToken");
  SqlStatement custom(*db_, "SELECT custom_id FROM custom_logins WHERE gamer_id = ?1");
  custom.BindInt(*gamer_);
  // No custom login left means that the account has already been changed over.
  if (!custom.Next()) {
    return Reply("400", "BadParameterException", "bad customLogin, already federation");
  }
  const std::string key = FederationKey(type, federationToken);
  // federation_key is unique, so taking over a key that another account holds would fail in the
  // update below.
  if (FindAccount(key))
    return Reply("409", "DuplicatedParameterException", "Duplicated federationId");
  // Only the key changes. The gamer_id stays, so the nickname, table rows and tokens stay with the
  // account.
  SqlStatement(*db_, "UPDATE accounts SET federation_key = ?2 WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .BindText(key)
      .Run();
  // From here the id and password no longer log in. The old custom key was replaced above, so the
  // id is free for a new sign-up.
  SqlStatement(*db_, "DELETE FROM custom_logins WHERE gamer_id = ?1").BindInt(*gamer_).Run();
  return Ok();
}

BackendReply LocalBackend::GetUserInfo() {
  if (auto refused = LoginRefusal()) return *refused;
  // The left join keeps federated accounts in the result; they have no custom_logins row, and a
  // plain join would drop them.
  SqlStatement info(
      *db_,
      "SELECT gamers.in_date, gamers.nickname, gamers.email, accounts.federation_key, "
      "custom_logins.custom_id FROM gamers JOIN accounts USING (gamer_id) "
      "LEFT JOIN custom_logins USING (gamer_id) WHERE gamer_id = ?1");
  info.BindInt(*gamer_);
  if (!info.Next()) return Reply("404", "NotFoundException", "gamer not found");
  // Turns an empty column into a JSON null, so an account without a nickname or e-mail sends null
  // and not an empty string.
  auto textOrNull = [&info](int column) -> nlohmann::json {
    std::string text = info.Text(column);
    return text.empty() ? nlohmann::json(nullptr) : nlohmann::json(text);
  };
  // Column 4 is custom_id, filled only for accounts with a custom login.
  const bool custom = !info.Text(4).empty();
  return Ok({{"row",
              {{"gamerId", std::to_string(*gamer_)},
               {"inDate", info.Text(0)},
               {"nickname", textOrNull(1)},
               {"emailForFindPassword", textOrNull(2)},
               {"subscriptionType", custom ? "customSignUp" : "google"},
               {"federationId", custom ? nlohmann::json(nullptr) : nlohmann::json("GPGS")}}}});
}

BackendReply LocalBackend::SetNickname(std::string_view nickname) {
  if (auto refused = LoginRefusal()) return *refused;
  // Must come before the blank test below, since front and back are undefined on an empty view.
  if (nickname.empty()) return Reply("400", "BadParameterException", "bad nickname, empty");
  if (CharacterCount(nickname) > kMaxNicknameCharacters) {
    return Reply("400", "BadParameterException", "bad nickname is too long");
  }
  if (IsBlank(nickname.front()) || IsBlank(nickname.back())) {
    return Reply("400", "BadParameterException",
                 "bad beginning or end of the nickname must not be blank");
  }
  // The account itself is left out, so setting the nickname it already has succeeds and is not
  // reported as a duplicate.
  SqlStatement taken(*db_, "SELECT 1 FROM gamers WHERE nickname = ?1 AND gamer_id != ?2");
  taken.BindText(nickname).BindInt(*gamer_);
  if (taken.Next()) return Reply("409", "DuplicatedParameterException", "Duplicated nickname");
  SqlStatement(*db_, "UPDATE gamers SET nickname = ?2 WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .BindText(nickname)
      .Run();
  return Reply("204", "", "Success");
}

// Shares its rules with UpdateNickname: on an account that already has a nickname it replaces it.
BackendReply LocalBackend::CreateNickname(std::string_view nickname) {
  return SetNickname(nickname);
}

BackendReply LocalBackend::UpdateNickname(std::string_view nickname) {
  return SetNickname(nickname);
}

BackendReply LocalBackend::UpdateCustomEmail(std::string_view email) {
  if (auto refused = LoginRefusal()) return *refused;
  if (!LooksLikeEmail(email)) return Reply("400", "BadParameterException", "bad email");
  // This is the address that ResetPassword later compares with; until it is set, a reset is
  // refused with 404.
  SqlStatement(*db_, "UPDATE gamers SET email = ?2 WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .BindText(email)
      .Run();
  return Reply("204", "", "Success");
}

BackendReply LocalBackend::ResetPassword(std::string_view customId, std::string_view email) {
  // No login is asked for, because a player who needs a reset cannot log in. The id and the
  // enrolled address identify the account instead.
  if (auto refused = Refusal()) return *refused;
  if (!LooksLikeEmail(email)) return Reply("400", "BadParameterException", "bad email");
  std::optional<int64_t> gamer = FindCustomAccount(customId);
  if (!gamer) return Reply("404", "NotFoundException", "gamer not found");
  SqlStatement enrolled(*db_, "SELECT email FROM gamers WHERE gamer_id = ?1 AND email IS NOT NULL");
  enrolled.BindInt(*gamer);
  if (!enrolled.Next()) return Reply("404", "NotFoundException", "not enrolled email");
  // Compared exactly, so a difference in case alone is refused.
  if (enrolled.Text(0) != email) return Reply("400", "BadParameterException", "bad email");
  // The new password goes to the address only (the stand-in's outbox), never into a reply.
  const std::string password = RandomHex(kMailedPasswordBytes);
  // The old password stops working here, before the mail is written.
  SetPassword(*gamer, password);
  SqlStatement(*db_, "INSERT INTO outbox (address, body) VALUES (?1, ?2)")
      .BindText(email)
      .BindText(fmt::format(kResetMail, password))
      .Run();
  return Ok();
}

BackendReply LocalBackend::UpdatePassword(std::string_view oldPassword,
                                          std::string_view newPassword) {
  if (auto refused = LoginRefusal()) return *refused;
  // PasswordMatches is also false for an account without a custom login, so a federated account
  // gets this reply as well.
  if (!PasswordMatches(*gamer_, oldPassword) || newPassword.empty()) {
    return Reply("400", "BadParameterException", "bad password");
  }
  SetPassword(*gamer_, newPassword);
  return Reply("204", "", "Success");
}

BackendReply LocalBackend::PutDeviceToken() {
  if (auto refused = LoginRefusal()) return *refused;
  // Each call stores a new random value in place of the earlier one, so an account has at most one
  // push token.
  SqlStatement(*db_, "UPDATE gamers SET push_token = ?2 WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .BindText(RandomHex(kTokenBytes))
      .Run();
  return Ok();
}

BackendReply LocalBackend::DeleteDeviceToken() {
  if (auto refused = LoginRefusal()) return *refused;
  // Succeeds as well when no push token was set.
  SqlStatement(*db_, "UPDATE gamers SET push_token = NULL WHERE gamer_id = ?1")
      .BindInt(*gamer_)
      .Run();
  return Reply("204", "", "Success");
}
