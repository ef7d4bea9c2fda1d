// The local backend: replies in the service's shape, logins and private rows per account,
// refusals by status code, callbacks only in a later frame, and the test controls.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/services/local_backend.h"
#include "tests/support/temp_folder.h"

namespace {

class LocalBackendTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::vector<std::function<void()>> queue;

  std::unique_ptr<LocalBackend> Start() {
    auto backend = std::make_unique<LocalBackend>(
        folder.path(), [this](std::function<void()> work) { queue.push_back(std::move(work)); },
        std::vector<BackendTable>{{"CashTable", false}});
    backend->Initialize([] {});
    RunQueue();
    return backend;
  }
  // The queue is moved out before it runs, so work posted by a callback waits for the next call,
  // as it would for the next frame. The clear is needed because a moved-from vector has no
  // guaranteed content.
  void RunQueue() {
    auto work = std::move(queue);
    queue.clear();
    for (auto& w : work) w();
  }
};

TEST_F(LocalBackendTest, AFederationLoginIsRememberedForTheStoredTokenLogin) {
  {
    // The inner scope destroys this backend before the next one starts, so the login and the row
    // can only come back from the folder.
    auto backend = Start();
    EXPECT_EQ(backend->LoginWithTheBackendToken().statusCode, "401");
    // 201 means that the account was made by this call; the same identity gets 200 at the end of
    // the test.
    BackendReply created =
        backend->AuthorizeFederation("player-1", FederationType::GooglePlayGames, "etc");
    EXPECT_TRUE(created.success);
    EXPECT_EQ(created.statusCode, "201");
    EXPECT_TRUE(backend->Insert("CashTable", {{"Cash", 7}}).success);
  }
  auto backend = Start();
  BackendReply login = backend->LoginWithTheBackendToken();
  EXPECT_TRUE(login.success);
  EXPECT_EQ(login.message, "Success");
  BackendReply read = backend->GetPrivateContents("CashTable");
  ASSERT_TRUE(read.success);
  ASSERT_EQ(read.json["rows"].size(), 1u);
  // The nested braces make a JSON object, {"N": "7"}: the number inserted as 7 is read back as
  // text under its type.
  EXPECT_EQ(read.json["rows"][0]["Cash"], nlohmann::json({{"N", "7"}}));
  // The body is the text form of the same reply, so callers may parse either one.
  EXPECT_EQ(nlohmann::json::parse(read.body), read.json);
  // The same identity logs in to the same account again.
  EXPECT_EQ(
      backend->AuthorizeFederation("player-1", FederationType::GooglePlayGames, "").statusCode,
      "200");
}

TEST_F(LocalBackendTest, RowsArePrivateAndUpdatedByTheirKey) {
  auto backend = Start();
  backend->AuthorizeFederation("a", FederationType::GooglePlayGames, "");
  BackendReply first = backend->Insert("CashTable", {{"Cash", 1}, {"Hint", 2}});
  BackendReply second = backend->Insert("CashTable", {{"Cash", 3}, {"Hint", 4}});
  ASSERT_TRUE(first.success && second.success);
  // inDate is the row's key. Two inserts in quick succession must still get different ones, or an
  // update could not tell the rows apart.
  EXPECT_NE(first.inDate, second.inDate);
  EXPECT_EQ(backend->Update("CashTable", second.inDate, {{"Cash", 30}}).statusCode, "204");

  auto rows = backend->GetPrivateContents("CashTable").json["rows"];
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]["inDate"]["S"], second.inDate);
  EXPECT_EQ(rows[1]["Cash"]["N"], "30");
  EXPECT_EQ(rows[1]["Hint"]["N"], "4");  // columns the update does not name stay

  // The second login switches the session. Player b sees an empty list and not an error, and
  // knowing the key of a's row gives 403, which differs from the 404 for a row that does not
  // exist.
  backend->AuthorizeFederation("b", FederationType::GooglePlayGames, "");
  EXPECT_TRUE(backend->GetPrivateContents("CashTable").json["rows"].empty());
  EXPECT_EQ(backend->Update("CashTable", second.inDate, {{"Cash", 0}}).statusCode, "403");
}

TEST_F(LocalBackendTest, RefusalsCarryTheServiceStatusCodes) {
  auto backend = Start();
  EXPECT_EQ(backend->GetPrivateContents("CashTable").statusCode, "401");  // nobody logged in
  backend->AuthorizeFederation("a", FederationType::GooglePlayGames, "");
  struct Case {
    std::function<BackendReply()> call;
    const char* status;
    const char* message;
  };
  // The cases share one backend and run in order. The two that change its state come last, and the
  // failure case asks for a login because the table is still disabled by then.
  const Case cases[] = {
      {[&] { return backend->GetPrivateContents("NoSuchTable"); }, "404", "table not found"},
      {[&] {
         return backend->Update("CashTable", "", {{"Cash", 1}});
       },
       "404", "row not found"},
      {[&] {
         // The backend gives out inDate itself as the row's key, so a caller may not insert a
         // column of that name.
         return backend->Insert("CashTable", {{"inDate", 1}});
       },
       "405", "reserved column"},
      {[&] { return backend->AuthorizeFederation("", FederationType::GooglePlayGames, ""); }, "400",
       "bad federationToken, empty"},
      {[&] {
         backend->SetTableEnabled("CashTable", false);
         return backend->GetPrivateContents("CashTable");
       },
       "412", "table disabled"},
      {[&] {
         backend->SetFailure("500");
         return backend->LoginWithTheBackendToken();
       },
       "500", "local backend told to fail with 500"},
  };
  for (const Case& c : cases) {
    BackendReply reply = c.call();
    EXPECT_FALSE(reply.success) << c.status;
    EXPECT_EQ(reply.statusCode, c.status);
    EXPECT_EQ(reply.message, c.message);
  }
}

TEST_F(LocalBackendTest, CallbacksRunOnlyWhenTheQueueRuns) {
  // Built by hand because Start would run the queue, and the test has to see the moment before
  // that.
  auto backend = std::make_unique<LocalBackend>(
      folder.path(), [this](std::function<void()> work) { queue.push_back(std::move(work)); },
      std::vector<BackendTable>{});
  bool started = false;
  backend->Initialize([&] { started = true; });
  EXPECT_FALSE(started);
  RunQueue();
  EXPECT_TRUE(started);
  EXPECT_TRUE(backend->IsInitialized());

  // The starting text tells a callback that has not run from one that answered with an empty
  // string.
  std::string notice = "unset";
  backend->GetTempNotice([&](std::string reply) { notice = std::move(reply); });
  EXPECT_EQ(notice, "unset");
  RunQueue();
  EXPECT_EQ(nlohmann::json::parse(notice), nlohmann::json({{"isUse", false}, {"contents", ""}}));
}

TEST_F(LocalBackendTest, TheStandInFileSetsNoticeStartUpAndFailures) {
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "backend_stand_in.json",
                                 R"({"notice": {"isUse": true, "contents": "점검"}})"));
  auto backend = Start();
  std::string notice;
  backend->GetTempNotice([&](std::string reply) { notice = std::move(reply); });
  RunQueue();
  EXPECT_EQ(nlohmann::json::parse(notice)["contents"], "점검");

  // The file is read again by each new backend, so rewriting it and calling Start is enough to
  // switch the behaviour.
  ASSERT_TRUE(
      Files::WriteAtomic(folder.path() / "backend_stand_in.json", R"({"failStart": true})"));
  // A start told to fail still runs its queued work without throwing; IsInitialized is where it
  // shows.
  EXPECT_FALSE(Start()->IsInitialized());
  ASSERT_TRUE(
      Files::WriteAtomic(folder.path() / "backend_stand_in.json", R"({"failStatus": "503"})"));
  EXPECT_EQ(Start()->LoginWithTheBackendToken().statusCode, "503");
}

// The game restricts the modes of new files before it opens anything in the data folder.
TEST_F(LocalBackendTest, TheDatabaseIsReadableByItsOwnerOnly) {
  // This has to come before Start, since the restriction applies to files as they are created and
  // would not change an existing database.
  RestrictNewFilesToOwner();
  Start();
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "backend.db"));
  auto perms = std::filesystem::status(folder.path() / "backend.db").permissions();
  using std::filesystem::perms;
  // The mask keeps the group and other bits; none of the six may be set, while the owner's bits
  // are left unchecked.
  EXPECT_EQ(perms & (perms::group_all | perms::others_all), perms::none);
}

}  // namespace
