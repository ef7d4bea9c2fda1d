// The online start-up as the player meets it: the cloud row across restarts, a failing backend,
// the temporary notice and its quit button.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "online/back_end_game_info_test.h"
#include "platform/files.h"
#include "platform/log.h"
#include "state/data_controller.h"
#include "tests/online/log_lines.h"
#include "tests/support/game_driver.h"

namespace {

constexpr int kStartFrames = 5;

// One text column of backend.db, read as a tool would (the game holds its own connection).
std::vector<std::string> Query(const std::filesystem::path& db, const char* sql) {
  // Failure to open or prepare gives an empty list, the same as a query without rows. Callers that
  // need a value must assert that the list isn't empty before using front().
  std::vector<std::string> out;
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL column yields a null pointer, which std::string can't be built from, so it
        // becomes "". The text is copied at once because SQLite's pointer is good only until the
        // next step.
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
    // Finalizing a null statement does nothing, so this also covers a failed prepare. The close
    // below runs even after a failed open, since SQLite can hand back a handle then too.
    sqlite3_finalize(statement);
  }
  sqlite3_close(handle);
  return out;
}

// The size matters as much as the text: one entry after several saves shows that they updated the
// row instead of adding new ones.
std::vector<std::string> CashRows(const GameDriver& d) {
  return Query(d.dataFolder() / "backend.db",
               "SELECT data FROM rows WHERE table_name = 'CashTable' ORDER BY rowid");
}

DriverOptions WithFile(std::string name, std::string content) {
  DriverOptions options;
  options.files.emplace_back(std::move(name), std::move(content));
  return options;
}

TEST(OnlineStartup, PremiumCurrencyComesBackFromTheCloudRowAfterARestart) {
  // Both ways of ending the game must keep the values; they differ only in whether the next start
  // signs in again.
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    GameDriver d;
    d.RunFrames(kStartFrames);
    auto* info = d.Get<BackEndGameInfoTest>();
    ASSERT_TRUE(info->IsRowLoaded());
    EXPECT_EQ(CashRows(d),
              (std::vector<std::string>{R"({"Cash":0,"Hint":0,"RoomExtend":0,"Timeleap":0})"}));

    d.Get<DataController>()->ClearDataControllerData();
    ASSERT_TRUE(d.Get<DataController>()->SetCash(1234));
    ASSERT_TRUE(d.Get<DataController>()->SetHint(3));
    // The first start may have logged a sign-in too, so it is cleared to let the check below speak
    // for the second start alone.
    Log::ClearRecent();
    killed ? d.Kill() : d.Restart();
    // The stored-token login loads the row on the first frame, before the player can tap.
    d.RunFrames(1);
    // Fetched again instead of reusing the pointer from before the restart, which belonged to the
    // earlier run.
    info = d.Get<BackEndGameInfoTest>();
    EXPECT_TRUE(info->IsRowLoaded());
    // A killed game never signed out: no second sign-in and no federation login then.
    d.RunFrames(kStartFrames);
    // After a quit the line must be there, after a kill it must be missing, so the expected value
    // is the opposite of killed.
    EXPECT_EQ(LogHas("GPGS 토큰으로 뒤끝서버 로그인 성공"), !killed);
    EXPECT_EQ(info->GetPlayerCash(), 1234);
    EXPECT_EQ(info->GetPlayerHint(), 3);
    EXPECT_EQ(CashRows(d).size(), 1u);
  }
}

// Covers the fallback: the stored token is tried first and refused with 401, then the games
// service login succeeds and the row saved before the kill is loaded, all in one frame.
TEST(OnlineStartup, AnExpiredTokenWhileStillSignedInLogsInThroughTheGamesService) {
  GameDriver d;
  d.RunFrames(kStartFrames);
  d.Get<DataController>()->ClearDataControllerData();
  ASSERT_TRUE(d.Get<DataController>()->SetCash(77));
  // A killed process never signed out of the games service; the backend forgets the token.
  d.Kill();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((d.dataFolder() / "backend.db").c_str(), &db), SQLITE_OK);
  // Only the backend's side is wiped. The game still holds its token and offers it, which is what
  // brings the 401.
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM tokens", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  Log::ClearRecent();
  d.RunFrames(1);
  EXPECT_TRUE(LogHas("저장된 토큰으로 로그인하지 못했습니다 (401)"));
  EXPECT_TRUE(LogHas("GPGS 토큰으로 뒤끝서버 로그인 성공"));
  EXPECT_EQ(d.Get<BackEndGameInfoTest>()->GetPlayerCash(), 77);
}

TEST(OnlineStartup, APushBeforeTheRowHasLoadedChangesNothing) {
  // No stored token and a failing sign-in: the row never loads in this start.
  GameDriver d(WithFile("games_stand_in.json", R"({"signInFails": true})"));
  d.RunFrames(kStartFrames);
  EXPECT_TRUE(LogHas("구글 로그인 실패"));
  Log::ClearRecent();
  d.Get<DataController>()->ClearDataControllerData();
  // The button shows the loading text and not 0, so the player can't take an unloaded balance for
  // an empty one.
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Text"), DataController::kPaidValuesLoading);
  EXPECT_FALSE(d.Get<DataController>()->SetCash(500));
  auto* info = d.Get<BackEndGameInfoTest>();
  EXPECT_FALSE(info->IsRowLoaded());
  EXPECT_EQ(info->GetPlayerCash(), 0);
  EXPECT_EQ(d.Get<DataController>()->GetCash(), 0);
  // The refused change must not create a row either; otherwise a zero or 500 could later pass for
  // the player's stored balance.
  EXPECT_TRUE(CashRows(d).empty());
  EXPECT_TRUE(LogHas("클라우드 행을 불러오기 전이라 Cash 변경을 받지 않습니다"));
  // The mirror refuses on its own as well.
  info->SetPlayerCash(500);
  EXPECT_TRUE(LogHas("클라우드 행을 아직 불러오지 않아 저장하지 않습니다."));
  EXPECT_TRUE(CashRows(d).empty());
}

TEST(OnlineStartup, AFailingBackendLeavesTheGameRunningAndLogsWithoutSecrets) {
  GameDriver first;
  first.RunFrames(kStartFrames);
  // Read before the failing start, because these are the exact strings searched for in the log
  // afterwards.
  const auto tokens = Query(first.dataFolder() / "backend.db", "SELECT token FROM tokens");
  ASSERT_FALSE(tokens.empty());
  const auto player = Query(first.dataFolder() / "games_service.db",
                            "SELECT value FROM player WHERE key = 'player_id'");
  ASSERT_EQ(player.size(), 1u);

  DriverOptions options;
  // Sharing the first game's folder gives the second one a stored token, so both the token login
  // and the games service login are attempted and fail.
  options.dataFolder = first.dataFolder();
  options.files.emplace_back("backend_stand_in.json", R"({"failStatus": "503"})");
  Log::ClearRecent();
  GameDriver d(options);
  d.RunFrames(kStartFrames);
  // The result is ignored on purpose: what counts is that a change during the outage neither quits
  // the game nor leaks anything.
  d.Get<DataController>()->SetCash(10);
  d.RunFrames(kStartFrames);
  EXPECT_FALSE(d.session().quitRequested());
  EXPECT_TRUE(LogHas("저장된 토큰으로 로그인하지 못했습니다 (503)"));
  EXPECT_TRUE(LogHas("서버 공통 에러 발생: local backend told to fail with 503"));
  EXPECT_TRUE(LogHas("GPGS 토큰으로 뒤끝서버 로그인 실패"));

  auto debugLog = Files::ReadAll(d.dataFolder() / "debug.log");
  ASSERT_TRUE(debugLog.has_value());
  for (const std::string& secret : {tokens.front(), player.front()}) {
    // An empty secret would be found at position 0 and fail the check, so it can't pass by
    // accident.
    EXPECT_EQ(debugLog->find(secret), std::string::npos);
    for (const std::string& line : Log::Recent()) EXPECT_EQ(line.find(secret), line.npos);
  }
}

TEST(OnlineStartup, AnEnabledNoticeShowsAtStartUpAndItsButtonQuits) {
  GameDriver d(WithFile("backend_stand_in.json",
                        R"({"notice": {"isUse": true, "contents": "서버 점검 중입니다."}})"));
  // The popup is closed until start-up frames have run, which shows that the reply opens it and
  // not the scene's initial state.
  EXPECT_FALSE(d.IsActive("Canvas/TmpNoticePop"));
  d.RunFrames(kStartFrames);
  ASSERT_TRUE(d.IsActive("Canvas/TmpNoticePop"));
  EXPECT_EQ(d.Text("Canvas/TmpNoticePop/content/Text"), "서버 점검 중입니다.");
  // The back key must neither close the notice nor quit the game; the button is the way out tested
  // here.
  d.Back();
  d.RunFrames(kStartFrames);
  EXPECT_TRUE(d.IsActive("Canvas/TmpNoticePop"));
  EXPECT_FALSE(d.session().quitRequested());
  EXPECT_TRUE(d.Tap("Canvas/TmpNoticePop/Button"));
  EXPECT_TRUE(d.session().quitRequested());
}

TEST(OnlineStartup, NoticeRepliesThatShowNothing) {
  struct Case {
    const char* reply;
    const char* log;
  };
  // Only a well-formed but disabled notice gets the first message. Missing contents, isUse given
  // as the string "true", and text that isn't JSON all count as no notice registered.
  const Case cases[] = {
      {R"({"isUse": false, "contents": "숨은 공지"})", "공개 상태인 임시 공지가 없습니다."},
      {R"({"isUse": false})", "등록된 임시 공지가 없습니다."},
      {R"({"isUse": true})", "등록된 임시 공지가 없습니다."},
      {R"({"isUse": "true", "contents": "공지"})", "등록된 임시 공지가 없습니다."},
      {"점검 중", "등록된 임시 공지가 없습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    Log::ClearRecent();
    // The reply is stored as a JSON string, not as an object, so that even the malformed case fits
    // in a valid settings file. The nested braces make an object with the one key "notice".
    nlohmann::json file = {{"notice", std::string(c.reply)}};
    GameDriver d(WithFile("backend_stand_in.json", file.dump()));
    d.RunFrames(kStartFrames);
    EXPECT_FALSE(d.IsActive("Canvas/TmpNoticePop"));
    EXPECT_TRUE(LogHas(c.log));
  }
}

TEST(OnlineStartup, AFailedClientStartUpAsksForNoNotice) {
  // The notice is enabled and complete, so its absence can only come from the failed start.
  GameDriver d(WithFile("backend_stand_in.json",
                        R"({"failStart": true, "notice": {"isUse": true, "contents": "공지"}})"));
  Log::ClearRecent();
  d.RunFrames(kStartFrames);
  EXPECT_TRUE(LogHas("초기화 실패"));
  EXPECT_FALSE(d.IsActive("Canvas/TmpNoticePop"));
  // Both messages for an empty result contain these words, so their absence shows that the notice
  // step didn't even get as far as reporting nothing.
  EXPECT_FALSE(LogHas("임시 공지"));
}

}  // namespace
