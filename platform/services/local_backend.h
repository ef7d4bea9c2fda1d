// The local game backend: accounts, login tokens, table rows, notices, events and coupons in
// backend.db in the data folder, so the game's online code runs unchanged without a network.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/backend_client.h"
#include "platform/services/service_queue.h"

class SqliteDb;

// A table the service keeps: public tables are read by everybody, private ones by their owner.
struct BackendTable {
  std::string name;
  bool isPublic = false;
};

// What the service publishes when the stand-in file names nothing else: arrays of flat objects
// (see the stand-in file's keys below).
struct BackendContent {
  nlohmann::json notices = nlohmann::json::array();
  nlohmann::json events = nlohmann::json::array();
  nlohmann::json coupons = nlohmann::json::array();
};

// Test controls and content, read at Initialize from "backend_stand_in.json" in the data folder
// (all keys optional):
//   "failStart": true       the start-up reports failure;
//   "failStatus": "503"     every call fails with this status code;
//   "notice": {...} or "…"  the temporary-notice reply (an object is sent as its JSON text);
//   "notices": [...]        the notice list, each {"title", "content", "postingDate",
//                           "linkUrl", "linkButtonName", "imageKey", "inDate"};
//   "events": [...]         the event list, each {"title", "content", "startDate", "endDate",
//                           "popUpImageKey", "contentImageKey", "inDate"};
//   "coupons": [...]        coupons, each {"code", "uuid", "title", "type": "single" or
//                           "serial", "uses", "expired"}.
// Without a notice the reply is a disabled one; without "notices", "events" or "coupons" the
// service publishes the content it was made with. A row without "inDate" gets a new key.
class LocalBackend : public BackendClient {
 public:
  LocalBackend(std::filesystem::path dataFolder, ServicePoster post,
               std::vector<BackendTable> tables, BackendContent content = {});
  ~LocalBackend() override;

  void Initialize(std::function<void()> onDone) override;
  bool IsInitialized() const override { return initialized_; }

  BackendReply LoginWithTheBackendToken() override;
  BackendReply AuthorizeFederation(std::string_view federationToken, FederationType type,
                                   std::string_view etc) override;
  BackendReply CustomSignUp(std::string_view id, std::string_view password,
                            std::string_view etc) override;
  BackendReply CustomLogin(std::string_view id, std::string_view password,
                           std::string_view etc) override;
  BackendReply SignOut(std::string_view reason) override;
  BackendReply Logout() override;
  BackendReply UpdateFederationEmail(std::string_view federationToken,
                                     FederationType type) override;
  BackendReply CheckUserInBackend(std::string_view federationToken, FederationType type) override;
  BackendReply ChangeCustomToFederation(std::string_view federationToken,
                                        FederationType type) override;
  BackendReply GetUserInfo() override;
  BackendReply CreateNickname(std::string_view nickname) override;
  BackendReply UpdateNickname(std::string_view nickname) override;
  BackendReply UpdateCustomEmail(std::string_view email) override;
  BackendReply ResetPassword(std::string_view customId, std::string_view email) override;
  BackendReply UpdatePassword(std::string_view oldPassword, std::string_view newPassword) override;
  BackendReply PutDeviceToken() override;
  BackendReply DeleteDeviceToken() override;
  BackendReply RefreshTheBackendToken() override;
  BackendReply IsAccessTokenAlive() override;

  BackendReply GetCouponList() override;
  BackendReply UseCoupon(std::string_view code) override;

  BackendReply GetTableList() override;
  BackendReply GetPrivateContents(std::string_view table) override;
  BackendReply GetPublicContents(std::string_view table, int limit,
                                 std::string_view firstKey) override;
  BackendReply GetPublicContentsByGamerIndate(std::string_view table,
                                              std::string_view gamerIndate) override;
  BackendReply Insert(std::string_view table, const BackendParams& params) override;
  BackendReply Update(std::string_view table, std::string_view inDate,
                      const BackendParams& params) override;
  BackendReply Delete(std::string_view table, std::string_view inDate) override;

  BackendReply GetNoticeList() override;
  BackendReply GetNotice(std::string_view inDate) override;
  BackendReply GetEventList() override;
  BackendReply GetEvent(std::string_view inDate) override;
  void GetTempNotice(std::function<void(std::string)> onReply) override;

  // Told where an unreadable backend.db was set aside when Initialize opened the store.
  std::function<void(const std::filesystem::path&)> onSetAside;

  // Test controls (see above): every call fails with `statusCode`, or none when empty.
  void SetFailure(std::optional<std::string> statusCode) { failStatus_ = std::move(statusCode); }
  void SetTableEnabled(std::string_view table, bool enabled);

 private:
  void ReadStandInFile();
  void Publish();
  void PublishRows(const char* table, const nlohmann::json& rows);
  void PublishCoupons(const nlohmann::json& coupons);
  std::optional<BackendReply> Refusal() const;
  std::optional<BackendReply> LoginRefusal() const;
  std::optional<BackendReply> TableRefusal(std::string_view table) const;
  std::optional<BackendReply> PublicTableRefusal(std::string_view table) const;
  const BackendTable* FindTable(std::string_view table) const;
  BackendReply LoginAs(int64_t gamerId, bool created);
  BackendReply InOneCommit(const std::function<BackendReply()>& login);
  std::optional<int64_t> FindAccount(std::string_view federationKey) const;
  std::optional<BackendReply> CreateAccount(std::string_view federationKey, std::string_view etc);
  std::optional<int64_t> FindCustomAccount(std::string_view id) const;
  bool PasswordMatches(int64_t gamerId, std::string_view password) const;
  void SetPassword(int64_t gamerId, std::string_view password);
  BackendReply SetNickname(std::string_view nickname);
  std::string StoredToken() const;
  BackendReply ReadContent(const char* table, std::string_view inDate);
  BackendReply ListContent(const char* table);
  BackendReply ReadRows(std::string_view sql, std::string_view table, std::string_view key);
  std::string NewInDate() const;

  std::filesystem::path dataFolder_;
  ServicePoster post_;
  std::vector<BackendTable> tables_;
  BackendContent content_;
  std::unique_ptr<SqliteDb> db_;
  bool initialized_ = false;
  bool failStart_ = false;
  std::optional<std::string> failStatus_;
  std::optional<std::string> notice_;
  std::optional<int64_t> gamer_;  // the logged-in account
};
