// The commit record: Continue restores the numbers exactly, a kill loses at most the change under
// way, the weekly file follows the record wherever a kill left it, and the record stays small.
#include "state/player_live_data.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/files.h"
#include "tests/state/state_fixture.h"

namespace {

class LiveRecord : public testing::Test {
 protected:
  StateRuns runs;
  DataController& data() { return runs.data(); }
  std::filesystem::path StatusFile() const { return runs.folders.File("PlayerStatuseData.xml"); }
  std::filesystem::path RecordFile() const { return runs.folders.File("PlayerLiveData.xml"); }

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
  void EndWeek() {
    data().AddStrength(1);
    data().SavePlayerDataByWeekday();
    data().AddMoney(1000);
    data().SavePlayerDataByWeekend();
    runs.run->Frame();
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

TEST_F(LiveRecord, ASlotPlayingOutIsNotCommittedUntilItFinishes) {
  runs.run->live->SetHeld(true);
  data().AddStrength(5);
  runs.run->Frame();
  runs.Kill();
  Continue();
  EXPECT_EQ(data().GetStrength(), 80) << "an interrupted slot plays again from its start";

  runs.run->live->SetHeld(true);
  data().AddStrength(5);
  runs.run->Frame();
  ASSERT_TRUE(runs.run->live->Commit());  // the slot finished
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

// A kill between the commit and the status file's write leaves the file a week behind; a commit
// that never happened leaves it a week ahead. Either way the next start brings it in line.
TEST_F(LiveRecord, TheStatusFileFollowsTheRecordFromBehindAndFromAhead) {
  EndWeek();
  const std::string oneWeek = ReadFile(StatusFile());
  EndWeek();
  const PlayerStatuseData second = data().playerStatusList->back();
  WriteFile(StatusFile(), oneWeek);
  runs.Kill();
  runs.run->Frame();  // the first frame, before any window reads a store
  ASSERT_EQ(runs.run->status->GetData()->size(), 2u) << "repaired as the game starts";
  EXPECT_EQ(runs.run->status->GetData()->back(), second);
  EXPECT_NE(ReadFile(StatusFile()), oneWeek);

  std::vector<std::string> twoWeeksRecord;
  for (const char* name : PlayerLiveData::kCopies) {
    twoWeeksRecord.push_back(ReadFile(runs.folders.File(name)));
  }
  Continue();
  runs.run->Frame();
  EndWeek();
  for (size_t i = 0; i < twoWeeksRecord.size(); ++i) {
    WriteFile(runs.folders.File(PlayerLiveData::kCopies[i]), twoWeeksRecord[i]);
  }
  runs.Kill();
  runs.run->Frame();
  ASSERT_EQ(runs.run->status->GetData()->size(), 2u);
  Continue();
  EXPECT_EQ(data().BuildSnapshot(), second);
}

// The record's two copies are written in turn; the newer whole one is the record.
std::filesystem::path NewerCopy(const StateFolders& folders) {
  std::filesystem::path newer;
  for (const char* name : PlayerLiveData::kCopies) {
    const auto path = folders.File(name);
    if (Files::Exists(path) && (newer.empty() || std::filesystem::last_write_time(path) >
                                                     std::filesystem::last_write_time(newer))) {
      newer = path;
    }
  }
  return newer;
}

void Tear(const std::filesystem::path& path) {
  std::string text = ReadFile(path);
  WriteFile(path, text.substr(0, text.size() / 2));
}

// A kill in the middle of a commit tears the copy being written: the other copy, one step
// older, is the record, and nothing is set aside.
TEST_F(LiveRecord, ATornCopyLeavesTheOtherOneStepOlder) {
  data().AddStrength(3);
  runs.run->Frame();
  data().AddStrength(4);
  runs.run->Frame();
  Tear(NewerCopy(runs.folders));
  runs.Kill();
  EXPECT_TRUE(runs.run->platform.setAside.empty());
  Continue();
  EXPECT_EQ(data().GetStrength(), 83);
}

TEST_F(LiveRecord, WhenNeitherCopyCanBeReadBothAreSetAsideAndTheSnapshotUsed) {
  data().AddStrength(3);
  data().SavePlayerDataByWeekend();
  runs.run->Frame();
  data().AddStrength(10);
  runs.run->Frame();
  for (const char* name : PlayerLiveData::kCopies) Tear(runs.folders.File(name));
  runs.Kill();
  EXPECT_FALSE(Files::Exists(RecordFile()));
  EXPECT_EQ(runs.run->platform.setAside.size(), 2u);
  Continue();
  EXPECT_EQ(data().GetStrength(), 83);
}

TEST_F(LiveRecord, TheRecordDoesNotGrowWithTheRun) {
  auto size = [this] {
    std::ostringstream text;
    runs.run->live->record().save(text, "", pugi::format_raw);
    return text.str().size();
  };
  for (int week = 0; week < 5; ++week) EndWeek();
  const size_t early = size();
  for (int week = 5; week < 63; ++week) EndWeek();
  const size_t late = size();
  EXPECT_LT(late, early + early / 10) << early << " bytes at week 5, " << late << " at week 63";
}

}  // namespace
