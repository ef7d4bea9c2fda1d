// The plan store: the stored keys of a started part, continue, the week end, the time leap and
// plan codes read from outside.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "schedule/schedule_data_controller.h"
#include "state/save_document.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

// A full week of valid plan codes, cycling through the six activities from 4 to 9. The digit in
// front is what tells one test week from another.
PlayerScheduleData Week(const char* digit) {
  PlayerScheduleData week;
  for (size_t i = 0; i < week.weekData.size(); ++i) {
    week.weekData[i] =
        std::string(digit) + std::string(schedule::ActivityCode(4 + static_cast<int>(i % 6)));
  }
  return week;
}

TEST(PlanStore, AStartedWeekendPartIsStoredUnderItsKeysAndComesBackOnContinue) {
  GameDriver d;
  NewRun(d);
  ScheduleDataController& store = Store(d);
  store.satAm = "fre2_sho";
  store.satPm = "ptj2_mov";
  store.sunAm = "edu1_spe";
  store.sunPm = "fre1_hom";
  store.SetShceduleWeekendData();
  d.RunFrames(1);
  EXPECT_EQ(d.platform().settings.GetString("SaturdayAm", ""), "fre2_sho");
  EXPECT_EQ(d.platform().settings.GetString("SaturdayPm", ""), "ptj2_mov");
  d.Restart();
  ContinueRun(d);
  // Slots run two a day from Monday morning, so Saturday morning is 10 and Sunday afternoon is 13.
  EXPECT_EQ(Store(d).inputData.weekData[10], "fre2_sho");
  EXPECT_EQ(Store(d).inputData.weekData[11], "ptj2_mov");
  EXPECT_EQ(Store(d).inputData.weekData[13], "fre1_hom");
}

// A planned slot's key waits in memory (it mirrors the record); a killed game finds it again
// because the first frame of the next start sets the keys from the record.
TEST(PlanStore, APlannedSlotsKeyLostWithAKillIsSetAgainFromTheRecord) {
  GameDriver d;
  NewRun(d);
  Store(d).SetPlanSlot(2, "1edu2_flo");
  d.RunFrames(1);
  // A second Settings object reads the file on disk, while the platform's own holds the values in
  // memory. If the key were already on disk, finding it after the kill would prove nothing about
  // the record.
  EXPECT_EQ(Settings(d.dataFolder() / "settings.db").GetString(schedule::kPlanKeys[2], "none"),
            "none")
      << "the key is not written alone";
  d.Kill();
  // The key is checked before the run is continued, because it is the first frame that restores it
  // and not the continue.
  d.RunFrames(1);
  EXPECT_EQ(d.platform().settings.GetString(schedule::kPlanKeys[2], ""), "1edu2_flo");
  ContinueRun(d);
  EXPECT_EQ(Store(d).inputData.weekData[2], "1edu2_flo");
}

TEST(PlanStore, UnknownPlanCodesInTheRecordReadAsEmptySlots) {
  GameDriver d;
  NewRun(d);
  // The last code has a known activity behind a digit that is not accepted, so the digit is
  // checked as well as the activity.
  for (const char* bad : {"dat9_zzz", "<color=red>", "edu7_non", "3edu1_spe"}) {
    Store(d).SetPlanSlot(0, bad);
    // The valid neighbour shows that a bad code empties its own slot and does not discard the rest
    // of the plan.
    Store(d).SetPlanSlot(1, std::string("1") + "edu2_flo");
    d.RunFrames(1);
    d.Kill();
    ContinueRun(d);
    EXPECT_EQ(Store(d).inputData.weekData[0], "") << bad;
    EXPECT_EQ(Store(d).inputData.weekData[1], "1edu2_flo");
  }
}

TEST(PlanStore, TheWeekEndAppendsTheRecordAndEmptiesTheKeys) {
  GameDriver d;
  NewRun(d);
  Store(d).inputData = Week("1");
  // The keys start out filled, so that finding them empty later is the work of the week end.
  for (const char* key : schedule::kPlanKeys) d.platform().settings.SetString(key, "edu1_spe");
  Store(d).SavePlayerScheduleData();
  ASSERT_EQ(Store(d).playScheData->size(), 1u);
  EXPECT_EQ(Store(d).playScheData->back(), Week("1"));
  EXPECT_EQ(Store(d).inputData, PlayerScheduleData{});
  d.RunFrames(1);
  for (const char* key : schedule::kPlanKeys) {
    // The default "x" tells an emptied key from a missing one: the key has to be there and hold an
    // empty string.
    EXPECT_EQ(d.platform().settings.GetString(key, "x"), "") << key;
  }
  d.Restart();
  ContinueRun(d);
  ASSERT_EQ(Store(d).playScheData->size(), 1u) << "the record reached the file";
}

// The weeks the file on disk holds in its last round.
int WeeksInFile(GameDriver& d) {
  const SaveFile& saved = PlayerScheduleLayout::kSaveFile;
  auto document = SaveDocument::ReadCiphered(d.dataFolder() / saved.fileName, saved.rootName);
  // -1 means that no document could be read, which keeps it apart from a readable file whose last
  // round has no weeks.
  if (!document) return -1;
  // The root's children are the rounds and a round's children are its weeks. With no round at all,
  // last is a null node, which has no children, and the count is 0.
  pugi::xml_node last = (*document)->document_element().last_child();
  return static_cast<int>(std::distance(last.children().begin(), last.children().end()));
}

// A week the file could not take is written by the next step, though that step changes only the
// plan: the record's weeks are the same, the file is still behind them.
TEST(PlanStore, AWeekTheFileCouldNotTakeIsWrittenAtTheNextStep) {
  GameDriver d;
  NewRun(d);
  const std::filesystem::path file = d.dataFolder() / PlayerScheduleLayout::kSaveFile.fileName;
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);  // nothing can be written in its place
  Store(d).inputData = Week("1");
  Store(d).SavePlayerScheduleData();
  d.RunFrames(1);
  // The directory goes away before the next step, so that step's write can succeed; remove works
  // here because the directory is empty.
  std::filesystem::remove(file);
  EXPECT_EQ(WeeksInFile(d), -1);
  Store(d).SetPlanSlot(0, "1edu2_flo");
  d.RunFrames(1);
  EXPECT_EQ(WeeksInFile(d), 1);
  // Once the file has caught up, another plan change must not write the same week a second time.
  Store(d).SetPlanSlot(1, "1edu2_flo");
  d.RunFrames(1);
  EXPECT_EQ(WeeksInFile(d), 1);
}

// A leap is taken only from one to four weeks and never for more than are recorded; a refused leap
// leaves the records and the plan as they were.
TEST(PlanStore, TimeLeapRewindsTheRecordsAndInTheWeekendPartTheWeekdayPlan) {
  const struct {
    const char* why;
    int records, leap, weekendPending;
    bool done;
    int kept;
  } kCases[] = {
      {"two weeks from the weekday part", 10, 2, 0, true, 8},
      {"three weeks from the weekend part", 5, 3, 1, true, 2},
      {"every week", 4, 4, 0, true, 0},
      {"one more than there are", 3, 4, 1, false, 3},
      {"five, more than a leap undoes", 10, 5, 0, false, 10},
      {"none at all", 0, 1, 0, false, 0},
      {"zero weeks", 3, 0, 0, false, 3},
  };
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    ScheduleDataController& store = Store(d);
    // Records alternate by index, "0" on even and "2" on odd ones, so a restored plan shows which
    // record it came from.
    for (int i = 0; i < c.records; ++i) store.playScheData->push_back(Week(i % 2 ? "2" : "0"));
    store.inputData.weekData[0] = "edu6_tea";
    EXPECT_EQ(store.SubPlayerScheduleDataByTimeleap(c.leap, c.weekendPending), c.done) << c.why;
    EXPECT_EQ(static_cast<int>(store.playScheData->size()), c.kept) << c.why;
    d.RunFrames(1);
    if (c.done && c.weekendPending == 1) {
      // The plan comes from the earliest week undone, whose index equals the number kept: five
      // records less three keep 0 and 1, and record 2, an even one, becomes the plan.
      const PlayerScheduleData rewound = Week(c.kept % 2 ? "2" : "0");
      // Only the ten weekday slots are rewound and checked, since they are the part already played
      // when the weekend is pending.
      for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(store.inputData.weekData[static_cast<size_t>(i)],
                  rewound.weekData[static_cast<size_t>(i)])
            << c.why;
        EXPECT_EQ(d.platform().settings.GetString(schedule::kPlanKeys[static_cast<size_t>(i)], ""),
                  rewound.weekData[static_cast<size_t>(i)]);
      }
    } else {
      EXPECT_EQ(store.inputData.weekData[0], "edu6_tea") << c.why;
    }
  }
}

TEST(PlanStore, ANewRoundKeepsTheFinishedRunAndStartsEmpty) {
  GameDriver d;
  NewRun(d);
  Store(d).playScheData->push_back(Week("1"));
  // Saving appends the current plan, empty here, behind the week pushed by hand, which is why the
  // finished round ends up with two weeks.
  Store(d).SavePlayerScheduleData();
  Store(d).SetNextRoundScheduleData();
  EXPECT_TRUE(Store(d).playScheData->empty());
  auto* file = d.Get<XmlPlayerScheduleData>();
  ASSERT_EQ(file->rounds.size(), 2u);
  EXPECT_EQ(file->rounds.front()->size(), 2u);
}

}  // namespace
