// The game-backend service client: start-up, logins, private table rows and the temporary
// notice. Calls that return a reply block; the others answer through the main-thread queue.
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
};

// Column name and integer value pairs, in the order they are written.
using BackendParams = std::vector<std::pair<std::string, int64_t>>;

enum class FederationType { GooglePlayGames };

class BackendClient {
 public:
  virtual ~BackendClient() = default;

  // Starts the client; `onDone` runs in a later frame, after which IsInitialized tells the result.
  virtual void Initialize(std::function<void()> onDone) = 0;
  virtual bool IsInitialized() const = 0;

  // Logs in with the token the client stored at an earlier login.
  virtual BackendReply LoginWithTheBackendToken() = 0;
  // Logs in (creating the account at the first time) with another service's identity token.
  virtual BackendReply AuthorizeFederation(std::string_view federationToken, FederationType type,
                                           std::string_view etc) = 0;

  // Private tables: the rows of the signed-in player only.
  virtual BackendReply GetPrivateContents(std::string_view table) = 0;
  virtual BackendReply Insert(std::string_view table, const BackendParams& params) = 0;
  virtual BackendReply Update(std::string_view table, std::string_view inDate,
                              const BackendParams& params) = 0;

  // The temporary notice: the reply body text reaches `onReply` in a later frame.
  virtual void GetTempNotice(std::function<void(std::string)> onReply) = 0;
};
