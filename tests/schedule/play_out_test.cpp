// The play-out through its button: step counting, outcomes written into the plan, the income
// badge, the fallback to home rest, and the end-of-part routines.
#include <gtest/gtest.h>

#include "platform/formats.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

const std::vector<std::string> kTenLessons(10, "edu4_hea");

TEST(PlayOut, TenLessonsTakeThirtyOneCallsAndEndTheWeekdayPart) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  // One lesson draw per slot, below 5 a big success: only the fourth lesson goes perfectly.
  SeedDraws(d, [](Random& r) {
    for (int slot = 0; slot < 10; ++slot) {
      if ((r.Range(0, 100) < 5) != (slot == 3)) return false;
    }
    return true;
  });
  Start(d);
  // The start itself showed slot 0; each slot then takes three taps, the last one opening the
  // next slot; the 31st call closes slot 9 and starts the weekday-end routine.
  EXPECT_EQ(PlayOut(d).currentSche, 0);
  EXPECT_EQ(PlayOut(d).cnt_dia, 1);
  EXPECT_EQ(PlayToEnd(d), 30);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
  EXPECT_EQ(Planner(d).isWeekday, 1);
  EXPECT_EQ(Planner(d).isDoingSchedule, 0);
  EXPECT_EQ(PlayOut(d).currentSche, 10);
  EXPECT_FALSE(d.IsActive(kPlayOut));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Store(d).inputData.weekData[static_cast<size_t>(i)],
              i == 3 ? "2edu4_hea" : "1edu4_hea")
        << i;
  }
}

// A lesson's draw 0-99: below 5 a big success that doubles the gains and shows the big-success
// lines, otherwise a success.
TEST(PlayOut, ALessonDrawBelowFiveIsABigSuccessThatDoublesItsGains) {
  const struct {
    int draw;
    const char* recorded;
    int factor;
  } kCases[] = {
      {0, "2edu4_hea", 2}, {4, "2edu4_hea", 2}, {5, "1edu4_hea", 1}, {99, "1edu4_hea", 1}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    Pick(d, kTenLessons);
    const ScheduleMenuData* row = Store(d).MenuRowByCode("edu4_hea");
    ASSERT_NE(row, nullptr);
    NextDrawIs(d, 0, 100, c.draw);
    Start(d);
    EXPECT_EQ(Store(d).inputData.weekData[0], c.recorded) << c.draw;
    Next(d);  // the heroine's line: the gains
    EXPECT_EQ(Data(d).GetStrength(), 80 + c.factor * row->Str) << c.draw;
    EXPECT_EQ(Data(d).GetMental(), 80 + c.factor * row->Men) << c.draw;
    EXPECT_EQ(Data(d).GetSick(), row->Sic) << "fatigue is never doubled";
    const ScheduleDataController::MenuData& lines = ScheduleDataController::menuData[7];
    EXPECT_EQ(d.Text(std::string(kNext) + "/CharacterDialouge"),
              c.factor == 2 ? lines.midBigSuccessDialouge : lines.midSuccessDialouge);
  }
}

TEST(PlayOut, ATapDuringTheEndRoutineChangesNothing) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);
  while (!PlayOut(d).busy()) Next(d);
  // The fade is under way: more taps and direct calls must not end the part twice.
  PlayOut(d).SetDisplay();
  PlayOut(d).OnClickNextDialouge();
  d.RunSeconds(2.5);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
  EXPECT_EQ(PlayOut(d).currentSche, 10);
}

TEST(PlayOut, AnUnaffordableLessonIsPlayedAsHomeRestWithItsFailureDigit) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);  // slot 0 drawn with the money still there
  Data(d).SetMoney(100);
  Next(d);
  Next(d);
  Next(d);  // closes slot 0, opens slot 1 without the money
  EXPECT_EQ(Store(d).inputData.weekData[1], "0edu4_hea");
  EXPECT_EQ(PlayOut(d).scheCode, "fre1_hom");
  EXPECT_EQ(PlayOut(d).dataIndex, 16);
  EXPECT_EQ(d.Text(std::string(kNext) + "/CharacterDialouge"),
            ScheduleDataController::menuData[16].startDialouge);
}

// A job's outcome: its success ratio from the heroine's values, then a draw 1-99. Below 0 the
// job fails (70 % of the pay) when ratio + 100 is below the draw; from 0 it goes perfectly
// (150 %) when the draw is at most the ratio.
TEST(PlayOut, AJobPaysItsOutcomePercentAndShowsItOnTheBadge) {
  const struct {
    const char* why;
    const char* code;
    int strength;
    int draw;
    int percent;
    const char* recorded;
  } kCases[] = {
      {"far below the cinema's demands: always fails", "ptj2_mov", 80, 1, 70, "0ptj2_mov"},
      {"house work asks nothing: ratio 0", "ptj1_hom", 80, 1, 100, "1ptj1_hom"},
      {"house work never goes perfectly", "ptj1_hom", 80, 99, 100, "1ptj1_hom"},
      {"street cleaning, strength 85 of 100: ratio -75, draw 25", "ptj3_sca", 85, 25, 100,
       "1ptj3_sca"},
      {"street cleaning, strength 85 of 100: ratio -75, draw 26", "ptj3_sca", 85, 26, 70,
       "0ptj3_sca"},
      {"street cleaning, strength 150: ratio 10, draw 10", "ptj3_sca", 150, 10, 150, "2ptj3_sca"},
      {"street cleaning, strength 150: ratio 10, draw 11", "ptj3_sca", 150, 11, 100, "1ptj3_sca"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    NewRun(d);
    Data(d).SetStrength(c.strength);
    Pick(d, std::vector<std::string>(10, c.code));
    const ScheduleMenuData* row = Store(d).MenuRowByCode(c.code);
    ASSERT_NE(row, nullptr);
    NextDrawIs(d, 1, 100, c.draw);
    Start(d);
    EXPECT_EQ(Store(d).inputData.weekData[0], c.recorded);
    const int before = Data(d).GetMoney();
    Next(d);  // heroine's line: the money changes
    const int pay = c.percent * (row->Income / 100);
    EXPECT_EQ(Data(d).GetMoney() - before, pay - row->Cost);
    Next(d);  // closing line and badge
    EXPECT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow/IncreaseMoney"));
    EXPECT_EQ(d.Text("Canvas/ScheduleDoingWindow/IncreaseMoney/Text"), "+" + FormatGrouped(pay));
  }
}

TEST(PlayOut, TheWeekEndAppendsOneRecordAndOneSnapshotWithTheOutcomeDigits) {
  GameDriver d;
  NewRun(d);
  PlayWeek(d, kTenLessons, {"fre1_hom", "fre2_sho", "fre3_par", "ptj1_hom"});
  ASSERT_EQ(Store(d).playScheData->size(), 1u);
  EXPECT_EQ(Data(d).playerStatusList->size(), 1u);
  EXPECT_EQ(Data(d).GetDayOrEnd(), 0);
  EXPECT_EQ(Data(d).GetWeekNum(), 1);
  const PlayerScheduleData& week = Store(d).playScheData->front();
  for (const std::string& slot : week.weekData) {
    EXPECT_TRUE(schedule::HasOutcomePrefix(slot)) << slot;
  }
  EXPECT_EQ(week.weekData[10], "1fre1_hom");
  EXPECT_EQ(Data(d).playerStatusList->back().Money, Data(d).GetMoney());
  for (const char* key : schedule::kPlanKeys) {
    EXPECT_EQ(d.platform().settings.GetString(key, "x"), "") << key;
  }
  EXPECT_EQ(Planner(d).currentWeek, 1);
}

}  // namespace

namespace {

// The part flag and the position in the settings only mirror the commit record: when the record
// is gone (set aside as unreadable, say), stale keys never reopen a part that has no plan.
TEST(PlayOut, StaleKeysWithoutARecordNeverReopenAPart) {
  GameDriver d;
  NewRun(d);
  Pick(d, kTenLessons);
  Start(d);
  Next(d);
  Next(d);
  Next(d);
  ASSERT_EQ(d.platform().settings.GetInt("IsDoingSchedule"), 1);
  ASSERT_EQ(d.platform().settings.GetInt("CurrentScheduleNum"), 1);
  for (const char* copy : PlayerLiveData::kCopies) std::filesystem::remove(d.dataFolder() / copy);
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Planner(d).isDoingSchedule, 0);
  EXPECT_EQ(PlayOut(d).currentSche, 0);
  d.Get<MainManger>()->ScheduleWriteCondition();
  d.RunFrames(1);
  EXPECT_TRUE(d.IsActive(kPlanner));
  EXPECT_FALSE(d.IsActive(kPlayOut));
}

// A position read from the record is kept within the part under way, or at its start when none.
TEST(PlayOut, AnOutOfRangePositionInTheRecordStaysInsideThePendingPart) {
  const struct {
    int stored, weekendPending, doing, expected;
  } kCases[] = {{3, 1, 1, 10}, {14, 0, 1, 10}, {12, 1, 1, 12}, {7, 0, 0, 0},
                {7, 1, 0, 10}, {99, 1, 1, 14}, {-5, 0, 1, 0}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    Data(d).SetDayOrEnd(c.weekendPending);
    for (int i = 0; i < schedule::kSlotCount; ++i) Store(d).SetPlanSlot(i, "edu4_hea");
    Planner(d).isDoingSchedule = c.doing;
    PlayOut(d).currentSche = c.stored;
    d.Get<PlayerLiveData>()->MarkDirty();
    d.RunFrames(1);
    d.Kill();
    ContinueRun(d);
    EXPECT_EQ(PlayOut(d).currentSche, c.expected) << c.stored << " " << c.weekendPending;
  }
}

}  // namespace

namespace {

// The heroine speaks under the name the player gave her wherever the tables write "설화" (house
// work, home rest, shopping, the park) and on the home rest a lesson falls back to; her name is
// shown as typed, never read as markup, on the name plate and on the log board.
TEST(PlayOut, TheHeroineSpeaksUnderHerOwnNameShownAsTyped) {
  for (const char* name : {"민지", "<b>지</b>", "<size=9>"}) {
    SCOPED_TRACE(name);
    GameDriver d;
    NewRun(d);
    Data(d).SetPlayerName(name);
    Pick(d, {"ptj1_hom", "fre2_sho", "fre3_par", "edu1_spe", "fre1_hom", "fre1_hom", "fre1_hom",
             "fre1_hom", "fre1_hom", "fre1_hom"});
    Start(d);
    const std::string plate = std::string(kPlayOut) + "/NamePlate/CharacterName";
    for (int slot = 0; slot < 4; ++slot) {
      if (slot == 3) Data(d).SetMoney(0);  // the lesson cannot be paid: home rest
      if (slot > 0) Next(d);               // closes the slot before, opens this one
      EXPECT_EQ(d.session().ShownText(plate), name) << "start line of slot " << slot;
      Next(d);
      EXPECT_EQ(d.session().ShownText(plate), name) << "her line in slot " << slot;
      Next(d);
      EXPECT_EQ(d.session().ShownText(plate), name) << "end line of slot " << slot;
    }
    EXPECT_EQ(Store(d).inputData.weekData[3], "0edu1_spe");
    const LogTest& log = *d.Get<LogTest>();
    ASSERT_EQ(log.logList.size(), 12u);
    for (GameObject* bubble : log.logList) {
      EXPECT_EQ(d.session().ShownText(bubble->Path() + "/Name"), name);
      EXPECT_EQ(bubble->name, "LogObject_Other") << "her own bubble";
    }
  }
}

}  // namespace

namespace {

// What a portrait shows: each layer's picture, empty when the layer is off.
struct Drawn {
  std::string body, face, clothes, hair;
  bool operator==(const Drawn&) const = default;
};

Drawn DrawnAt(GameDriver& d, const char* portrait) {
  const std::string path = std::string(kPlayOut) + "/" + portrait + "/";
  auto layer = [&](const char* name) {
    const Image* image = d.Get<Image>(path + name);
    return image != nullptr && image->enabled ? image->sprite : std::string();
  };
  if (!d.IsActive(path.substr(0, path.size() - 1))) return {};
  return {layer("Body"), layer("Face"), layer("Clothes"), layer("Hair")};
}

void PrintTo(const Drawn& s, std::ostream* os) {
  *os << s.body << " / " << s.face << " / " << s.clothes << " / " << s.hair;
}

// A shift shows the shop's character with a face and in its outfit: the first shop its owner,
// a side character without clothes of her own.
TEST(PlayOut, AShiftShowsTheShopsCharacterWithAFace) {
  const struct {
    int shop;
    Drawn left;
  } kCases[] = {
      {0, {"standingSprite_s1Chief", "faceSprite_s1Chief_00", "", ""}},
      {1, {"standingSprite_SJ", "faceSprite_SJ_00", "clothSprite_SJ_01", "hairSprite_SJ_01"}},
      {2, {"standingSprite_HM", "faceSprite_HM_00", "clothSprite_HM_01", "hairSprite_HM_01"}},
      {3, {"standingSprite_GE", "faceSprite_GE_00", "clothSprite_GE_01", "hairSprite_GE_01"}},
  };
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    HireShop(d, c.shop);
    PickHomeRestForTheRest(d);
    Start(d);
    for (int taps = 0; !PlayOut(d).scheCode.starts_with("sto") && taps < 40; ++taps) Next(d);
    ASSERT_EQ(PlayOut(d).cnt_dia, 1) << "the shift's opening line";
    EXPECT_EQ(DrawnAt(d, "SpeakerLeftImage"), c.left) << "shop " << c.shop;
    // Every layer is a whole figure's canvas: the face lies over the body, not in a box of its own.
    const std::string left = std::string(kPlayOut) + "/SpeakerLeftImage/";
    EXPECT_EQ(ComputeWorldRect(d.Find(left + "Face")), ComputeWorldRect(d.Find(left + "Body")));
    EXPECT_EQ(DrawnAt(d, "SpeakerRightImage"), Drawn{}) << "shop " << c.shop;
  }
}

// The heroine in her outfit with a face: her usual one, disappointed after a failed job, beaming
// after a lesson that went perfectly.
TEST(PlayOut, TheHeroineShowsTheFaceHerSlotGivesHer) {
  const struct {
    const char* code;
    int draw;  // the slot's outcome draw: a job's 1-99, a lesson's 0-99
    const char* face;
  } kCases[] = {{"ptj1_hom", 50, "faceSprite_Main_00"},
                {"ptj2_mov", 1, "faceSprite_Main_05"},
                {"edu4_hea", 0, "faceSprite_Main_02"},
                {"edu4_hea", 50, "faceSprite_Main_00"}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    Pick(d, std::vector<std::string>(10, c.code));
    NextDrawIs(d, schedule::Family(c.code) == "ptj" ? 1 : 0, 100, c.draw);
    Start(d);
    Next(d);  // her line
    EXPECT_EQ(DrawnAt(d, "SpeakerRightImage"),
              (Drawn{"standingSprite_Main", c.face, "clothSprite_Main_01", "hairSprite_Main_01"}))
        << c.code << " drawn " << c.draw;
  }
}

}  // namespace
