// The local games service: sign-in and identity token, unlocks and steps counted once each, a
// complete achievement left alone, and answers only through the queue.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services/local_games_service.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono;

// Answers are queued as in the game, so a test sees a result only after RunQueue. The folder
// outlives each service made on it, which lets a second one show what was remembered.
class LocalGamesServiceTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Clock clock;
  std::vector<std::function<void()>> queue;

  // A fixed local time makes the reported dates exact: an unlock now must read 2026-03-02
  // 09:00:00.
  void SetUp() override { clock.SetFake(local_days{2026y / 3 / 2} + 9h); }

  // One achievement of each kind: "unlock" has no steps and is completed by a report, while
  // "steps" needs three increments.
  std::unique_ptr<LocalGamesService> Make() {
    return std::make_unique<LocalGamesService>(
        folder.path(), [this](std::function<void()> work) { queue.push_back(std::move(work)); },
        clock, std::vector<AchievementDefinition>{{"unlock", 0}, {"steps", 3}});
  }
  // Goes through the sign-in in the order a caller would, then runs the queue so that the service
  // is signed in when it is returned.
  std::unique_ptr<LocalGamesService> SignedIn() {
    auto games = Make();
    games->InitializeInstance({.requestIdToken = true});
    games->Activate();
    games->Authenticate(nullptr);
    RunQueue();
    return games;
  }
  void RunQueue() {
    auto work = std::move(queue);
    queue.clear();
    for (auto& w : work) w();
  }
  // The callback writes to a local by reference, which is valid because the queue runs before the
  // return. Other pending work runs here too.
  std::vector<AchievementState> States(GamesService& games) {
    std::vector<AchievementState> states;
    games.LoadAchievements([&](std::vector<AchievementState> s) { states = std::move(s); });
    RunQueue();
    return states;
  }
};

TEST_F(LocalGamesServiceTest, SignInGivesAStableIdentityTokenAndIsRemembered) {
  std::string token;
  {
    auto games = Make();
    EXPECT_FALSE(games->IsAuthenticated());
    games->InitializeInstance({.requestIdToken = true});
    // An optional separates "not answered yet" from an answer of false.
    std::optional<bool> result;
    games->Authenticate([&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value());
    RunQueue();
    EXPECT_EQ(result, true);
    token = games->GetIdToken();
    EXPECT_FALSE(token.empty());
  }
  // A second service on the same folder is signed in without calling Authenticate and has the same
  // token, so the identity does not change between runs.
  auto games = Make();
  games->InitializeInstance({.requestIdToken = true});
  EXPECT_TRUE(games->IsAuthenticated());
  EXPECT_EQ(games->GetIdToken(), token);
  games->SignOut();
  EXPECT_FALSE(games->IsAuthenticated());
  EXPECT_EQ(games->GetIdToken(), "");
}

TEST_F(LocalGamesServiceTest, ASignInConfiguredToFailAnswersFalse) {
  // A failed sign-in must still call back, with false; a caller waiting for the answer would
  // otherwise hang.
  ASSERT_TRUE(
      Files::WriteAtomic(folder.path() / "games_stand_in.json", R"({"signInFails": true})"));
  auto games = Make();
  games->InitializeInstance({});
  std::optional<bool> result;
  games->Authenticate([&](bool ok) { result = ok; });
  RunQueue();
  EXPECT_EQ(result, false);
  EXPECT_FALSE(games->IsAuthenticated());
}

TEST_F(LocalGamesServiceTest, AnUnlockReportedTwiceIsRecordedOnce) {
  auto games = SignedIn();
  games->ReportProgress("unlock", 100, nullptr);
  RunQueue();
  // An hour later a second recording would read 10:00:00. The repeat is answered with true, yet
  // the date stays at 09:00:00.
  clock.Advance(hours(1));
  std::optional<bool> second;
  games->ReportProgress("unlock", 100, [&](bool ok) { second = ok; });
  RunQueue();
  EXPECT_EQ(second, true);
  auto states = States(*games);
  // Achievements never reported are listed too, in the order of their definitions, with an empty
  // date.
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[0].id, "unlock");
  EXPECT_TRUE(states[0].completed);
  EXPECT_EQ(states[0].percentCompleted, 100);
  EXPECT_EQ(states[0].lastReportedDate, "2026-03-02 09:00:00");
  EXPECT_FALSE(states[1].completed);
  EXPECT_EQ(states[1].lastReportedDate, "");
}

TEST_F(LocalGamesServiceTest, StepsCountOnceEachAndStopAtTheTotal) {
  auto games = SignedIn();
  // One step of three is 33.3 percent, two are 66.7 and three are 100. The fourth increment
  // changes nothing.
  const double expected[] = {100.0 / 3, 200.0 / 3, 100, 100};
  for (double percent : expected) {
    games->IncrementAchievement("steps", 1, nullptr);
    RunQueue();
    AchievementState state = States(*games)[1];
    EXPECT_DOUBLE_EQ(state.percentCompleted, percent);
    EXPECT_EQ(state.completed, percent == 100);
  }
}

TEST_F(LocalGamesServiceTest, ReportsAreRefusedWhileSignedOutOrForUnknownIds) {
  auto games = Make();
  games->InitializeInstance({});
  games->Activate();
  std::vector<bool> results;
  auto record = [&](bool ok) { results.push_back(ok); };
  // Authenticate is called before the queue runs, yet this report is still refused.
  games->ReportProgress("unlock", 100, record);  // nobody signed in
  games->Authenticate(nullptr);
  RunQueue();
  games->ReportProgress("no-such-id", 100, record);
  // The id is known and the player signed in; the step count of zero is what gets refused.
  games->IncrementAchievement("steps", 0, record);
  RunQueue();
  EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(States(*games)[0].completed);
}

}  // namespace
