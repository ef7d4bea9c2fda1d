// The first tips of a new run, as a player sees them: the main screen's tips one per tap, never
// on top of each other, then the planner's tips at the planner's first opening.
#include <gtest/gtest.h>

#include "platform/ui_pass.h"
#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

constexpr const char* kTips = "Canvas/MainWindow/MainTutorial";
constexpr const char* kPlannerTips = "Canvas/ScheduleInputWindow/ScheduleTutorial";

bool Overlap(const RectF& a, const RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The tips that show at once never cover each other.
void ExpectApart(GameDriver& d, const std::vector<std::string>& shown) {
  LayoutPass(d.scene());
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Overlap(ComputeWorldRect(d.Find(shown[i])), ComputeWorldRect(d.Find(shown[j]))))
          << shown[i] << " and " << shown[j];
    }
  }
}

TEST(Tutorial, TheMainTipsStepApartAndThePlannerTipsShowAtItsFirstOpening) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  const std::string panel = std::string(kTips) + "/MainTutorialPanel";
  ASSERT_TRUE(d.IsActive(std::string(kTips) + "/StartTutorialPanel"));
  ASSERT_TRUE(d.Tap(kTips));
  EXPECT_TRUE(d.IsActive(panel + "/ResumeTip"));
  EXPECT_FALSE(d.IsActive(panel + "/ScheduleTip"));
  ASSERT_TRUE(d.Tap(kTips));
  EXPECT_TRUE(d.IsActive(panel + "/ScheduleTip"));
  ExpectApart(d, {panel + "/ResumeTip", panel + "/ScheduleTip"});
  ASSERT_TRUE(d.Tap(kTips));
  EXPECT_FALSE(d.IsActive(kTips));

  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  const std::string tips = std::string(kPlannerTips) + "/ScheduleTutorialPanel";
  ASSERT_TRUE(d.IsActive(kPlannerTips)) << "the planner's tips open with it";
  EXPECT_TRUE(d.IsActive(tips + "/InputTip"));
  EXPECT_FALSE(d.IsActive(tips + "/DayTip"));
  ASSERT_TRUE(d.Tap(kPlannerTips));
  EXPECT_TRUE(d.IsActive(tips + "/DayTip"));
  ASSERT_TRUE(d.Tap(kPlannerTips));
  EXPECT_TRUE(d.IsActive(tips + "/StartTip"));
  EXPECT_EQ(d.Text(tips + "/StartTip/Tip"),
            "스케쥴은 <color=#FFB165>평일 / 주말 순서</color>로 가득 채워 주세요!");
  ExpectApart(d, {tips + "/InputTip", tips + "/DayTip", tips + "/StartTip"});
  ASSERT_TRUE(d.Tap(kPlannerTips));
  EXPECT_FALSE(d.IsActive(kPlannerTips));

  // Once seen, the tips do not come back.
  ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/BackButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  EXPECT_FALSE(d.IsActive(kPlannerTips));
}

TEST(Tutorial, AContinuedRunShowsNoTips) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  d.Restart();
  title_steps::OpenStartPopup(d);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/ContinueButton"));
  d.RunSeconds(2.2);
  EXPECT_FALSE(d.IsActive(kTips));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  EXPECT_FALSE(d.IsActive(kPlannerTips));
}

}  // namespace

namespace {

// The money and premium-currency pills belong to the main screen: every dim over it covers
// them too, the tips' and the popups' alike.
TEST(MainScreen, TheMoneyPillsLieUnderEveryDim) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  for (const char* pill : {"Canvas/MainWindow/MoneyButton", "Canvas/MainWindow/CashButton"}) {
    EXPECT_EQ(d.session().Tap(pill).cover, "Canvas/MainWindow/MainTutorial") << pill;
  }
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(d.Tap(kTips));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/CreditsButton"));
  EXPECT_EQ(d.session().Tap("Canvas/MainWindow/MoneyButton").cover,
            "Canvas/MainWindow/GameCreaterPopup");
}

}  // namespace
