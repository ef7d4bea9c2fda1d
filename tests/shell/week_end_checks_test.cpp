// The checks at the end of each part of the week, in the real scene: sickness, debt, the ending
// chosen at the last week, the seasonal rent and the yearly achievements, and an ending stopping
// the rest of the week's end.
#include <gtest/gtest.h>

#include <functional>

#include "online/achievement_table.h"
#include "online/google_manager.h"
#include "platform/services/games_service.h"
#include "platform/ui.h"
#include "shell/ending_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/xml_album_data.h"
#include "tests/support/game_driver.h"

namespace {

// Checks what the end of a week sets off by filling DataController by hand, calling MainManger's
// check functions directly and reading the popups, the ending window and the games service. The
// number of weekly snapshots stands for the week reached, so a test picks its week by the length
// of that list. CheckEndingFunc takes true for the end of the weekday part and false for the end
// of the whole week. Table tests call SetUp again for each case on the same running game, so they
// close by hand the windows a case may have opened.
constexpr const char* kSickPopup = "Canvas/MainWindow/SickWarningPopup";
constexpr const char* kRentPopup = "Canvas/MainWindow/MonthlyRentSelectPopup";
constexpr const char* kRentResult = "Canvas/MainWindow/MonthlyRentResultPopup";
constexpr const char* kEndingWindow = "Canvas/EndingWindow";

struct WeekEnd : ::testing::Test {
  GameDriver d;
  DataController* data = nullptr;
  MainManger* main = nullptr;
  EndingManager* ending = nullptr;

  // Runs before each test and again for each table case. It resets the data but does not restart
  // the game, so an open popup or ending window stays open.
  void SetUp() override {
    d.RunFrames(2);
    data = d.Get<DataController>();
    main = d.Get<MainManger>();
    ending = d.Get<EndingManager>();
    data->ClearDataControllerData();
    d.Find("Canvas/MainWindow")->SetActive(true);
  }
  // n weekly snapshots, each with the given money.
  void Weeks(int n, int money = 0) {
    // Replaces the whole list, so calls don't add up and 0 leaves it empty. The money goes into
    // the snapshots only; the current money is set apart from it.
    PlayerStatuseData week;
    week.Money = money;
    data->playerStatusList->assign(n, week);
  }
  // The third value goes to all five remaining abilities.
  void Status(int str, int men, int others) {
    data->SetStrength(str);
    data->SetMental(men);
    for (auto set :
         {&DataController::SetDexterity, &DataController::SetSpeak, &DataController::SetCharm,
          &DataController::SetSensitivity, &DataController::SetPopular}) {
      (data->*set)(others);
    }
  }
  // Gives -1 while no ending shows, which lets the tables write "no ending" as a number below
  // every real one.
  int EndingShown() const { return ending->IsEndingShown() ? ending->endingNum : -1; }
  // Whether the games service holds report method `method` as unlocked.
  bool Unlocked(int method) {
    // The argument is an index into AchievementTable and must lie inside it. The frames have to
    // run before this returns, because the callback writes into a local variable.
    auto* google = d.Get<GoogleManager>();
    std::vector<AchievementState> states;
    google->games->LoadAchievements([&states](std::vector<AchievementState> s) { states = s; });
    d.RunFrames(2);
    std::string_view id = AchievementTable()[method].id;
    for (const AchievementState& s : states) {
      if (s.id == id) return s.completed;
    }
    // An id the service does not list counts as locked.
    return false;
  }
};

// Sickness needs fatigue strictly above the lower of the two values: with strength 80 and mental
// 100, 80 passes and 81 does not. The fourth time brings an ending in place of the popup.
TEST_F(WeekEnd, SicknessStartsWhenFatigueExceedsTheWeakerOfStrengthAndMental) {
  struct Case {
    int sick, str, men, countBefore;
    bool popup;
    int ending;  // -1 none
  } cases[] = {
      {80, 80, 100, 0, false, -1},               // equal to the weaker: not sick
      {81, 80, 100, 0, true, -1},                // one more: sick
      {81, 100, 80, 2, true, -1},                // the weaker may be mental
      {81, 80, 100, 3, false, kEndingWeakness},  // the fourth sickness ends the run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "sick " << c.sick << " count " << c.countBefore);
    SetUp();
    Weeks(3);
    data->SetSick(c.sick);
    data->SetStrength(c.str);
    data->SetMental(c.men);
    data->SetSickCount(c.countBefore);
    bool ended = main->CheckEndingFunc(true);
    EXPECT_EQ(ended, c.ending >= 0);
    EXPECT_EQ(d.IsActive(kSickPopup), c.popup);
    // The count rises in the ending case too: 81 against 80 takes it from 3 to 4.
    EXPECT_EQ(data->GetSickCount(), c.countBefore + (c.sick > std::min(c.str, c.men) ? 1 : 0));
    EXPECT_EQ(EndingShown(), c.ending);
    if (c.popup) {
      EXPECT_EQ(
          d.Text("Canvas/MainWindow/SickWarningPopup/Panel/Text"),
          "스트레스가 체력or멘탈보다 높습니다.\n<color=#FF7335>아픔상태</color>가 되어 휴식이 "
          "필요합니다.");
    }
    // Left open, the popup would be taken for the next case's result.
    d.Find(kSickPopup)->SetActive(false);
    if (ending->IsEndingShown()) d.Find(kEndingWindow)->SetActive(false);
  }
}

TEST_F(WeekEnd, DebtEndsTheRunAfterTwoLossesOrTwoWeeksBelowZero) {
  // Two recorded losses are enough even with money in hand. Without them the last two snapshots
  // must both be below zero: 5, -1, -1 ends the run, while -1, 5, -1 does not, and a single week
  // is too short to tell.
  struct Case {
    int lossCount;
    std::vector<int> weekMoney;
    bool weekdayEnd;
    int ending;
  } cases[] = {
      {2, {100, 100}, false, kEndingDebt},
      {1, {100, 100}, false, -1},
      {0, {5, -1, -1}, false, kEndingDebt},
      {0, {-1, 5, -1}, false, -1},
      {0, {-1}, false, -1},
      {2, {-1, -1}, true, -1},  // after the weekday part only sickness is checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "losses " << c.lossCount << " weeks " << c.weekMoney.size()
                                      << " weekday " << c.weekdayEnd);
    SetUp();
    // Filled one by one because the weeks differ in money, which Weeks cannot express.
    data->playerStatusList->clear();
    for (int money : c.weekMoney) {
      PlayerStatuseData w;
      w.Money = money;
      data->playerStatusList->push_back(w);
    }
    data->SetLossCount(c.lossCount);
    EXPECT_EQ(main->CheckEndingFunc(c.weekdayEnd), c.ending >= 0);
    EXPECT_EQ(EndingShown(), c.ending);
    if (ending->IsEndingShown()) d.Find(kEndingWindow)->SetActive(false);
  }
}

// Each case after the first falls just short somewhere. One coin under 20,000,000 turns boss into
// almighty, strength 899 leaves only rich, and 499 in the other abilities together with the
// missing coin leaves normal.
TEST_F(WeekEnd, TheLastWeekChoosesBossAlmightyRichOrNormal) {
  struct Case {
    int str, others, money, ending;
  } cases[] = {
      {900, 500, 20000000, kEndingBoss},
      {900, 500, 19999999, kEndingAlmighty},
      {899, 500, 20000000, kEndingRich},
      {900, 499, 19999999, kEndingNormal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ending " << c.ending);
    SetUp();
    Weeks(MainManger::kLastWeek);
    Status(c.str, 900, c.others);
    data->SetMoney(c.money);
    // 가은 has no ending scene: her affection is passed over and the main endings decide.
    data->SetGoodFeelingData(5, 650);
    EXPECT_TRUE(main->CheckEndingFunc(false));
    EXPECT_EQ(EndingShown(), c.ending);
    d.Find(kEndingWindow)->SetActive(false);
  }
  SetUp();
  // One snapshot fewer is enough to keep the run going.
  Weeks(MainManger::kLastWeek - 1);
  EXPECT_FALSE(main->CheckEndingFunc(false)) << "before the last week the run goes on";
  EXPECT_EQ(EndingShown(), -1);
}

// Calls the static chooser alone, with no scene running. An ending number comes with the
// character's index, or -1 when no character is involved.
TEST(LastWeekEnding, TheFirstCharacterWithAnEndingSceneAndEnoughAffectionWins) {
  using E = MainManger::LastWeekEnding;
  // Character 5 has no scene, so even an affection of 900 is passed over.
  std::array<bool, 6> scenes{true, true, true, true, true, false};
  // Order beats size: 600 for character 0 wins over 750 for character 1. Affection beats the main
  // endings: 720 gives the happy ending even when almighty and rich both hold. At 499 it is too
  // low and rich decides. The empty braces in the last case mean no scenes at all, so 700 counts
  // for nothing.
  struct Case {
    std::array<int, 6> feeling;
    std::array<bool, 6> scenes;
    bool almighty, rich;
    E expected;
  } cases[] = {
      {{600, 750, 0, 0, 0, 0}, scenes, false, false, {kEndingGood, 0}},
      {{0, 0, 720, 0, 0, 0}, scenes, true, true, {kEndingHappy, 2}},
      {{499, 0, 0, 0, 0, 0}, scenes, false, true, {kEndingRich, -1}},
      {{0, 0, 0, 0, 0, 900}, scenes, false, false, {kEndingNormal, -1}},  // no scene for 5
      {{700, 0, 0, 0, 0, 0}, {}, true, false, {kEndingAlmighty, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainManger::ChooseLastWeekEnding(c.feeling, c.scenes, c.almighty, c.rich), c.expected)
        << "expected ending " << c.expected.ending;
  }
}

TEST_F(WeekEnd, RentIsDueAfterEveryFourthWeekButTheLast) {
  for (int n : {0, 3, 4, 5, 16, 60, 63, 64}) {
    SetUp();
    Weeks(n);
    main->OpenMonthlyRentPopup();
    // Zero is divisible by four as well, so the run's start needs its own condition; 64 is left
    // out as the last week.
    bool due = n > 0 && n % 4 == 0 && n != 64;
    EXPECT_EQ(d.IsActive(kRentPopup), due) << "after week " << n;
    // Hidden again so that the next week's check sees only its own popup.
    d.Find(kRentPopup)->SetActive(false);
  }
  SetUp();
  // Sixteen weeks make a year of four seasons, so this rent belongs to the second year's spring.
  Weeks(16);
  main->OpenMonthlyRentPopup();
  EXPECT_EQ(d.Text("Canvas/MainWindow/MonthlyRentSelectPopup/Panel/TimeText"), "2년차 봄");
  // The popup opens with the 300,000 rent selected; the number counts in units of 10,000.
  EXPECT_EQ(main->selectMonthlyRent, 30);
}

TEST_F(WeekEnd, RentPreviewShowsTheDebtInRedAndConfirmPaysOnce) {
  Weeks(4);
  // Too little for the preselected rent: 200,000 less 300,000 leaves -100,000, which brings up the
  // warning and the red text.
  data->SetMoney(200000);
  Status(100, 100, 100);
  main->OpenMonthlyRentPopup();
  const std::string panel = "Canvas/MainWindow/MonthlyRentSelectPopup/Panel/";
  EXPECT_EQ(d.Text(panel + "CurrentMoney"), "200,000");
  EXPECT_EQ(d.Text(panel + "SelectMoney"), "300,000");
  EXPECT_EQ(d.Text(panel + "ResultMoney"), "<color=#f22323>-100,000</color>");
  EXPECT_EQ(d.Text(panel + "ResultMoneyCaption"), "<color=#f22323>총액</color>");
  EXPECT_TRUE(d.IsActive(panel + "LossWarning"));
  EXPECT_EQ(d.Text(panel + "Rent30/Amount"), "<color=#5f2930>30만 골드</color>");
  EXPECT_EQ(d.Text(panel + "Rent15/Effect"), "<color=#9e7a79>전 능력치 감소</color>");
  EXPECT_TRUE(d.Get<Image>(panel + "Rent30/Mark")->enabled);

  // The cheaper rent leaves 50,000, so the warning goes, but it costs ability points when paid.
  ASSERT_TRUE(d.Tap(panel + "Rent15"));
  EXPECT_EQ(d.Text(panel + "ResultMoney"), "<color=#5f2930>50,000</color>");
  EXPECT_FALSE(d.IsActive(panel + "LossWarning"));
  EXPECT_FALSE(d.Get<Image>(panel + "Rent30/Mark")->enabled);
  ASSERT_TRUE(d.Tap(panel + "ConfirmButton"));
  // Paying twice would leave -100,000 and lower the abilities a second time.
  main->ConfirmMonthlyRent();  // a second confirm (a double tap) pays nothing more
  EXPECT_EQ(data->GetMoney(), 50000);
  EXPECT_EQ(data->GetStrength(), 95);
  EXPECT_EQ(data->GetPopular(), 95);
  // A fifth snapshot would count as another week and shift every check that goes by the week
  // number.
  ASSERT_EQ(data->playerStatusList->size(), 4u) << "the paid rent replaces the last snapshot";
  EXPECT_EQ(data->playerStatusList->back().Money, 50000);
  EXPECT_TRUE(d.IsActive(kRentResult));
  EXPECT_EQ(d.Text("Canvas/MainWindow/MonthlyRentResultPopup/Panel/Text"),
            "월세가 15만 골드 지불되었습니다.");
}

TEST_F(WeekEnd, RentIntoDebtAfterAnEarlierLossEndsTheRunAndStillShowsTheResult) {
  // The snapshots stay above zero, so the ending can come only from the loss count: one earlier
  // loss plus this one.
  Weeks(8, 1000);
  data->SetMoney(100000);
  data->SetLossCount(1);
  main->OpenMonthlyRentPopup();
  // The dearest choice here takes 500,000 from 100,000.
  main->SelectMonthlRent(50);
  main->ConfirmMonthlyRent();
  EXPECT_EQ(data->GetMoney(), -400000);
  EXPECT_EQ(EndingShown(), kEndingDebt);
  EXPECT_TRUE(d.IsActive(kRentResult));
}

TEST_F(WeekEnd, AnEndingStopsTheRestOfTheWeekEnd) {
  // Week 16 would bring both a rent and the first yearly achievement, so their absence shows that
  // the ending held them back.
  Weeks(16, 1000);
  data->SetLossCount(2);
  // Taken before the ending, to show that the later calls add to the album once and not again.
  int albumBefore = d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1];
  EXPECT_TRUE(main->CheckEndingFunc(false));
  main->OpenMonthlyRentPopup();
  main->CheckAchievementFunc();
  EXPECT_FALSE(d.IsActive(kRentPopup)) << "no rent after the run ended";
  EXPECT_FALSE(Unlocked(1)) << "no yearly achievement after the run ended";
  // A repeated check still reports the run as ended.
  EXPECT_TRUE(main->CheckEndingFunc(false));
  // Asking for another ending changes neither the window nor its number.
  ending->InitEndingWindow(kEndingWeakness);
  EXPECT_EQ(EndingShown(), kEndingDebt) << "the ending window opens once";
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1], albumBefore + 1);
}

TEST_F(WeekEnd, YearlyAchievementsFollowTheYearOfTheRun) {
  Weeks(15);
  main->CheckAchievementFunc();
  EXPECT_FALSE(Unlocked(1));
  // Replaces the fifteen weeks; the sixteenth completes the first year.
  Weeks(16);
  main->CheckAchievementFunc();
  EXPECT_TRUE(Unlocked(1));
  EXPECT_FALSE(Unlocked(2));
  // Week 47 lies well past the second year's end at 32, so the achievement follows the years
  // completed and not one exact week.
  Weeks(47);
  main->CheckAchievementFunc();
  EXPECT_TRUE(Unlocked(2));
}

TEST_F(WeekEnd, SickWeekChoiceFallsBackToHomeWithoutHospitalMoney) {
  data->SetMoney(99999);
  // Opened directly; the choice under test needs only the popup and the money, not a sick
  // character.
  d.Find(kSickPopup)->SetActive(true);
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/SickWarningPopup/Panel/YesButton"));
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow/SickOverCostPopup"));
  EXPECT_FALSE(d.IsActive(kSickPopup));
}

}  // namespace
