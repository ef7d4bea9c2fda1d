// The local backend's accounts, tables and published content: what each operation answers, in
// the service's status codes and messages, and what it keeps across a restart.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <vector>

#include "platform/files.h"
#include "platform/services/local_backend.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr FederationType kGpgs = FederationType::GooglePlayGames;

// gtest builds a new fixture for each test, so accounts and rows never pass from one test to
// another. Inside a test the folder outlives the backend, which is why a second Start on it meets
// what the first one stored.
class BackendOperationsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // The lambda given to the backend pushes here through `this`, so a backend must not outlive its
  // fixture. The tests keep theirs in a local variable.
  std::vector<std::function<void()>> queue;

  // Returns a backend whose start-up work has already run, so a test can call operations at once.
  // CashTable is the private table and custom the public one, as the table list test confirms.
  std::unique_ptr<LocalBackend> Start(BackendContent content = {}) {
    auto backend = std::make_unique<LocalBackend>(
        folder.path(), [this](std::function<void()> work) { queue.push_back(std::move(work)); },
        std::vector<BackendTable>{{"CashTable", false}, {"custom", true}}, std::move(content));
    backend->Initialize([] {});
    // The exchange empties the queue before the loop. Work that posts more work then appends to
    // the member, not to the vector being walked, which could reallocate under the loop. Such
    // later work stays queued.
    for (auto& work : std::exchange(queue, {})) work();
    return backend;
  }

  // Every text of one column of backend.db, as a tool reads it.
  std::vector<std::string> Column(const char* sql) {
    std::vector<std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder.path() / "backend.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      // SQLite gives a null pointer for NULL, which a std::string must not be built from. It
      // becomes an empty string so that the row still counts, and the text is copied because the
      // pointer ends with the next step.
      auto text = sqlite3_column_text(statement, 0);
      out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
  }
};

// One row of a scripted session. `call` is a function so that the request is made when Check
// reaches the row, not while the table is being built; a row may therefore rely on the login or
// change made by the rows above it.
struct Expect {
  const char* what;
  std::function<BackendReply()> call;
  const char* status;
  const char* message;  // "" : any
};

// Runs the rows strictly in order against the same backend. A mismatch does not stop the run, so
// after one failure the later rows may fail merely because the state they build on is missing.
void Check(const std::vector<Expect>& cases) {
  for (const Expect& c : cases) {
    BackendReply reply = c.call();
    EXPECT_EQ(reply.statusCode, c.status) << c.what << ": " << reply.message;
    // Rows with an empty message pin the status alone; the reply may still carry a text.
    if (*c.message != '\0') {
      EXPECT_EQ(reply.message, c.message) << c.what;
    }
  }
}

TEST_F(BackendOperationsTest, CustomAccountsSignUpLogInAndKeepOnlyAHashOfThePassword) {
  // The password rows act on the account that the login row left signed in. After the change the
  // old password must get 401 and the new one 200, which shows that it was replaced and not added.
  auto b = Start();
  Check({
      {"sign-up", [&] { return b->CustomSignUp("sohee", "꽃잎-2026", "Test1"); }, "201", ""},
      {"the same id again", [&] { return b->CustomSignUp("sohee", "x", ""); }, "409",
       "Duplicated customId, 중복된 customId 입니다"},
      {"wrong password", [&] { return b->CustomLogin("sohee", "꽃잎-2025", ""); }, "401", ""},
      {"unknown id", [&] { return b->CustomLogin("nobody", "꽃잎-2026", ""); }, "401", ""},
      {"login", [&] { return b->CustomLogin("sohee", "꽃잎-2026", ""); }, "200", "Success"},
      {"token alive", [&] { return b->IsAccessTokenAlive(); }, "200", "Success"},
      {"wrong old password", [&] { return b->UpdatePassword("nope", "새비번"); }, "400",
       "bad password"},
      {"password change", [&] { return b->UpdatePassword("꽃잎-2026", "새비번"); }, "204", ""},
      {"old password now", [&] { return b->CustomLogin("sohee", "꽃잎-2026", ""); }, "401", ""},
      {"new password", [&] { return b->CustomLogin("sohee", "새비번", ""); }, "200", ""},
  });
  // Joining salt and hash lets one search cover both columns for the password in plain form.
  for (const std::string& text : Column("SELECT salt || hash FROM custom_logins")) {
    EXPECT_EQ(text.find("새비번"), std::string::npos);
  }
  EXPECT_EQ(Column("SELECT hash FROM custom_logins").front().size(), 64u);
}

TEST_F(BackendOperationsTest, APasswordResetMailsANewPasswordToTheEnrolledAddressOnly) {
  auto b = Start();
  // Signing up also logs the player in, so UpdateCustomEmail below has an account to work on. The
  // reset rows then go through the refusals in turn: no enrolled address, an unknown id, an
  // address other than the enrolled one.
  b->CustomSignUp("sohee", "first", "");
  Check({
      {"no address yet", [&] { return b->ResetPassword("sohee", "s@petal.kr"); }, "404",
       "not enrolled email"},
      {"not an address", [&] { return b->UpdateCustomEmail("s at petal"); }, "400", "bad email"},
      {"address", [&] { return b->UpdateCustomEmail("s@petal.kr"); }, "204", ""},
      {"unknown id", [&] { return b->ResetPassword("nobody", "s@petal.kr"); }, "404",
       "gamer not found"},
      {"another address", [&] { return b->ResetPassword("sohee", "x@petal.kr"); }, "400",
       "bad email"},
      {"reset", [&] { return b->ResetPassword("sohee", "s@petal.kr"); }, "200", ""},
  });
  // The mail is a row in the outbox table. Exactly one row means that the three refused resets
  // wrote none.
  const auto mail = Column("SELECT body FROM outbox");
  ASSERT_EQ(mail.size(), 1u);
  // The new password is the last word of the mail, so it is cut after the last space. A change to
  // the mail's wording must keep the password at the very end.
  const std::string password = mail.front().substr(mail.front().rfind(' ') + 1);
  // The reset takes effect at once: the first password stops working although nobody has logged in
  // with the mailed one.
  EXPECT_EQ(b->CustomLogin("sohee", "first", "").statusCode, "401");
  EXPECT_EQ(b->CustomLogin("sohee", password, "").statusCode, "200");
}

TEST_F(BackendOperationsTest, NicknamesAreCheckedUniqueAndShownInTheUserInfo) {
  auto b = Start();
  // Another player takes the name first. The second sign-up moves the session to sohee, so the
  // conflict below is between two accounts and not with the player's own name.
  b->CustomSignUp("other", "pw", "");
  ASSERT_EQ(b->CreateNickname("하늘").statusCode, "204");
  b->CustomSignUp("sohee", "pw", "");
  Check({
      {"taken", [&] { return b->CreateNickname("하늘"); }, "409", ""},
      {"21 characters", [&] { return b->CreateNickname(std::string(21 * 3, 'a').substr(0, 21)); },
       "400", "bad nickname is too long"},
      {"20 Hangul syllables",
       [&] {
         // The limit counts characters, not bytes. Twenty of these syllables are 60 bytes in UTF-8
         // and pass, while the 21 ASCII letters above are only 21 bytes and are refused.
         std::string name;
         for (int i = 0; i < 20; ++i) name += "꽃";
         return b->CreateNickname(name);
       },
       "204", ""},
      {"blank end", [&] { return b->UpdateNickname("소희 "); }, "400",
       "bad beginning or end of the nickname must not be blank"},
      {"change", [&] { return b->UpdateNickname("소희"); }, "204", ""},
  });
  // The user info shows the latest nickname, not the twenty syllables set first, and names the way
  // the account was made.
  BackendReply info = b->GetUserInfo();
  ASSERT_TRUE(info.success);
  EXPECT_EQ(info.json["row"]["nickname"], "소희");
  EXPECT_EQ(info.json["row"]["subscriptionType"], "customSignUp");
}

TEST_F(BackendOperationsTest, FederationAccountsAreCheckedChangedAndKeptApart) {
  auto b = Start();
  // Asking about an identity without an account is not an error: it answers 204, and 200 once the
  // account exists. Callers must tell the two apart by the code, not by success.
  Check({
      {"no account", [&] { return b->CheckUserInBackend("tok-1", kGpgs); }, "204", ""},
      {"change without a login", [&] { return b->ChangeCustomToFederation("tok-1", kGpgs); }, "400",
       ""},
      {"e-mail of nobody", [&] { return b->UpdateFederationEmail("tok-1", kGpgs); }, "404",
       "federationId not found"},
  });
  // tok-2 gets an account of its own here. The custom sign-up after it becomes the current
  // session, so changing that account to tok-2 must meet the conflict.
  b->AuthorizeFederation("tok-2", kGpgs, "");
  b->CustomSignUp("sohee", "pw", "");
  // The order matters: the refused change leaves the account custom, so the change to tok-1 can
  // still succeed. From then on the account is a federation one, so a second change gets 400 and
  // the old id and password get 401.
  Check({
      {"a taken identity", [&] { return b->ChangeCustomToFederation("tok-2", kGpgs); }, "409",
       "Duplicated federationId"},
      {"change", [&] { return b->ChangeCustomToFederation("tok-1", kGpgs); }, "200", ""},
      {"again", [&] { return b->ChangeCustomToFederation("tok-3", kGpgs); }, "400", ""},
      {"the custom login is gone", [&] { return b->CustomLogin("sohee", "pw", ""); }, "401", ""},
      {"has an account", [&] { return b->CheckUserInBackend("tok-1", kGpgs); }, "200", ""},
      {"e-mail", [&] { return b->UpdateFederationEmail("tok-1", kGpgs); }, "200", ""},
  });
  // Both refusals have status 400 in the rows above, so the error code tells them apart: one for a
  // logged-in account that is no longer custom, the other for no login at all. The refused custom
  // login just before did not end the session.
  EXPECT_EQ(b->ChangeCustomToFederation("tok-3", kGpgs).errorCode, "BadParameterException");
  b->Logout();
  EXPECT_EQ(b->ChangeCustomToFederation("tok-3", kGpgs).errorCode, "UndefinedParameterException");
}

TEST_F(BackendOperationsTest, WithdrawalLogoutRefreshAndPushChangeTheSession) {
  auto b = Start();
  b->CustomSignUp("sohee", "pw", "");
  // The stored token works after a refresh, so the refresh must leave a usable one behind. Logout
  // drops it, which is why the player has to log in again before withdrawing; SignOut is the
  // withdrawal and ends the session too.
  Check({
      {"push on", [&] { return b->PutDeviceToken(); }, "200", ""},
      {"push off", [&] { return b->DeleteDeviceToken(); }, "204", ""},
      {"refresh", [&] { return b->RefreshTheBackendToken(); }, "200", ""},
      {"stored token after the refresh", [&] { return b->LoginWithTheBackendToken(); }, "200", ""},
      {"logout", [&] { return b->Logout(); }, "204", ""},
      {"token gone", [&] { return b->LoginWithTheBackendToken(); }, "401", ""},
      {"not alive", [&] { return b->IsAccessTokenAlive(); }, "401", ""},
      {"push needs a login", [&] { return b->PutDeviceToken(); }, "401", ""},
      {"login", [&] { return b->CustomLogin("sohee", "pw", ""); }, "200", ""},
      {"withdrawal", [&] { return b->SignOut("테스트"); }, "204", ""},
      {"logged out by it", [&] { return b->GetUserInfo(); }, "401", ""},
  });
  // A withdrawn account stays in the table with a time and a reason, which is what lets the login
  // below find it again.
  EXPECT_EQ(Column("SELECT withdrawal_reason FROM gamers WHERE withdrawn_at IS NOT NULL").size(),
            1u);
  // A login within the grace period takes the withdrawal back.
  EXPECT_EQ(b->CustomLogin("sohee", "pw", "").statusCode, "200");
  EXPECT_TRUE(Column("SELECT 1 FROM gamers WHERE withdrawn_at IS NOT NULL").empty());
}

TEST_F(BackendOperationsTest, CouponsAreUsedOnceAndTheirUsesOutliveARestart) {
  BackendContent content;
  // PETAL may be used twice over all accounts. S-1 and S-2 are separate codes of one coupon, as
  // they share a uuid.
  content.coupons = nlohmann::json::parse(R"([
    {"code": "PETAL", "uuid": "welcome", "title": "환영", "type": "single", "uses": 2},
    {"code": "S-1", "uuid": "serial", "title": "시리얼", "type": "serial"},
    {"code": "S-2", "uuid": "serial", "title": "시리얼", "type": "serial"},
    {"code": "OLD", "uuid": "old", "title": "지난", "type": "single", "expired": true}])");
  auto b = Start(content);
  b->CustomSignUp("a", "pw", "");
  BackendReply list = b->GetCouponList();
  // Four codes make three rows because the two serial codes are listed once, under their uuid. The
  // rows keep the order of the content, so index 2 is the expired coupon.
  ASSERT_EQ(list.json["rows"].size(), 3u);
  EXPECT_EQ(list.json["rows"][1]["title"]["S"], "시리얼");
  EXPECT_EQ(list.json["rows"][2]["old"]["BOOL"], true);
  // A single coupon is refused the second time for the same player although one of its two uses is
  // left. An expired one answers with the same text as one that is used up.
  Check({
      {"unknown", [&] { return b->UseCoupon("NOPE"); }, "404", ""},
      {"single", [&] { return b->UseCoupon("PETAL"); }, "200", ""},
      {"single twice", [&] { return b->UseCoupon("PETAL"); }, "400", "이미 사용하신 쿠폰입니다."},
      {"expired", [&] { return b->UseCoupon("OLD"); }, "400", "전부 사용 된 쿠폰입니다"},
      {"serial", [&] { return b->UseCoupon("S-1"); }, "200", ""},
  });
  // The same content is passed again, so the uses refused below can only come from the folder. The
  // new backend is built before the assignment destroys the old one, so both are open for a
  // moment.
  b = Start(content);
  // A different player: S-1 stays used for everybody, while PETAL still has 2 - 1 = 1 use, which
  // this player takes.
  b->CustomSignUp("b", "pw", "");
  Check({
      {"a used serial code", [&] { return b->UseCoupon("S-1"); }, "400",
       "이미 사용되었거나 만료된 쿠폰입니다."},
      {"the last single use", [&] { return b->UseCoupon("PETAL"); }, "200", ""},
  });
  // The third player has used nothing, but a and b took both uses.
  b->CustomSignUp("c", "pw", "");
  EXPECT_EQ(b->UseCoupon("PETAL").message, "전부 사용 된 쿠폰입니다");
}

TEST_F(BackendOperationsTest, PublicTablesPageAndReadByPlayerWhilePrivateOnesRefuseThat) {
  auto b = Start();
  b->CustomSignUp("a", "pw", "");
  // The account's own inDate is the key by which other players can read its public rows.
  const std::string ownerKey = b->GetUserInfo().json["row"]["inDate"];
  nlohmann::json equip = {{"weapon", 123}, {"armor", 111}, {"helmet", 1345}};
  std::vector<std::string> keys;
  // The keys are kept in insertion order, the order in which the pages below return the rows.
  for (int score : {1, 2, 3}) {
    keys.push_back(b->Insert("custom", {{"score", score}, {"equipItem", equip}}).inDate);
  }
  b->CustomSignUp("b", "pw", "");
  BackendReply page = b->GetPublicContents("custom", 2, "");
  ASSERT_EQ(page.json["rows"].size(), 2u);
  // Values come wrapped in their type, and numbers are text: the nested object sits under M and
  // 1345 reads as "1345" under N.
  EXPECT_EQ(page.json["rows"][0]["equipItem"]["M"]["helmet"]["N"], "1345");
  // Despite its name, firstKey is the key of the last row on this page. Passed back, it continues
  // after that row: scores 1 and 2 come first, then 3 alone. A last page has no firstKey, which is
  // how a caller knows to stop.
  EXPECT_EQ(page.json["firstKey"]["inDate"]["S"], keys[1]);
  BackendReply rest = b->GetPublicContents("custom", 2, keys[1]);
  ASSERT_EQ(rest.json["rows"].size(), 1u);
  EXPECT_EQ(rest.json["rows"][0]["score"]["N"], "3");
  EXPECT_FALSE(rest.json.contains("firstKey"));
  EXPECT_EQ(b->GetPublicContentsByGamerIndate("custom", ownerKey).json["rows"].size(), 3u);
  // Player b is logged in here, so a row of a can be read but not deleted. A key that matches no
  // row gives 404, not 403.
  Check({
      {"another player's row", [&] { return b->Delete("custom", keys[0]); }, "403", ""},
      {"no such player", [&] { return b->GetPublicContentsByGamerIndate("custom", "x"); }, "404",
       "gamer not found"},
      {"limit", [&] { return b->GetPublicContents("custom", 101, ""); }, "400", "bad limit"},
      {"public read of a private table", [&] { return b->GetPublicContents("CashTable", 1, ""); },
       "400", "bad table, not a public table"},
      {"private read of a public table", [&] { return b->GetPrivateContents("custom"); }, "400",
       "bad table, not a private table"},
      {"delete of nothing", [&] { return b->Delete("custom", "none"); }, "404", "row not found"},
  });
  // Back to the owner, for whom the same delete works. Two rows remain of three, so the refused
  // attempts removed nothing.
  b->CustomLogin("a", "pw", "");
  EXPECT_EQ(b->Delete("custom", keys[0]).statusCode, "204");
  EXPECT_EQ(b->GetPublicContents("custom", 10, "").json["rows"].size(), 2u);
  BackendReply tables = b->GetTableList();
  EXPECT_EQ(tables.json["publicTables"], nlohmann::json({"custom"}));
  EXPECT_EQ(tables.json["privateTables"], nlohmann::json({"CashTable"}));
}

TEST_F(BackendOperationsTest, NoticesAndEventsComeFromTheStandInFileOrTheFirstStartSet) {
  BackendContent content;
  content.notices = nlohmann::json::parse(R"([{"inDate": "n1", "title": "처음"}])");
  content.events = nlohmann::json::parse(R"([{"inDate": "e1", "title": "봄"}])");
  auto b = Start(content);
  b->CustomSignUp("a", "pw", "");
  EXPECT_EQ(b->GetNoticeList().json["rows"][0]["title"]["S"], "처음");
  EXPECT_EQ(b->GetNotice("n1").json["row"]["title"]["S"], "처음");
  EXPECT_EQ(b->GetNotice("n2").statusCode, "404");
  EXPECT_EQ(b->GetEvent("e1").json["row"]["inDate"]["S"], "e1");

  // These notices have no inDate and the event list is present but empty; the next start has to
  // cope with both.
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "backend_stand_in.json",
                                 R"({"notices": [{"title": "하나"}, {"title": "둘"}],
                                     "events": []})"));
  b = Start(content);
  b->CustomLogin("a", "pw", "");
  BackendReply notices = b->GetNoticeList();
  ASSERT_EQ(notices.json["rows"].size(), 2u);
  EXPECT_EQ(notices.json["rows"][1]["title"]["S"], "둘");
  // A notice written without a key is given one, so that it can still be asked for by GetNotice.
  EXPECT_FALSE(notices.json["rows"][0]["inDate"]["S"].get<std::string>().empty());
  // An empty list in the file counts as a choice: the e1 event of the content does not come back.
  EXPECT_TRUE(b->GetEventList().json["rows"].empty());
}

// Texts from outside are only ever bound values: a quote or a statement in them is just text.
TEST_F(BackendOperationsTest, InputThatLooksLikeSqlIsStoredAsText) {
  auto b = Start();
  const std::string id = "x'); DROP TABLE accounts; --";
  ASSERT_EQ(b->CustomSignUp(id, "' OR '1'='1", "").statusCode, "201");
  // The quoted condition is compared as a password and simply differs from the stored one; only
  // the exact text on the next line logs in.
  EXPECT_EQ(b->CustomLogin(id, "anything' OR '1'='1", "").statusCode, "401");
  EXPECT_EQ(b->CustomLogin(id, "' OR '1'='1", "").statusCode, "200");
  // A table name is matched whole, so a known name with more text after it is an unknown table.
  EXPECT_EQ(b->GetPrivateContents("CashTable' OR '1'='1").statusCode, "404");
  // The id comes back character for character, quotes included.
  EXPECT_EQ(Column("SELECT custom_id FROM custom_logins"), std::vector<std::string>{id});
}

}  // namespace
