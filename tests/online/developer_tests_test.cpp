// The developer test screen: in a debug build every account and table test handler runs from
// its button against the local backend and logs its texts, without touching the live cloud row
// or writing a password to the log; in a release build neither the screen nor its button exist.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "online/back_end_game_info_test.h"
#include "online/developer_test_view.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "tests/online/log_lines.h"
#include "tests/online/online_wait.h"
#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

// Plays the developer screen through a table of steps that share one game, one account and one
// local database. A step may first fill in fields; then its button is invoked and the freshly
// cleared log must hold the step's text. The order of steps is therefore part of the test: the
// sign-up makes the account that later logins use, and the log-out is what makes the last auto
// login fail. The database is also read directly, to fetch keys and mailed text and to compare the
// live row before and after. NDEBUG decides whether these tests or the one for absent objects are
// compiled.
constexpr const char* kWindow = "Canvas/DeveloperTestWindow";
constexpr const char* kOpenButton = "Canvas/MainWindow/OptionWindow/Panel/DeveloperTestButton";

// Reaches the options window by playing: start a run, tap the tutorial three times, tap the option
// button. The ASSERT ends only this helper, so the calling test carries on after a failure here.
void OpenOptions(GameDriver& d) {
  title_steps::StartNewRun(d, "수국");
  for (int step = 0; step < 3; ++step) d.Tap("Canvas/MainWindow/MainTutorial");
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
}

#ifndef NDEBUG

// Goes into the password fields and developer.json, and each step then searches the log for it. It
// must differ from any text the handlers log themselves, or that search would fail the step.
constexpr const char* kPassword = "꽃잎2026비밀";

// Opens its own read-only connection, so a missing file is not created. No row, a NULL value and a
// failed open or prepare all come back as an empty string; a caller that needs a row must check
// for that.
std::string FirstText(const std::filesystem::path& db, const char* sql) {
  std::string out;
  sqlite3* handle = nullptr;
  sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
  if (sqlite3_step(statement) == SQLITE_ROW) {
    auto text = sqlite3_column_text(statement, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
  }
  // The column text belongs to the statement and was copied into `out` before this. The statement
  // goes before the handle, as sqlite3_close refuses while one is still open.
  sqlite3_finalize(statement);
  sqlite3_close(handle);
  return out;
}

struct Step {
  const char* button;
  const char* logged;
  std::function<void(GameDriver&)> before = nullptr;
};

// Text stays in its field until a later step replaces it: the second OnClickSignUp sets nothing
// and is refused as a duplicate because the first one's id is still there.
void Field(GameDriver& d, const char* name, const std::string& text) {
  d.Get<InputField>(std::string(kWindow) + "/Fields/" + name)->SetText(text);
}

TEST(DeveloperTests, EveryHandlerRunsFromItsButtonAndLogsItsText) {
  GameDriver d;
  OpenOptions(d);
  auto* live = d.Get<BackEndGameInfoTest>();
  const std::string liveRow = FirstText(d.dataFolder() / "backend.db",
                                        "SELECT data FROM rows WHERE table_name = 'CashTable'");
  // FirstText gives an empty string when there is no row, and the comparison at the end would then
  // hold without a live row to compare.
  ASSERT_FALSE(liveRow.empty());
  ASSERT_TRUE(d.Tap(kOpenButton));
  ASSERT_TRUE(d.IsActive(kWindow));
  EXPECT_TRUE(d.Screenshot(Shot("developer-test-screen")));
  // Runs only before the second OnClickLoginDemo, as the first must find no demo account. The
  // doubled braces are literal braces to fmt; the single pair takes the password.
  auto developerFile = [](GameDriver& g) {
    ASSERT_TRUE(Files::WriteAtomic(
        g.dataFolder() / "developer.json",
        fmt::format(R"({{"demoId": "sohee", "demoPassword": "{}"}})", kPassword)));
  };
  const std::vector<Step> steps = {
      {"OnClickSignUp", "회원 가입 완료",
       [](GameDriver& g) {
         Field(g, "Id", "sohee");
         Field(g, "Password", kPassword);
       }},
      {"OnClickSignUp", "중복된 customId 가 존재하는 경우"},
      {"OnClickLogin", "아이디 또는 비밀번호가 틀렸다.",
       [](GameDriver& g) { Field(g, "Password", "틀림"); }},
      {"OnClickLogin", "로그인 완료", [](GameDriver& g) { Field(g, "Password", kPassword); }},
      {"OnClickLoginDemo", "developer.json에 데모 계정(demoId, demoPassword)이 없어요."},
      {"OnClickLoginDemo", "로그인 완료", developerFile},
      {"AutoLogin", "자동 로그인 성공"},
      {"OnClickGetUserInfo", "유저 정보를 불러왔어요."},
      {"OnClickCreateName", "닉네임은 한글, 영어, 숫자로만 만들 수 있습니다.",
       [](GameDriver& g) { Field(g, "Nickname", "소 희"); }},
      {"OnClickCreateName", "닉네임 생성 완료",
       [](GameDriver& g) { Field(g, "Nickname", "소희"); }},
      {"OnClickUpdateName", "닉네임 변경 완료",
       [](GameDriver& g) { Field(g, "Nickname", "꽃집소희"); }},
      {"OnClickUpdateName", "20자 이상의 닉네임인 경우",
       [](GameDriver& g) { Field(g, "Nickname", std::string(21, 'a')); }},
      {"OnClickSaveUserEmail", "이메일 주소 저장 완료 ^_^",
       [](GameDriver& g) { Field(g, "Email", "sohee@petal.kr"); }},
      {"OnClickResetPassword", "잘못된 CustomId를 입력한 경우",
       [](GameDriver& g) { Field(g, "Id", "nobody"); }},
      {"OnClickResetPassword", "비밀번호 변경 이메일 날아갔어요!",
       [](GameDriver& g) { Field(g, "Id", "sohee"); }},
      {"OnClickUpdatePassword", "잘못된 비밀번호를 입력한 경우",
       [](GameDriver& g) { Field(g, "OldPassword", kPassword); }},
      {"OnClickUpdatePassword", "비밀번호 변경 완료!",
       [](GameDriver& g) {
         const std::string mail =
             FirstText(g.dataFolder() / "backend.db", "SELECT body FROM outbox");
         // The mail's last word is the password to use, cut from after the last space. Without a
         // space rfind gives npos, and npos + 1 wraps to 0, so the whole body is used.
         Field(g, "OldPassword", mail.substr(mail.rfind(' ') + 1));
         // Sets the sign-up password again, so the log check after this step covers the new
         // password too.
         Field(g, "NewPassword", kPassword);
       }},
      {"OnClickPushNotice", "푸쉬 On 완료"},
      {"OnClickPushNotice", "푸쉬 Off 완료"},
      {"OnClickRefreshToken", ""},
      {"OnClickIsTokenAlive2", "True"},
      {"OnClickCouponList", "total coupon count: 3"},
      {"OnClickUseCoupon", "coupon has used successfully",
       [](GameDriver& g) {
         g.Get<InputField>("Canvas/MainWindow/CouponPreparePopup/Panel/CouponInput")
             ->SetText("PETALDAYS");
       }},
      {"OnClickUseCoupon", "한 명의 게이머가 단일 쿠폰을 두번 이상 사용 시도한 경우"},
      {"OnClickCheckUserAuthenticate", "가입 중인 계정입니다."},
      {"OnClickUpdateEmail", "이메일 주소 저장 완료"},
      {"OnClickChangeCustomToFederation", "Duplicated federationId, 중복된 federationId 입니다"},
      {"Test_OnClickInsertData_Schedule_Test", "indate : "},
      {"Test_OnClickPrivateContents_Schedule", "데이터가 존재합니다."},
      {"Test_OnClickGameInfoUpdate_Schedule", "수정 완료"},
      {"Test_OnClickPrivateContents_Schedule", "불러온 테이블의 indate = "},
      {"Test_OnClickInsertData_Status", "indate : "},
      {"Test_OnClickGameInfoUpdate_Status", "수정 완료",
       [](GameDriver& g) {
         auto* test = g.Get<BackEndGameInfoTest>();
         PlayerStatuseData week;
         week.Str = 80;
         week.Money = 500000;
         week.GoodFeeling[5] = 7;
         // Two weeks that differ only in Str, 80 and then 81 after the next line, so a swapped or
         // repeated week shows. The read step empties the list first, so what is checked at the
         // end must come from the table.
         test->statusListByWeek = {week, week};
         test->statusListByWeek[1].Str = 81;
       }},
      {"Test_OnClickPrivateContents_Status", "데이터가 존재합니다.",
       [](GameDriver& g) { g.Get<BackEndGameInfoTest>()->statusListByWeek.clear(); }},
      {"OnClickInsertData", "indate : "},
      {"OnClickInsertData", "indate : "},
      {"OnClickPublicContents", "데이터가 존재합니다."},
      {"OnClickPrivateContents", "불러온 테이블의 indate = "},
      {"OnClickPublicContentsNext", "단계별 리스트 가져오기 : firstKey = 20"},
      {"OnClickGetPublicContentsByGamerIndate", "gamerIndate가 존재하지 gamer의 indate인 경우"},
      {"OnClickGetTableList", "private Tables-----------------------------------------"},
      {"OnClickInsertData_Cash", "indate : "},
      {"OnClickGameInfoUpdate", "수정 완료"},
      {"OnClickGetPrivateContents", "cash = 9999"},
      {"OnClickPublicContents_Cash", "요청한 코드와 테이블의 공개여부가 맞지 않습니다."},
      {"OnClickGameInfoDelete", "존재하지 않는 tableName인 경우"},
      {"Test_OnClickPublicContentsh", "데이터가 존재합니다."},
      {"Test_OnClickPrivateContents", "불러온 테이블의 indate = "},
      {"Test_OnClickInsertData", "indate : "},
      {"Test_OnClickGameInfoUpdate", "수정 완료"},
      {"Test_OnClickGameInfoDelete", "삭제 완료",
       [](GameDriver& g) {
         // Deletion needs a row key, so the oldest `custom` row by rowid lends its own.
         g.Get<BackEndGameInfoTest>()->deleteKey =
             FirstText(g.dataFolder() / "backend.db",
                       "SELECT in_date FROM rows WHERE table_name = 'custom' ORDER BY rowid");
       }},
      {"OnClickInsertData_Schedule", "indate : "},
      {"OnClickSignOut", "7일의 유예기간이 존재합니다.",
       [](GameDriver& g) { Field(g, "Reason", "테스트 끝"); }},
      {"OnClickLogOut", "로그아웃되어 token 이 삭제됩니다."},
      {"AutoLogin", "다른 기기로 로그인 하여 refresh_token이 만료된 경우"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    if (step.before) step.before(d);
    // Cleared after the preparation and before the button, so neither `before` nor an earlier step
    // can supply the expected text; several texts, such as "수정 완료", are expected more than once.
    Log::ClearRecent();
    auto* button = d.Get<Button>(std::string(kDeveloperButtonsPath) + step.button);
    ASSERT_NE(button, nullptr);
    button->Invoke();
    if (*step.logged != '\0') {
      EXPECT_TRUE(LogHas(step.logged));
    }
    EXPECT_FALSE(LogHas(kPassword));
  }
  // What the table tests wrote and read back.
  auto* test = d.Get<BackEndGameInfoTest>();
  ASSERT_EQ(test->scheduleListByWeek.size(), 3u);
  EXPECT_EQ(test->scheduleListByWeek[2].weekData[13], "ptj2_hom");
  ASSERT_EQ(test->statusListByWeek.size(), 2u);
  EXPECT_EQ(test->statusListByWeek[1].Str, 81);
  EXPECT_EQ(test->statusListByWeek[0].GoodFeeling[5], 7);
  EXPECT_EQ(test->statusListByWeek[0].Money, 500000);
  // The live cloud row was neither read into nor written, and no push followed the logins.
  EXPECT_EQ(FirstText(d.dataFolder() / "backend.db",
                      "SELECT data FROM rows WHERE table_name = 'CashTable' ORDER BY rowid"),
            liveRow);
  EXPECT_FALSE(live->IsRowLoaded());
  EXPECT_EQ(live->GetPlayerCash(), 0);
  d.Back();
  EXPECT_FALSE(d.IsActive(kWindow));
}

TEST(DeveloperTests, TheSeparatorFollowsTheSynchronousAccountCalls) {
  GameDriver d;
  OpenOptions(d);
  Log::ClearRecent();
  d.Get<Button>(std::string(kDeveloperButtonsPath) + "AutoLogin")->Invoke();
  const auto lines = Log::Recent();
  // size() is unsigned: with fewer than two lines, size() - 2 would wrap to a huge index.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[lines.size() - 2].find("자동 로그인 성공"), std::string::npos);
  EXPECT_NE(lines.back().find("동기 방식============================================= "),
            std::string::npos);
}

#else

TEST(DeveloperTests, AReleaseBuildHasNoTestScreenAndNoButtonForIt) {
  GameDriver d;
  OpenOptions(d);
  // A null from Find means the object does not exist, a stronger demand than being inactive.
  EXPECT_EQ(d.Find(kWindow), nullptr);
  EXPECT_EQ(d.Find(kOpenButton), nullptr);
  EXPECT_EQ(d.Find("Managers/BackEndAuthentication"), nullptr);
  EXPECT_EQ(d.Find("Managers/BackEndGameInfo"), nullptr);
}

#endif

}  // namespace
