// The weekly snapshot and week-plan files: rounds, the shared current list, layouts and seeds.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "state/save_document.h"
#include "tests/state/state_fixture.h"

namespace {

// The seed spreads through the fields so that weeks with different seeds compare unequal:
// Snapshot(2) has Str 2, Money -2000 and Income 14. Negative numbers and affections on both sides
// of 400 are there to come back from the file unchanged.
PlayerStatuseData Snapshot(int seed) {
  PlayerStatuseData s;
  s.Str = seed;
  s.Money = -seed * 1000;
  s.Income = seed * 7;
  s.Store = {1, 0, 1, 0};
  s.Event = {seed, 2, 3, 4, 5, 6};
  s.GoodFeeling = {100, 399, 400, -5, 0, seed};
  return s;
}

TEST(WeeklyFiles, StatusFileIsAbsentUntilTheFirstSaveAndThePlanSeedIsWrittenOut) {
  StateFolders folders;
  StateRun run(folders);
  EXPECT_FALSE(Files::Exists(folders.File("PlayerStatuseData.xml")));
  EXPECT_TRUE(Files::Exists(folders.File("PlayerScheduleData.xml")));
  EXPECT_EQ(run.status->rounds.size(), 1u);  // the seed's empty SET, in memory
}

TEST(WeeklyFiles, GetDataIsTheHeldListAndSaveDataReplacesOnlyTheLastRound) {
  StateFolders folders;
  {
    StateRun run(folders);
    // Dropping the seed's round leaves GetData no last round to hand out, so it has to make a
    // fresh list.
    run.status->rounds.clear();
    auto fresh = run.status->GetData();
    EXPECT_TRUE(fresh->empty());
    EXPECT_TRUE(run.status->rounds.empty()) << "a fresh list must not be added";
    ASSERT_TRUE(run.status->SaveData(fresh));
    // The append comes after the save, so the second run finds Snapshot(1) only if the held list
    // is this same object and a later write stores it.
    fresh->push_back(Snapshot(1));
    EXPECT_EQ(run.status->GetData()->size(), 1u) << "appending through the list reaches the file";

    run.status->SetNextRountPlayerStatusData();
    run.status->GetData()->push_back(Snapshot(2));
    run.status->SetNextRountPlayerStatusData();
    // A separate list takes the place of the empty third round; rounds 0 and 1 must keep
    // Snapshot(1) and Snapshot(2).
    auto third = std::make_shared<PlayerStatusList>(PlayerStatusList{Snapshot(3), Snapshot(4)});
    ASSERT_TRUE(run.status->SaveData(third));
  }
  // The first run has ended with its scope, so what is compared from here on was read back from
  // the file.
  StateRun again(folders);
  ASSERT_EQ(again.status->rounds.size(), 3u);
  EXPECT_EQ(*again.status->rounds[0], PlayerStatusList{Snapshot(1)});
  EXPECT_EQ(*again.status->rounds[1], PlayerStatusList{Snapshot(2)});
  // The extra parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(*again.status->GetData(), (PlayerStatusList{Snapshot(3), Snapshot(4)}));
}

TEST(WeeklyFiles, SixtyFourWeeksRoundTripWithAllThirtyFields) {
  StateFolders folders;
  PlayerStatusList weeks;
  // Sixty-four is also the limit the out-of-range save test holds a round to, so a full round must
  // come back uncut.
  for (int i = 0; i < 64; ++i) weeks.push_back(Snapshot(i));
  {
    StateRun run(folders);
    ASSERT_TRUE(run.status->SaveData(std::make_shared<PlayerStatusList>(weeks)));
  }
  StateRun again(folders);
  EXPECT_EQ(*again.status->GetData(), weeks);
}

TEST(WeeklyFiles, AStatusItemMissingAnIntegerMakesTheFileUnreadable) {
  StateFolders folders;
  std::string item = R"(<item STR="1" MEN="2"/>)";
  // Root and cipher are right, which leaves the missing integers as the reason the file is
  // refused.
  WriteFile(folders.File("PlayerStatuseData.xml"),
            *SaveDocument::CipheredText("PLAYERSTATUS", "<SET>" + item + "</SET>"));
  StateRun run(folders);
  EXPECT_FALSE(Files::Exists(folders.File("PlayerStatuseData.xml")));
  ASSERT_EQ(run.status->rounds.size(), 1u);  // the seed
  EXPECT_TRUE(run.status->GetData()->empty());
}

TEST(WeeklyFiles, PlanSlotsKeepEmptyTextsAndAnyElementNames) {
  StateFolders folders;
  WriteFile(folders.File("PlayerScheduleData.xml"),
            *SaveDocument::CipheredText(
                "PLAYERSCHEDULE",
                R"(<ROUND><week MONAM="1edu1_spe" WEDPM="" SUNPM="2sto1_flo"/></ROUND>)"));
  {
    StateRun run(folders);
    ASSERT_EQ(run.schedule->GetData()->size(), 1u);
    const PlayerScheduleData& week = run.schedule->GetData()->front();
    EXPECT_EQ(week.weekData[0], "1edu1_spe");
    // Slots run two to a day from Monday morning: WEDPM is 2 * 2 + 1 = 5 and SUNPM is 6 * 2 + 1 =
    // 13.
    EXPECT_EQ(week.weekData[5], "");
    EXPECT_EQ(week.weekData[1], "");  // missing attribute
    EXPECT_EQ(week.weekData[13], "2sto1_flo");
    // Saving the unchanged list rewrites the file in the writer's own form: ROUND and week become
    // SET and item, and slots missing from the input are written as empty texts.
    ASSERT_TRUE(run.schedule->SaveData(run.schedule->GetData()));
  }
  auto document =
      SaveDocument::ReadCiphered(folders.File("PlayerScheduleData.xml"), "PLAYERSCHEDULE");
  ASSERT_TRUE(document);
  std::string inner = SaveDocument::InnerXml(**document);
  EXPECT_TRUE(inner.starts_with(R"(<SET><item MONAM="1edu1_spe" MONPM="" TUEAM="")")) << inner;
  EXPECT_NE(inner.find(R"(WEDPM="")"), std::string::npos) << inner;
}

}  // namespace
