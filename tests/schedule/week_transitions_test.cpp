// Week transitions and the shop rules through whole parts: hired shops' shifts come back every
// week, shop affection is given once a week per character, past weeks darken failed lessons.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "story/event_script.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

// Fills the rest of the pending part with home rest and plays it.
void PlayPart(GameDriver& d) {
  // Works on whichever part is pending, so two calls in a row play a whole week: first the ten
  // weekday slots, then the four weekend ones. Shifts already standing in the plan keep their
  // slots.
  PickHomeRestForTheRest(d);
  Start(d);
  PlayToEnd(d);
}

TEST(WeekTransitions, ShopShiftsGiveEachOfTheShopsCharactersFiveAffectionOnceAWeek) {
  // Shops 2 and 3 each have two characters, and both must gain the full five rather than share it.
  const struct {
    int shop;
    std::vector<int> characters;
  } kCases[] = {{0, {0}}, {1, {1}}, {2, {2, 3}}, {3, {4, 5}}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    // Every regular event had: none plays, so only the shifts change affection.
    for (int ch = 0; ch < schedule::kCharacterCount; ++ch) {
      Data(d).SetEventData(ch, event_script::kLastRegularEvent + 1);
    }
    HireShop(d, c.shop);
    int shifts = 0;
    // Each comparison adds 0 or 1, so this counts the slots that hold a shop shift.
    for (const auto& slot : Planner(d).slots) shifts += schedule::Family(slot.code) == "sto";
    // With a single shift a week, five per shift and five per week would give the same total, and
    // the test could not tell them apart.
    ASSERT_GE(shifts, 2) << "shop " << c.shop << " works more than once a week";
    for (int week = 0; week < 2; ++week) {
      PlayPart(d);
      PlayPart(d);
      for (int ch = 0; ch < schedule::kCharacterCount; ++ch) {
        const bool works =
            std::find(c.characters.begin(), c.characters.end(), ch) != c.characters.end();
        // The total grows by five a week however many shifts were worked: 5 after the first week,
        // 10 after the second. Characters of the other shops must stay at 0.
        EXPECT_EQ(Data(d).GetGoodFeeling(ch), works ? 5 * (week + 1) : 0)
            << "shop " << c.shop << " character " << ch << " week " << week;
      }
      EXPECT_EQ(PlayOut(d).weekFeeling, (std::array<int, 6>{}))
          << "the counters reset at the week end";
    }
    // The hired shop's shifts stand in the new week again, removable, counting nothing.
    int again = 0;
    for (const auto& slot : Planner(d).slots) {
      if (schedule::Family(slot.code) != "sto") continue;
      ++again;
      EXPECT_TRUE(slot.removable);
    }
    EXPECT_EQ(again, shifts);
    EXPECT_EQ(Planner(d).sumScheCost, 0);
  }
}

TEST(WeekTransitions, APastWeekDarkensFailedLessonsAndOutingsButNotFailedJobs) {
  GameDriver d;
  NewRun(d);
  PlayerScheduleData week;
  // The first character is the result and the rest is the menu code. A leading 0 marks a failure,
  // so slots 0, 2 and 4 failed; slot 2 is a job and keeps its colours, which leaves 0 and 4 as the
  // dark ones. Results 1 and 2 are never darkened.
  const char* kPlayed[14] = {"0edu1_spe", "1edu1_spe", "0ptj2_mov", "2ptj2_mov", "0fre4_hea",
                             "1fre1_hom", "1sic1_hos", "1sto1_flo", "2edu3_bal", "1edu3_bal",
                             "1fre1_hom", "1fre1_hom", "1fre1_hom", "1fre1_hom"};
  for (size_t i = 0; i < 14; ++i) week.weekData[i] = kPlayed[i];
  // Adding the record directly gives the planner a finished week with known results, which playing
  // one would not guarantee.
  Store(d).playScheData->push_back(week);
  Planner(d).OpenScheduleInputWindow();
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/PastButton"));
  for (int i = 0; i < 14; ++i) {
    const std::string path =
        fmt::format("{}/InputSchedule_{}/Slot{}/Icon", kPlanner, i < 10 ? "weekday" : "weekend", i);
    const Color color = d.Find(path)->GetComponent<Image>()->color;
    const bool dark = i == 0 || i == 4;
    EXPECT_EQ(color.r == 0 && color.g == 0 && color.b == 0, dark) << kPlayed[i];
    // Darkening changes only the colour; the icon itself has to remain shown.
    EXPECT_TRUE(d.IsActive(path)) << kPlayed[i];
  }
  EXPECT_EQ(d.Text(fmt::format("{}/InputSchedule_weekday/Slot6/Label", kPlanner)),
            Store(d).MenuRowByCode("sic1_hos")->Name);
  // One step forward from the only past week is the pending one, whose weekday part has no picks
  // yet and whose weekend block is hidden.
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/NextButton"));
  EXPECT_EQ(d.Text(fmt::format("{}/InputSchedule_weekday/Slot0/Label", kPlanner)), "");
  EXPECT_FALSE(d.IsActive(std::string(kPlanner) + "/InputSchedule_weekend"));
}

TEST(WeekTransitions, TheWeekdayEndLocksItsSlotsAndOpensTheWeekendPart) {
  GameDriver d;
  NewRun(d);
  PlayPart(d);
  EXPECT_EQ(Planner(d).isWeekday, 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_FALSE(Planner(d).slots[static_cast<size_t>(i)].removable) << i;
    EXPECT_FALSE(Planner(d).slots[static_cast<size_t>(i)].label.empty()) << i;
  }
  Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  EXPECT_TRUE(d.IsActive(std::string(kPlanner) + "/InputSchedule_weekend"));
  EXPECT_EQ(Planner(d).sumScheCost, 0);
  Pick(d, {"fre4_hea"});
  // Slots 0 to 9 are locked by now, so the first weekend pick lands in slot 10.
  EXPECT_EQ(Planner(d).slots[10].code, "fre4_hea");
  EXPECT_EQ(Planner(d).sumScheCost, Store(d).MenuRowByCode("fre4_hea")->Cost);
}

}  // namespace

namespace {

TEST(WeekTransitions, AForcedSickPlanSurvivesAKill) {
  GameDriver d;
  NewRun(d);
  PlayPart(d);
  // Called with the weekday part finished, this fills the four weekend slots with home rest that
  // cannot be removed, as the checks after the restart show.
  Planner(d).SetSickSchedule(false);
  Pick(d, {});
  d.RunFrames(1);
  d.Kill();
  ContinueRun(d);
  for (int i = 10; i < 14; ++i) {
    EXPECT_EQ(Planner(d).slots[static_cast<size_t>(i)].code, "fre1_hom") << i;
    EXPECT_FALSE(Planner(d).slots[static_cast<size_t>(i)].removable) << i;
  }
  EXPECT_EQ(Planner(d).isWeekday, 1);
  // Slot 10 is the first of the weekend, so the forced plan is restored with none of it played.
  EXPECT_EQ(PlayOut(d).currentSche, 10);
}

}  // namespace

namespace {

// Coming back from a past week shows the pending part's picks again, locked: a tap on one no
// longer removes it, and the sums still count it.
TEST(WeekTransitions, BackFromAPastWeekThePicksStayLocked) {
  GameDriver d;
  NewRun(d);
  // A finished week has to exist first, or there would be no past week to page back to.
  PlayWeek(d, std::vector<std::string>(10, "fre1_hom"),
           {"fre1_hom", "fre1_hom", "fre1_hom", "fre1_hom"});
  Pick(d, {"edu1_spe", "edu2_flo"});
  const int cost = Planner(d).sumScheCost;
  // A sum of zero would make the later comparison pass even if the picks had stopped being
  // counted.
  ASSERT_GT(cost, 0);
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/PastButton"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/NextButton"));
  const std::string slot0 = std::string(kPlanner) + "/InputSchedule_weekday/Slot0";
  EXPECT_EQ(d.Text(slot0 + "/Label"), "화술");
  EXPECT_FALSE(d.Get<Button>(slot0)->interactable);
  // The tap is delivered although the button is not interactable; what matters is that the label,
  // the code and the sum do not change.
  ASSERT_TRUE(d.Tap(slot0));
  EXPECT_EQ(d.Text(slot0 + "/Label"), "화술");
  EXPECT_EQ(Planner(d).slots[0].code, "edu1_spe");
  EXPECT_EQ(Planner(d).sumScheCost, cost);
  // Later picks still fill the empty slots.
  Pick(d, {"edu3_bal"});
  // Slots 0 and 1 are still occupied by the locked picks, so the new one goes to slot 2.
  EXPECT_EQ(d.Text(std::string(kPlanner) + "/InputSchedule_weekday/Slot2/Label"), "발레");
}

}  // namespace
