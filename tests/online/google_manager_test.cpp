// The achievement reporter: every report method's id and kind, the new-game report's state dump,
// and reports counted once each by the local games service, as the board then shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "online/google_manager.h"
#include "platform/log.h"
#include "platform/services/games_service.h"
#include "tests/online/log_lines.h"
#include "tests/support/game_driver.h"

namespace {

// Checks the achievement methods first against a recording GamesService that answers at once, then
// inside a running game through its board. The table lists the methods in numeric order with the
// plain UnlockAchievement at index 0, so index n stands for UnlockAchievement_n; IsStep and the
// checks by index rely on that order. A method called on the manager passes an id and an amount to
// `games`, whose callback then leads to the log lines the tests look for. A manager built by hand
// needs `games` set before its first report.
constexpr void (GoogleManager::*kMethods[])() = {
    &GoogleManager::UnlockAchievement,    &GoogleManager::UnlockAchievement_1,
    &GoogleManager::UnlockAchievement_2,  &GoogleManager::UnlockAchievement_3,
    &GoogleManager::UnlockAchievement_4,  &GoogleManager::UnlockAchievement_5,
    &GoogleManager::UnlockAchievement_6,  &GoogleManager::UnlockAchievement_7,
    &GoogleManager::UnlockAchievement_8,  &GoogleManager::UnlockAchievement_9,
    &GoogleManager::UnlockAchievement_10, &GoogleManager::UnlockAchievement_11,
    &GoogleManager::UnlockAchievement_12, &GoogleManager::UnlockAchievement_13,
    &GoogleManager::UnlockAchievement_14, &GoogleManager::UnlockAchievement_15,
    &GoogleManager::UnlockAchievement_16, &GoogleManager::UnlockAchievement_17,
    &GoogleManager::UnlockAchievement_18, &GoogleManager::UnlockAchievement_19,
    &GoogleManager::UnlockAchievement_20, &GoogleManager::UnlockAchievement_21,
    &GoogleManager::UnlockAchievement_22, &GoogleManager::UnlockAchievement_23,
    &GoogleManager::UnlockAchievement_24, &GoogleManager::UnlockAchievement_25,
    &GoogleManager::UnlockAchievement_26, &GoogleManager::UnlockAchievement_27,
    &GoogleManager::UnlockAchievement_28, &GoogleManager::UnlockAchievement_29,
    &GoogleManager::UnlockAchievement_30, &GoogleManager::UnlockAchievement_31,
    &GoogleManager::UnlockAchievement_32, &GoogleManager::UnlockAchievement_33,
    &GoogleManager::UnlockAchievement_34, &GoogleManager::UnlockAchievement_35,
    &GoogleManager::UnlockAchievement_36, &GoogleManager::UnlockAchievement_37,
    &GoogleManager::UnlockAchievement_38, &GoogleManager::UnlockAchievement_39,
    &GoogleManager::UnlockAchievement_40, &GoogleManager::UnlockAchievement_41,
    &GoogleManager::UnlockAchievement_42, &GoogleManager::UnlockAchievement_43,
    &GoogleManager::UnlockAchievement_44, &GoogleManager::UnlockAchievement_45,
    &GoogleManager::UnlockAchievement_46, &GoogleManager::UnlockAchievement_47,
    &GoogleManager::UnlockAchievement_48, &GoogleManager::UnlockAchievement_49,
    &GoogleManager::UnlockAchievement_50, &GoogleManager::UnlockAchievement_51,
    &GoogleManager::UnlockAchievement_52, &GoogleManager::UnlockAchievement_53,
    &GoogleManager::UnlockAchievement_54, &GoogleManager::UnlockAchievement_55,
    &GoogleManager::UnlockAchievement_56, &GoogleManager::UnlockAchievement_57,
    &GoogleManager::UnlockAchievement_58, &GoogleManager::UnlockAchievement_59,
    &GoogleManager::UnlockAchievement_60, &GoogleManager::UnlockAchievement_61,
    &GoogleManager::UnlockAchievement_62};

struct Report {
  std::string kind;  // "unlock" (with its percent) or "step" (with its count)
  std::string id;
  // Holds a percent or a step count, depending on `kind`; the int count is widened to fit.
  double amount;
};

// Answers inside the call, so a test can check the log right after the method returns, without
// running frames. It claims to be signed in throughout, because its Authenticate never calls back.
class RecordingGames : public GamesService {
 public:
  std::vector<Report> reports;
  bool answer = true;
  std::vector<AchievementState> states;

  void InitializeInstance(const GamesServiceConfig&) override {}
  void SetDebugLogEnabled(bool) override {}
  void Activate() override {}
  bool IsAuthenticated() const override { return true; }
  void Authenticate(std::function<void(bool)>) override {}
  std::string GetIdToken() const override { return ""; }
  void SignOut() override {}
  void ReportProgress(std::string_view id, double percent,
                      std::function<void(bool)> onResult) override {
    reports.push_back({"unlock", std::string(id), percent});
    // The callback may be empty, and calling an empty std::function throws.
    if (onResult) onResult(answer);
  }
  void IncrementAchievement(std::string_view id, int steps,
                            std::function<void(bool)> onResult) override {
    reports.push_back({"step", std::string(id), double(steps)});
    if (onResult) onResult(answer);
  }
  void LoadAchievements(std::function<void(std::vector<AchievementState>)> onLoaded) override {
    onLoaded(states);
  }
  void ShowAchievementsUI() override {}
};

// Takes an index into kMethods: 6 to 29 and 41 are the 25 step methods, and the other 38 unlock.
// UnlockAchievement_42 has index 42 and so is an unlock.
bool IsStep(size_t method) { return (method >= 6 && method <= 29) || method == 41; }

TEST(GoogleManager, EveryMethodReportsItsOwnAchievementByItsKind) {
  RecordingGames games;
  GoogleManager manager;
  manager.games = &games;
  for (auto method : kMethods) (manager.*method)();
  // One report per method, in call order, so reports[i] belongs to kMethods[i].
  ASSERT_EQ(games.reports.size(), std::size(kMethods));
  std::set<std::string> ids;
  for (size_t i = 0; i < games.reports.size(); ++i) {
    SCOPED_TRACE(i);
    const Report& r = games.reports[i];
    EXPECT_EQ(r.kind, IsStep(i) ? "step" : "unlock");
    EXPECT_EQ(r.amount, IsStep(i) ? 1 : 100);
    ids.insert(r.id);
  }
  // 63 methods give 62 ids, so exactly one pair shares an id, and the next line names it as 39 and
  // 40. Copying an id into one more method by mistake would lower the count.
  EXPECT_EQ(ids.size(), 62u);
  EXPECT_EQ(games.reports[39].id, games.reports[40].id);
}

TEST(GoogleManager, TheNewGameReportDumpsTheStatesWhateverItsResult) {
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer);
    RecordingGames games;
    games.answer = answer;
    games.states = {{"a", 100, true, "2026-03-02 09:00:00"}, {"b", 50, false, ""}};
    GoogleManager manager;
    manager.games = &games;
    Log::ClearRecent();
    manager.UnlockAchievement();
    EXPECT_TRUE(LogHas(answer ? "보고 성공" : "보고 실패"));
    EXPECT_TRUE(LogHas("Got 2 achievement instances"));
    // One line per state, led by a tab: id, percent, True or False, then the date. The second
    // state has no date, which leaves a space before its newline.
    EXPECT_TRUE(LogHas("My achievements:\n\ta 100 True 2026-03-02 09:00:00\n\tb 50 False \n"));
  }
  RecordingGames none;
  GoogleManager manager;
  manager.games = &none;
  Log::ClearRecent();
  // Called directly, with no report before it; an empty list has its own text instead of a count
  // of 0.
  manager.RoadAchievementsState();
  EXPECT_TRUE(LogHas("No achievements returned"));
}

TEST(GoogleManager, ReportsCountOnceEachAndTheBoardShowsThem) {
  GameDriver d;
  d.RunFrames(5);  // signed in by now
  auto* google = d.Get<GoogleManager>();
  // The second round must leave the unlock as it is but count as a further step.
  for (int twice = 0; twice < 2; ++twice) {
    google->UnlockAchievement_42();
    google->UnlockAchievement_26();
    d.RunFrames(1);
  }
  // The options window's achievements button, as the player reaches it on the main screen.
  d.Find("Canvas/MainWindow")->SetActive(true);
  d.Find("Canvas/MainWindow/OptionWindow")->SetActive(true);
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/AchievementButton"));
  d.RunFrames(1);
  ASSERT_TRUE(d.IsActive("Canvas/AchievementBoard"));
  const std::string rows = "Canvas/AchievementBoard/Panel/List/Content/";
  // UnlockAchievement_42 shows in row 41, while UnlockAchievement_26 shows in row 26. Methods 39
  // and 40 share an id, so a method's number is no sure guide to its row.
  EXPECT_EQ(d.Text(rows + "Row_petal_ach_41/Name"), "작은 도움");
  EXPECT_EQ(d.Text(rows + "Row_petal_ach_41/State"), "달성");
  EXPECT_EQ(d.Text(rows + "Row_petal_ach_26/Name"), "카페 아르바이트");
  EXPECT_EQ(d.Text(rows + "Row_petal_ach_26/State"), "진행 중 20%");  // two of ten steps
  // Never reported here, so it shows what an untouched row says.
  EXPECT_EQ(d.Text(rows + "Row_petal_ach_27/State"), "미달성");
  EXPECT_TRUE(d.Tap("Canvas/AchievementBoard/Panel/CloseButton"));
  EXPECT_FALSE(d.IsActive("Canvas/AchievementBoard"));
}

}  // namespace
