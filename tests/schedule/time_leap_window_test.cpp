// The time-leap window through the planner: the choices it offers in each part of the week, the
// preview of the week returned to, a leap of one and of four weeks from either part leaving the
// numbers, the week records, the snapshots, the date queue and the items in agreement, and every
// refused leap costing nothing.
#include <gtest/gtest.h>

#include <map>

#include "online/back_end_game_info_test.h"
#include "online/online_services.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "schedule/time_leap.h"
#include "state/data_controller.h"
#include "state/xml_game_item_data.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

constexpr const char* kWindow = "Canvas/TimeLeapWindow";
constexpr const char* kLack = "Canvas/TimeLeapWindow/TimeLeapLackPopup";

const std::vector<std::string> kWeekday{"edu4_hea", "ptj2_mov", "edu1_spe", "fre1_hom", "edu2_flo",
                                        "ptj3_sca", "edu6_tea", "fre3_par", "ptj1_hom", "edu5_mus"};
const std::vector<std::string> kWeekend{"fre2_sho", "ptj2_mov", "edu3_bal", "fre1_hom"};

TimeLeap& Leap(GameDriver& d) { return *d.Get<TimeLeap>(); }

// A run whose cloud row has loaded, with `items` time-leap items, `weeks` weeks played and, when
// `weekend`, the next week's weekday part too.
void Played(GameDriver& d, int items, int weeks, bool weekend) {
  d.RunSeconds(2);
  NewRun(d);
  ASSERT_TRUE(Data(d).SetTimeleap(items));
  for (int week = 0; week < weeks; ++week) PlayWeek(d, kWeekday, kWeekend);
  if (weekend) {
    Pick(d, kWeekday);
    Start(d);
    PlayToEnd(d);
  }
}

void OpenWindow(GameDriver& d) {
  Pick(d, {});  // the planner, past the settlement
  ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/TimeLeapButton"));
  ASSERT_TRUE(d.IsActive(kWindow));
}

std::string Count(GameDriver& d) { return d.Text(std::string(kWindow) + "/Count"); }
bool Can(GameDriver& d, const char* button) {
  return d.Get<Button>(fmt::format("{}/{}", kWindow, button))->interactable;
}

// The choice goes from 1 to min(4, weeks finished), in either part; with nothing finished the
// leap cannot be made at all.
TEST(TimeLeapWindow, OffersOneToAtMostFourFinishedWeeksInEitherPart) {
  const struct {
    int weeks;
    bool weekend;
    int most;
  } kCases[] = {{0, false, 0}, {0, true, 0}, {1, true, 1}, {3, false, 3}, {5, false, 4}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(fmt::format("{} weeks, {} part", c.weeks, c.weekend ? "weekend" : "weekday"));
    GameDriver d;
    Played(d, 10, c.weeks, c.weekend);
    OpenWindow(d);
    EXPECT_EQ(Count(d), c.most > 0 ? "1" : "0");
    EXPECT_EQ(Can(d, "ConfirmButton"), c.most > 0);
    EXPECT_FALSE(Can(d, "DecreaseButton"));
    EXPECT_EQ(d.IsActive(std::string(kWindow) + "/Preview/Slot0"), c.most > 0);
    for (int i = 1; i < 6; ++i) {
      if (Can(d, "IncreaseButton")) {
        ASSERT_TRUE(d.Tap(std::string(kWindow) + "/IncreaseButton"));
      }
    }
    EXPECT_EQ(Count(d), std::to_string(c.most));
    EXPECT_FALSE(Can(d, "IncreaseButton"));
    EXPECT_EQ(d.Text(std::string(kWindow) + "/ConfirmButton/Held"), "10");
  }
}

// The preview shows the week returned to as it was played, failures darkened; in the weekend part
// its weekend slots faint, as they are planned again.
TEST(TimeLeapWindow, ThePreviewShowsTheWeekReturnedTo) {
  GameDriver d;
  Played(d, 10, 2, true);
  OpenWindow(d);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/IncreaseButton"));  // two weeks: the first
  EXPECT_EQ(d.Text(std::string(kWindow) + "/PreviewWeek"), "1년째 봄/1주차로 돌아가요");
  const PlayerScheduleData& first = (*Store(d).playScheData)[0];
  const std::vector<std::string> names{"체육관",   "영화관", "화술", "집안",   "꽃꽂이",
                                       "거리청소", "다도",   "공원", "집안일", "피아노",
                                       "쇼핑",     "영화관", "발레", "집안"};
  for (int i = 0; i < schedule::kSlotCount; ++i) {
    const std::string slot = fmt::format("{}/Preview/Slot{}", kWindow, i);
    EXPECT_EQ(d.Text(slot + "/Label"), names[static_cast<size_t>(i)]) << i;
    const Color face = d.Get<Image>(slot)->color;
    EXPECT_FLOAT_EQ(face.a, i >= schedule::kWeekendFirst ? 0.75f : 1.0f) << i;
    const std::string& played = first.weekData[static_cast<size_t>(i)];
    const bool darkened = d.Get<Image>(slot + "/Icon")->color.r == 0;
    const bool failedLessonOrOuting =
        played.starts_with('0') && (played.substr(1, 3) == "edu" || played.substr(1, 3) == "fre");
    EXPECT_EQ(darkened, failedLessonOrOuting) << played;
  }
  d.RunSeconds(0.6);  // the pendulum swings out
  EXPECT_TRUE(d.Screenshot(Shot("time-leap")));
}

// What a leap leaves: where the run stands, the items, and the queues.
struct After {
  size_t records = 0, snapshots = 0;
  PlayerStatuseData numbers;
  int dayOrEnd = 0;
  int items = 0, cloudItems = 0;
  bool dates = false, armed = false;
  PlayerItemGroups owned;  // the items held, which no leap takes back
  bool operator==(const After&) const = default;
};

After Look(GameDriver& d) {
  return {Store(d).playScheData->size(),
          Data(d).playerStatusList->size(),
          Data(d).BuildSnapshot(),
          Data(d).GetDayOrEnd(),
          Data(d).GetTimeleap(),
          d.Get<BackEndGameInfoTest>()->GetPlayerTimeleap(),
          !d.Get<EventManager>()->eventDateData.empty(),
          PlayOut(d).eventOn || PlayOut(d).eventInputExist,
          d.Get<XmlGameItemData>()->GetPlayerItemData()};
}

TEST(TimeLeapWindow, ALeapOfOneOrFourWeeksFromEitherPartKeepsEverythingTogether) {
  constexpr int kWeeks = 5;
  for (const int n : {1, 4}) {
    for (const bool weekend : {false, true}) {
      SCOPED_TRACE(fmt::format("{} weeks from the {} part", n, weekend ? "weekend" : "weekday"));
      GameDriver d;
      Played(d, 6, kWeeks, weekend);
      // A date queued and an event armed in the weeks the leap undoes.
      d.Get<EventManager>()->eventDateData.push_back({0, 3});
      PlayOut(d).eventOn = true;
      const int target = kWeeks - n;
      const PlayerStatusList snapshots = *Data(d).playerStatusList;
      const PlayerScheduleList records = *Store(d).playScheData;
      const PlayerItemGroups owned = d.Get<XmlGameItemData>()->GetPlayerItemData();
      // The numbers the week returned to starts its pending part with.
      PlayerStatuseData numbers = snapshots[static_cast<size_t>(target - 1)];
      if (weekend) numbers = Data(d).weekdayEnds.at(target);
      OpenWindow(d);
      for (int i = 1; i < n; ++i) ASSERT_TRUE(d.Tap(std::string(kWindow) + "/IncreaseButton"));
      ASSERT_TRUE(d.Tap(std::string(kWindow) + "/ConfirmButton"));
      d.RunFrames(2);
      EXPECT_FALSE(d.IsActive(kWindow));
      const After after = Look(d);
      EXPECT_EQ(after, (After{static_cast<size_t>(target), static_cast<size_t>(target), numbers,
                              weekend ? 1 : 0, 6 - n, 6 - n, false, false, owned}));
      for (int i = 0; i < target; ++i) {
        EXPECT_EQ((*Store(d).playScheData)[static_cast<size_t>(i)],
                  records[static_cast<size_t>(i)]);
        EXPECT_EQ((*Data(d).playerStatusList)[static_cast<size_t>(i)],
                  snapshots[static_cast<size_t>(i)]);
      }
      // The planner: the target week's weekday part as played and locked in the weekend part,
      // an empty plan in the weekday part.
      for (int i = 0; i < schedule::kSlotCount; ++i) {
        const ScheduleManager::PlanSlot& slot = Planner(d).slots[static_cast<size_t>(i)];
        const bool played = weekend && i < schedule::kWeekdaySlots;
        EXPECT_EQ(slot.code,
                  played ? records[static_cast<size_t>(target)].weekData[static_cast<size_t>(i)]
                         : std::string())
            << i;
        EXPECT_FALSE(slot.removable) << i;
      }
      EXPECT_EQ(Planner(d).currentWeek, target);
      EXPECT_EQ(Planner(d).selectWeek, target);
      // Achievement 40 once, 41 once per week.
      std::map<std::string, AchievementState> states;
      d.RunFrames(2);
      d.Get<OnlineServices>()->games().LoadAchievements([&](std::vector<AchievementState> all) {
        for (AchievementState& s : all) states[s.id] = s;
      });
      d.RunFrames(2);
      EXPECT_TRUE(states["petal_ach_39"].completed);
      EXPECT_DOUBLE_EQ(states["petal_ach_40"].percentCompleted, n * 10.0);
      // And all of it once more after a kill.
      d.Kill();
      ContinueRun(d);
      d.RunSeconds(2);
      EXPECT_EQ(Look(d), after);
    }
  }
}

// Her event 2's first choice queues a date with her (the packaged script, played in the event
// window): a leap over that week forgets the date, after a kill too, and arms nothing.
TEST(TimeLeapWindow, ALeapForgetsTheDateAnEventOfTheRewoundWeekQueued) {
  GameDriver d;
  Played(d, 1, 1, false);
  Data(d).SetEventData(0, 2);
  Data(d).SetGoodFeelingData(0, 55);
  HireShop(d, 0);
  PickHomeRestForTheRest(d);
  Start(d);
  PlayToEnd(d);  // the event played with its first choices
  ASSERT_EQ(d.Get<EventManager>()->eventDateData.size(), 1u) << "the event queued a date";
  ASSERT_EQ(d.Get<EventManager>()->eventDateData[0].characterNum, 0);
  OpenWindow(d);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/ConfirmButton"));
  d.RunFrames(2);
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "after a kill" : "at once");
    if (killed) {
      d.Kill();
      ContinueRun(d);
    }
    EXPECT_TRUE(d.Get<EventManager>()->eventDateData.empty());
    EXPECT_FALSE(PlayOut(d).eventOn);
    EXPECT_FALSE(PlayOut(d).eventInputExist);
    EXPECT_EQ(Data(d).GetEvent(0), 0) << "the week before it had no event";
    EXPECT_EQ(Data(d).GetDayOrEnd(), 1) << "the weekend part of the first week";
  }
}

TEST(TimeLeapWindow, ALeapRefusedCostsNothingAndChangesNothing) {
  GameDriver d;
  Played(d, 2, 3, false);
  const After before = Look(d);
  OpenWindow(d);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/IncreaseButton"));
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/IncreaseButton"));
  ASSERT_EQ(Count(d), "3");
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/ConfirmButton"));
  EXPECT_TRUE(d.IsActive(kLack));
  EXPECT_EQ(d.Text(std::string(kLack) + "/Panel/Text"),
            "타임리프 티켓이 모자라요.\n3주 되돌리려면 티켓 3개가 필요해요.");
  EXPECT_EQ(Look(d), before);
  d.Back();
  EXPECT_FALSE(d.IsActive(kLack));
  // More weeks than are finished, or while a part is under way: refused before anything is spent.
  Leap(d).UseTimeLeap(4);
  EXPECT_EQ(Look(d), before);
  Planner(d).isDoingSchedule = 1;
  Leap(d).UseTimeLeap(1);
  EXPECT_EQ(Look(d), before);
}

TEST(TimeLeapWindow, TheItemsCannotBeSpentBeforeTheCloudRowHasLoaded) {
  DriverOptions noSignIn;
  noSignIn.files.emplace_back("games_stand_in.json", R"({"signInFails": true})");
  GameDriver d(noSignIn);
  NewRun(d);
  PlayWeek(d, kWeekday, kWeekend);
  const After before = Look(d);
  OpenWindow(d);
  EXPECT_EQ(d.Text(std::string(kWindow) + "/ConfirmButton/Held"),
            DataController::kPaidValuesLoading);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/ConfirmButton"));
  EXPECT_EQ(d.Text(std::string(kLack) + "/Panel/Text"), DataController::kPaidValuesNotReadyNotice);
  EXPECT_EQ(Look(d), before);
}

// Whatever the frame time, the pendulum swings between the turns and never runs away.
TEST(TimeLeapWindow, ThePendulumStaysWithinItsSwing) {
  for (const float dt : {1 / 60.0f, 0.5f, 2.0f}) {
    TimeLeap::Swing swing;
    float highest = 0, lowest = 0;
    for (int frame = 0; frame < 2000; ++frame) {
      swing = TimeLeap::SpinPendulum(swing, dt);
      highest = std::max(highest, swing.angle);
      lowest = std::min(lowest, swing.angle);
    }
    EXPECT_LE(highest, 39.0f) << dt;
    EXPECT_GE(lowest, -39.0f) << dt;
    EXPECT_GT(highest, 30.0f) << dt;
    EXPECT_LT(lowest, -30.0f) << dt;
  }
  // Through the middle at 60 degrees a second.
  EXPECT_FLOAT_EQ(TimeLeap::SpinPendulum({}, 0.01f).angle, 0.6f);
}

}  // namespace
