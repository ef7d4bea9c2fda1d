// The planner through its buttons: picks fill the lowest empty slot, removals, sums worked out
// from the picks, shop shifts and quitting a shop, the sick plan, the start checks, and
// browsing past weeks without touching the current plan.
#include <gtest/gtest.h>

#include "online/online_services.h"
#include "platform/formats.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

// Slots 0 to 9 hang under the weekday group and the later ones under the weekend group, but the
// numbering runs on across both.
std::string SlotPath(int slot) {
  return fmt::format("{}/InputSchedule_{}/Slot{}", kPlanner, slot < 10 ? "weekday" : "weekend",
                     slot);
}

// The code has to be in the menu, as the row found is used without a check.
int Cost(GameDriver& d, const char* code) { return Store(d).MenuRowByCode(code)->Cost; }

TEST(Planner, APickFillsTheLowestEmptySlotAndTheSumsFollowThePicks) {
  GameDriver d;
  NewRun(d);
  Pick(d, {"edu1_spe", "edu2_flo", "edu3_bal", "edu4_hea", "edu5_mus"});
  // Tapping a filled slot removes its pick and leaves a gap at 2 with slots 3 and 4 still filled.
  // The next pick has to go into that gap and not into slot 5.
  ASSERT_TRUE(d.Tap(SlotPath(2)));
  EXPECT_TRUE(Planner(d).slots[2].label.empty());
  Pick(d, {"fre4_hea"});
  EXPECT_EQ(Planner(d).slots[2].code, "fre4_hea");
  EXPECT_EQ(d.Text(SlotPath(2) + "/Label"), Store(d).MenuRowByCode("fre4_hea")->Name);
  // edu3_bal is missing from the sum on purpose: its pick was removed, so its cost has to be gone
  // as well.
  const int expected = Cost(d, "edu1_spe") + Cost(d, "edu2_flo") + Cost(d, "fre4_hea") +
                       Cost(d, "edu4_hea") + Cost(d, "edu5_mus");
  EXPECT_EQ(Planner(d).sumScheCost, expected);
}

TEST(Planner, ElevenPicksOpenTheNoticeAndLeaveTheSums) {
  GameDriver d;
  NewRun(d);
  // Ten picks fill the whole weekday part, so the next one finds no empty slot and must change
  // nothing but the notice.
  Pick(d, std::vector<std::string>(10, "edu1_spe"));
  const int sums = Planner(d).sumScheCost;
  Pick(d, {"edu2_flo"});
  EXPECT_TRUE(d.IsActive(std::string(kPlanner) + "/NoticePopup"));
  EXPECT_EQ(Planner(d).sumScheCost, sums);
}

TEST(Planner, AHiredShopTakesItsSlotsAndQuittingClearsThemAllAndTheFlag) {
  GameDriver d;
  NewRun(d);
  Pick(d, std::vector<std::string>(3, "edu1_spe"));
  const ScheduleStoreData& shop = Store(d).scheStoreData()[0];
  // Being hired is a flag in the player's data, apart from the slots; quitting has to clear both.
  Data(d).SetStoreData(0, 1);
  Planner(d).SetStoreSchedule(0);
  d.RunFrames(1);
  int shifts = 0;
  int weekdayShifts = 0;
  for (int day = 0; day < 7; ++day) {
    for (int half = 0; half < 2; ++half) {
      if ((half == 0 ? shop.timeAm : shop.timePm)[static_cast<size_t>(day)] != 1) continue;
      // Two slots a day: Thursday is day 3, so its morning is slot 6 and its afternoon slot 7.
      const int slot = 2 * day + half;
      EXPECT_EQ(Planner(d).slots[static_cast<size_t>(slot)].code, shop.storeCode);
      EXPECT_EQ(Planner(d).slots[static_cast<size_t>(slot)].label, shop.storeName);
      ++shifts;
      if (slot < 10) ++weekdayShifts;
    }
  }
  // Without a single shift the loop above would have checked nothing, and the search for the first
  // shift below would run off the slots.
  ASSERT_GT(shifts, 0);
  // A shift placed over a pick drops that pick from the sums.
  int picks = 0;
  for (int i = 0; i < 10; ++i) picks += Planner(d).slots[static_cast<size_t>(i)].code == "edu1_spe";
  // Shifts add no cost of their own, so the sum is just the picks that were not covered.
  EXPECT_EQ(Planner(d).sumScheCost, picks * Cost(d, "edu1_spe"));

  int first = 0;
  while (Planner(d).slots[static_cast<size_t>(first)].code != shop.storeCode) ++first;
  // A tap on a shift does not remove it as it would a pick; it asks first, because the answer
  // affects every shift of the shop.
  ASSERT_TRUE(d.Tap(SlotPath(first)));
  ASSERT_TRUE(d.IsActive(std::string(kPlanner) + "/DeleteStorePopup"));
  EXPECT_EQ(d.Text(std::string(kPlanner) + "/DeleteStorePopup/Panel/Text"),
            "정말로 (" + Store(d).MenuRowByCode(shop.storeCode)->Name +
                ") 아르바이트를 그만 두시겠습니까?");
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/DeleteStorePopup/Panel/YesButton"));
  // All slots are searched, the weekend ones too, since quitting is not limited to the part being
  // planned.
  for (const auto& slot : Planner(d).slots) EXPECT_NE(slot.code, shop.storeCode);
  EXPECT_EQ(Data(d).GetStore(0), 0);
  // The picks that the shifts covered do not come back after quitting, so the sum stays where it
  // was.
  EXPECT_EQ(Planner(d).sumScheCost, picks * Cost(d, "edu1_spe"));
  (void)weekdayShifts;
}

// A hospital stay takes one slot and rest at home takes four, counted from the start of the part
// being planned: 0 for the weekday part and 10 for the weekend.
TEST(Planner, TheSickPlanReplacesTheFirstSlotsAndIsLocked) {
  const struct {
    bool hospital;
    int weekendPending;
    std::vector<int> slots;
    const char* code;
    const char* label;
  } kCases[] = {{true, 0, {0}, "sic1_hos", "병원"},
                {false, 0, {0, 1, 2, 3}, "fre1_hom", "집안"},
                {false, 1, {10, 11, 12, 13}, "fre1_hom", "집안"}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    // Despite its name, isWeekday is 1 while the weekend part is being planned.
    Planner(d).isWeekday = c.weekendPending;
    Pick(d, {"edu1_spe", "edu1_spe"});
    Planner(d).SetSickSchedule(c.hospital);
    for (int slot : c.slots) {
      const auto& s = Planner(d).slots[static_cast<size_t>(slot)];
      EXPECT_EQ(s.code, c.code) << slot;
      EXPECT_EQ(s.label, c.label) << slot;
      EXPECT_FALSE(s.removable) << slot;
    }
    // The sick plan counts nothing: only the picks it did not replace remain in the sums.
    int picks = 0;
    // In the weekday part the hospital takes slot 0 and leaves the second pick in slot 1, so one
    // cost remains; rest at home covers slots 0 to 3 and both picks with them, leaving 0.
    for (const auto& s : Planner(d).slots)
      picks += s.origin == ScheduleManager::SlotOrigin::kPicked;
    EXPECT_EQ(Planner(d).sumScheCost, c.weekendPending == 1 ? 0 : picks * Cost(d, "edu1_spe"));
  }
}

TEST(Planner, StartNeedsEverySlotAndMoneyShortStillStartsAfterTheOffer) {
  GameDriver d;
  NewRun(d);
  // Nine picks leave the last weekday slot empty, which is enough to stop the start with a
  // warning.
  Pick(d, std::vector<std::string>(9, "edu3_bal"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartButton"));
  EXPECT_TRUE(d.IsActive(std::string(kPlanner) + "/StartWarningPopup"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartWarningPopup/Panel/CloseButton"));
  Pick(d, {"edu3_bal"});
  // One short of the cost is the smallest shortage that brings up the offer; the test after this
  // one covers the exact amount.
  Data(d).SetMoney(Planner(d).sumScheCost - 1);
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartButton"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartNoticePopup/Panel/YesButton"));
  ASSERT_TRUE(d.IsActive(std::string(kPlanner) + "/OverCostPopup"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/OverCostPopup/Panel/YesButton"));
  d.RunSeconds(2.2);
  EXPECT_TRUE(d.IsActive(kPlayOut));
  EXPECT_EQ(Planner(d).isDoingSchedule, 1);
  // FridayPm is the last weekday slot, filled by the tenth pick, so its key shows that the plan
  // was stored when the part started.
  EXPECT_EQ(d.platform().settings.GetString("FridayPm", ""), "edu3_bal");
}

// The offer needs money strictly below the cost; having exactly the cost is enough to start.
TEST(Planner, MoneyEqualToTheCostStartsWithoutTheOffer) {
  GameDriver d;
  NewRun(d);
  Pick(d, std::vector<std::string>(10, "edu3_bal"));
  Data(d).SetMoney(Planner(d).sumScheCost);
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartButton"));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartNoticePopup/Panel/YesButton"));
  EXPECT_FALSE(d.IsActive(std::string(kPlanner) + "/OverCostPopup"));
  d.RunSeconds(2.2);
  EXPECT_TRUE(d.IsActive(kPlayOut));
}

// "광고 보기" on the offer: the part starts at once either way; a video watched to its end pays
// the money gift drawn when it ends (up to 49 100000, 50 to 89 150000, from 90 200000), once.
TEST(Planner, TheMoneyShortOfferPaysTheDrawnGiftForAFinishedVideoOnly) {
  // The draws sit on both sides of each limit. The last three cases keep the draw of 90, which
  // would pay the most, so a gift of 0 can only come from the video and not from the draw.
  struct Case {
    LocalAds::Script video;
    int draw;
    int gift;
  } cases[] = {
      {{true, LocalAds::Outcome::Finished}, 49, 100000},
      {{true, LocalAds::Outcome::Finished}, 50, 150000},
      {{true, LocalAds::Outcome::Finished}, 89, 150000},
      {{true, LocalAds::Outcome::Finished}, 90, 200000},
      {{true, LocalAds::Outcome::Skipped}, 90, 0},
      {{true, LocalAds::Outcome::Failed}, 90, 0},
      {{false, LocalAds::Outcome::Finished}, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    GameDriver d;
    NewRun(d);
    d.Get<OnlineServices>()->ads().SetScript(c.video);
    Pick(d, std::vector<std::string>(10, "edu3_bal"));
    const int money = Planner(d).sumScheCost - 1;
    Data(d).SetMoney(money);
    const int income = Data(d).GetIncome();
    ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartButton"));
    ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartNoticePopup/Panel/YesButton"));
    // The draw is fixed after the popups and right before the tap that starts the video, so that
    // it is the one that decides the gift.
    NextDrawIs(d, 0, 100, c.draw);
    ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/OverCostPopup/Panel/YesButton"));
    EXPECT_FALSE(d.IsActive(std::string(kPlanner) + "/OverCostPopup"));
    d.RunFrames(3);
    EXPECT_EQ(Data(d).GetMoney(), money + c.gift);
    // The gift counts as income too, not only as money in hand.
    EXPECT_EQ(Data(d).GetIncome(), income + c.gift);
    d.RunSeconds(2.2);
    EXPECT_TRUE(d.IsActive(kPlayOut));
    // The money is read again once the part is running: a second payment would show here, and so
    // would any charge taken at the start.
    EXPECT_EQ(Data(d).GetMoney(), money + c.gift) << "paid once";
  }
}

TEST(Planner, BrowsingPastWeeksShowsTheirRecordsAndLeavesThePlanAlone) {
  GameDriver d;
  NewRun(d);
  // One finished week gives the planner a past to show: it is week 0, and the week being planned
  // becomes week 1.
  PlayWeek(d, std::vector<std::string>(10, "edu1_spe"),
           {"fre1_hom", "fre1_hom", "fre1_hom", "fre1_hom"});
  Pick(d, {"ptj2_mov", "ptj2_mov"});
  // This is a copy, so it stays as it was whatever browsing does to the planner's slots.
  const auto plan = Planner(d).slots;
  const int sums = Planner(d).sumScheCost;
  // The buttons are off at either end: no next from the current week and no past from week 0.
  EXPECT_FALSE(Planner(d).nextButton->interactable);
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/PastButton"));
  EXPECT_EQ(Planner(d).selectWeek, 0);
  EXPECT_FALSE(Planner(d).pastButton->interactable);
  EXPECT_EQ(d.Text(SlotPath(12) + "/Label"), Store(d).MenuRowByCode("fre1_hom")->Name);
  // Nothing can be picked, removed or started while a past week is shown.
  Pick(d, {"edu2_flo"});
  // The button still takes the tap, but no start popup may follow while a past week is shown.
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/StartButton"));
  EXPECT_FALSE(d.IsActive(std::string(kPlanner) + "/StartNoticePopup"));
  EXPECT_EQ(Planner(d).slots, plan);
  // Closing and reopening comes back to the current week.
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/BackButton"));
  Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  EXPECT_EQ(Planner(d).selectWeek, 1);
  EXPECT_FALSE(Planner(d).nextButton->interactable);
  // The sums must be those of the current plan again, not of the week that was on view when the
  // window closed.
  EXPECT_EQ(Planner(d).sumScheCost, sums);
  EXPECT_EQ(d.Text(SlotPath(0) + "/Label"), Store(d).MenuRowByCode("ptj2_mov")->Name);
}

TEST(Planner, TheEffectLinesAndMenuLabels) {
  GameDriver d;
  NewRun(d);
  Planner(d).OpenScheduleInputWindow();
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/MenuTypeButton1"));
  // An activity without pay keeps the line break after its name but gets no amount, while the
  // cinema job below shows its income with grouped digits.
  EXPECT_EQ(d.Text(std::string(kPlanner) + "/SelectMenu/SelectButton0/Label"), "집안일\n");
  const ScheduleMenuData* movie = Store(d).MenuRowByCode("ptj2_mov");
  EXPECT_EQ(d.Text(std::string(kPlanner) + "/SelectMenu/SelectButton1/Label"),
            "영화관\n+<size=25>" + FormatGrouped(movie->Income) + "원</size>");
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/MenuTypeButton2"));
  for (int k = 0; k < 3; ++k) {
    const std::string label =
        d.Text(fmt::format("{}/SelectMenu/SelectButton{}/Label", kPlanner, k));
    EXPECT_EQ(label.find("<size="), std::string::npos) << label;
  }
  for (size_t r = 0; r < Planner(d).scheMenuStatus.size(); ++r) {
    // The status lines begin at menu row 4, so line r belongs to row r + 4; a shift in that offset
    // would show the effects of another activity.
    const ScheduleMenuData* row = Store(d).MenuRow(static_cast<int>(r) + 4);
    const std::string& line = Planner(d).scheMenuStatus[r];
    // Comparing two truth values checks both directions: the text has to be there when the row
    // raises strength and must be missing when it does not.
    EXPECT_EQ(line.find("+체력") != std::string::npos, row->Str > 0) << row->Code << line;
    EXPECT_EQ(line.find("-멘탈") != std::string::npos, row->Men < 0) << row->Code << line;
  }
}

}  // namespace

namespace {

// The same key is tried in both states: it closes the open planner, but once the part is running
// it must neither close the play-out nor move it on.
TEST(Planner, TheBackKeyClosesThePlannerAndDoesNothingDuringThePlayOut) {
  GameDriver d;
  NewRun(d);
  Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  d.Back();
  d.RunFrames(1);
  EXPECT_FALSE(d.IsActive(kPlanner));
  Pick(d, std::vector<std::string>(10, "fre1_hom"));
  Start(d);
  // Slot and dialogue step are both kept, since a key press taken as a "next" could move the step
  // while the slot stays the same.
  const int slot = PlayOut(d).currentSche;
  const int step = PlayOut(d).cnt_dia;
  d.Back();
  d.RunFrames(2);
  EXPECT_TRUE(d.IsActive(kPlayOut));
  EXPECT_EQ(PlayOut(d).currentSche, slot);
  EXPECT_EQ(PlayOut(d).cnt_dia, step);
}

}  // namespace
