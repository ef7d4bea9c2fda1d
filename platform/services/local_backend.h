// The local game backend: accounts, login tokens and private table rows in backend.db in the
// data folder, so the game's online code runs unchanged without a network.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/backend_client.h"
#include "platform/services/service_queue.h"

class SqliteDb;

// Test controls, read at Initialize from "backend_stand_in.json" in the data folder (all keys
// optional):
//   "failStart": true       the start-up reports failure;
//   "failStatus": "503"     every call fails with this status code;
//   "notice": {...} or "…"  the temporary-notice reply (an object is sent as its JSON text).
// Without a notice the reply is a disabled one.
class LocalBackend : public BackendClient {
 public:
  // `tables`: the private tables the service knows, all enabled at first.
  LocalBackend(std::filesystem::path dataFolder, ServicePoster post,
               std::vector<std::string> tables);
  ~LocalBackend() override;

  void Initialize(std::function<void()> onDone) override;
  bool IsInitialized() const override { return initialized_; }
  BackendReply LoginWithTheBackendToken() override;
  BackendReply AuthorizeFederation(std::string_view federationToken, FederationType type,
                                   std::string_view etc) override;
  BackendReply GetPrivateContents(std::string_view table) override;
  BackendReply Insert(std::string_view table, const BackendParams& params) override;
  BackendReply Update(std::string_view table, std::string_view inDate,
                      const BackendParams& params) override;
  void GetTempNotice(std::function<void(std::string)> onReply) override;

  // Told where an unreadable backend.db was set aside when Initialize opened the store.
  std::function<void(const std::filesystem::path&)> onSetAside;

  // Test controls (see above): every call fails with `statusCode`, or none when empty.
  void SetFailure(std::optional<std::string> statusCode) { failStatus_ = std::move(statusCode); }
  void SetTableEnabled(std::string_view table, bool enabled);

 private:
  void ReadStandInFile();
  std::optional<BackendReply> Refusal() const;
  std::optional<BackendReply> TableRefusal(std::string_view table) const;
  BackendReply LoginAs(int64_t gamerId, bool created);
  std::optional<int64_t> FindAccount(std::string_view federationKey) const;
  std::string NewInDate() const;

  std::filesystem::path dataFolder_;
  ServicePoster post_;
  std::vector<std::string> tables_;
  std::unique_ptr<SqliteDb> db_;
  bool initialized_ = false;
  bool failStart_ = false;
  std::optional<std::string> failStatus_;
  std::optional<std::string> notice_;
  std::optional<int64_t> gamer_;  // the logged-in account
};
