// The live record: Continue restores the numbers exactly, a kill loses at most the change under
// way, and a record that does not belong to the run on file is never used.
#include "state/player_live_data.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/state/state_fixture.h"

namespace {

class LiveRecord : public testing::Test {
 protected:
  StateRuns runs;
  DataController& data() { return runs.data(); }

  void SetUp() override {
    data().ClearDataControllerData();
    data().SetWasPlaying(1);
    runs.run->Frame();
  }
  // Mid-week changes that no weekly snapshot holds.
  void ChangeNumbers() {
    data().AddCharm(7);
    data().SubMoney(12345);
    data().AddGoodFeeling(3, 101);
    data().SetStoreData(2, 1);
    data().AddEvent(1, 2);
    data().AddResume(1);
    data().AddSickCount(1);
  }
  void Continue() { data().InitDataControllerData(); }
};

TEST_F(LiveRecord, ContinueAfterARestartRestoresEveryNumberExactly) {
  data().SavePlayerDataByWeekday();
  data().SavePlayerDataByWeekend();
  ChangeNumbers();
  data().SavePlayerDataByWeekday();
  runs.run->Frame();
  PlayerStatuseData numbers = data().BuildSnapshot();
  PlayerStatuseData weekdayEnd = data().tmpPlayerStatus;

  runs.Restart();
  Continue();
  EXPECT_EQ(data().BuildSnapshot(), numbers);
  EXPECT_EQ(data().tmpPlayerStatus, weekdayEnd);
  EXPECT_EQ(data().GetResume(), 1);
  EXPECT_EQ(data().GetCharm(), 17);
  EXPECT_EQ(data().GetMoney(), 500000 - 12345);
}

TEST_F(LiveRecord, AKillLosesOnlyTheChangeOfTheUnfinishedFrame) {
  data().AddCharm(7);
  runs.run->Frame();
  data().AddMoney(999);  // killed before this frame ends
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetCharm(), 17);
  EXPECT_EQ(data().GetMoney(), 500000);
}

TEST_F(LiveRecord, ASlotPlayingOutIsNotWrittenUntilItFinishes) {
  runs.run->live->SetHeld(true);
  data().AddStrength(5);
  runs.run->Frame();
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetStrength(), 80) << "an interrupted slot plays again from its start";

  runs.run->live->SetHeld(true);
  data().AddStrength(5);
  runs.run->Frame();
  ASSERT_TRUE(runs.run->live->Write());  // the slot finished
  runs.run->live->SetHeld(false);
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetStrength(), 85);
}

TEST_F(LiveRecord, NothingOverwritesTheRecordBeforeTheRunIsSetUp) {
  ChangeNumbers();
  runs.run->Frame();
  runs.Restart();
  data().AddStrength(1);  // at the title, before Continue
  runs.run->Frame();
  runs.Restart();
  Continue();
  EXPECT_EQ(data().GetCharm(), 17);
}

TEST_F(LiveRecord, ARecordOfAnotherRunIsNotUsed) {
  data().AddStrength(10);
  runs.run->Frame();
  // The week ends on file, and the process dies before the live record follows.
  data().SavePlayerDataByWeekend();
  data().AddStrength(10);
  data().SavePlayerDataByWeekend();
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetStrength(), 100) << "the last weekly snapshot, not the older live record";
  EXPECT_EQ(data().playerStatusList->size(), 2u);

  // A new game replaces the round: an old record must not come back.
  data().AddStrength(10);
  runs.run->Frame();
  data().ClearDataControllerData();
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetStrength(), 80);
}

TEST_F(LiveRecord, AnUnreadableRecordIsSetAsideAndTheSnapshotUsed) {
  data().AddStrength(3);
  data().SavePlayerDataByWeekend();
  runs.run->Frame();
  auto path = runs.folders.File("PlayerLiveData.xml");
  std::string text = ReadFile(path);
  WriteFile(path, text.substr(0, text.size() - 20));
  runs.Kill();
  EXPECT_FALSE(Files::Exists(path));
  Continue();
  EXPECT_EQ(data().GetStrength(), 83);
}

}  // namespace
