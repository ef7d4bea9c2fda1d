// The game-backend service client: start-up, accounts, private and public table rows, notices,
// events, coupons and the temporary notice. Calls that return a reply block; the others answer
// through the main-thread queue.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// A reply of the service in the shape the game reads it.
struct BackendReply {
  bool success = false;    // status 200, 201, 204 or 208
  std::string statusCode;  // "200", "404", ...
  std::string errorCode;   // a short machine-readable reason, e.g. "NotFoundException"
  std::string message;     // "Success" when the call worked
  std::string body;        // the body as text, "" when there is none
  nlohmann::json json;     // the body parsed; null when there is none
  std::string inDate;      // an insert's new row key

  // The whole reply as one line of text (status, error code, message and body).
  std::string ToString() const;
};

// Column name and value pairs, in the order they are written. A value is an integer, a text, a
// boolean or a map of further values.
using BackendParams = std::vector<std::pair<std::string, nlohmann::json>>;

enum class FederationType { GooglePlayGames };

class BackendClient {
 public:
  virtual ~BackendClient() = default;

  // Starts the client; `onDone` runs in a later frame, after which IsInitialized tells the result.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;

  // Accounts. Every login stores a token for LoginWithTheBackendToken.
  virtual BackendReply LoginWithTheBackendToken() = 0;
  // Logs in (creating the account at the first time) with another service's identity token.
  virtual BackendReply AuthorizeFederation(std::string_view federationToken, FederationType type,
                                           std::string_view etc) = 0;
  virtual BackendReply CustomSignUp(std::string_view id, std::string_view password,
                                    std::string_view etc) = 0;
  virtual BackendReply CustomLogin(std::string_view id, std::string_view password,
                                   std::string_view etc) = 0;
  // Withdraws the account (revoked by a login within the grace period) and logs out.
  virtual BackendReply SignOut(std::string_view reason) = 0;
  // Drops the stored token.
  virtual BackendReply Logout() = 0;
  virtual BackendReply UpdateFederationEmail(std::string_view federationToken,
                                             FederationType type) = 0;
  // 200 when the identity has an account, 204 when it has none.
  virtual BackendReply CheckUserInBackend(std::string_view federationToken,
                                          FederationType type) = 0;
  virtual BackendReply ChangeCustomToFederation(std::string_view federationToken,
                                                FederationType type) = 0;
  // The signed-in player's account record under "row".
  virtual BackendReply GetUserInfo() = 0;
  virtual BackendReply CreateNickname(std::string_view nickname) = 0;
  virtual BackendReply UpdateNickname(std::string_view nickname) = 0;
  // The address password resets are mailed to.
  virtual BackendReply UpdateCustomEmail(std::string_view email) = 0;
  virtual BackendReply ResetPassword(std::string_view customId, std::string_view email) = 0;
  virtual BackendReply UpdatePassword(std::string_view oldPassword,
                                      std::string_view newPassword) = 0;
  // Push notification: this device's token registered or removed.
  virtual BackendReply PutDeviceToken() = 0;
  virtual BackendReply DeleteDeviceToken() = 0;
  virtual BackendReply RefreshTheBackendToken() = 0;
  // Message "Success" while the access token is valid.
  virtual BackendReply IsAccessTokenAlive() = 0;

  // Coupons: their list under "rows", and a use by code (the service grants nothing itself).
  virtual BackendReply GetCouponList() = 0;
  virtual BackendReply UseCoupon(std::string_view code) = 0;

  // Tables. Private tables hold the signed-in player's rows only; public ones everybody's.
  virtual BackendReply GetTableList() = 0;
  virtual BackendReply GetPrivateContents(std::string_view table) = 0;
  // Up to `limit` rows of a public table after the row key `firstKey` ("": from the first); the
  // body's "firstKey" names the key to go on from when more rows follow.
  virtual BackendReply GetPublicContents(std::string_view table, int limit,
                                         std::string_view firstKey) = 0;
  // The public rows of one player, named by the player's key (the account's "inDate").
  virtual BackendReply GetPublicContentsByGamerIndate(std::string_view table,
                                                      std::string_view gamerIndate) = 0;
  virtual BackendReply Insert(std::string_view table, const BackendParams& params) = 0;
  virtual BackendReply Update(std::string_view table, std::string_view inDate,
                              const BackendParams& params) = 0;
  virtual BackendReply Delete(std::string_view table, std::string_view inDate) = 0;

  // Notices and events: their lists under "rows", one by its key under "row".
  virtual BackendReply GetNoticeList() = 0;
  virtual BackendReply GetNotice(std::string_view inDate) = 0;
  virtual BackendReply GetEventList() = 0;
  virtual BackendReply GetEvent(std::string_view inDate) = 0;

  // The temporary notice: the reply body text reaches `onReply` in a later frame.
  virtual void GetTempNotice(std::function<void(std::string)> onReply) = 0;
};
