// Album mode: an event replayed as the album starts one. Only the choices taken in play can be
// pressed (all of them when the album has none of the block's), choosing changes nothing, the
// replay plays on through the lists of the same event and ends on the title's music; the run's
// selection, queued dates, log board and commit record come out of it untouched. The back key
// ends a replay.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "shell/album_manager.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace story_test;

constexpr int kNum = 15;

// List 0: a line and three choices; each choice's list goes on to list 4 (the same event, an
// afternoon start: a replay plays it at once), which ends the event and shows an illustration.
EventDialougeFile ReplayScript() {
  return {List({Spoken(kNum, "재현", "골라 봐."), ChoiceRecord(kNum, "2", "가", 1),
                ChoiceRecord(kNum, "0", "나", 2), ChoiceRecord(kNum, "2", "다", 3)},
               0, -1),
          List({Spoken(kNum, "재현", "가를 골랐네."), Spoken(kNum, "재현", "그럼.")}, 0, 4),
          List({Spoken(kNum, "재현", "나를 골랐네."), Spoken(kNum, "재현", "그럼.")}, 0, 4),
          List({Spoken(kNum, "재현", "다를 골랐네."), Spoken(kNum, "재현", "그럼.")}, 0, 4),
          List({Spoken(kNum, "재현", "나중 이야기."), Illustration(kNum, "04")}, 1, -1)};
}

std::string Music(GameDriver& d) {
  const AudioSource* bgm = d.Get<SoundManager>()->bgm_audio;
  return bgm != nullptr && bgm->clip != nullptr ? bgm->clip->name : "";
}

TEST(AlbumReplay, OnlyTheChoicesTakenAndNothingOfTheRunChanges) {
  const struct {
    const char* why;
    std::vector<int> taken;
    std::array<bool, 3> offered;
  } kCases[] = {
      {"choice 1 taken in play", {1}, {false, true, false}},
      {"choices 0 and 2 taken", {0, 2}, {true, false, true}},
      {"none recorded: all offered", {}, {true, true, true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    schedule_test::NewRun(d);
    OwnScripts scripts(d, ReplayScript());
    AlbumManager& album = *d.Get<AlbumManager>();
    for (int b : c.taken) album.SetEventChoiceNumber(0, kNum, b);
    // The run as it stands: a selected event, a queued date, lines on the board, committed.
    EventManager& events = Events(d);
    events.SetEventIndexByChoice(0, 4);
    events.eventDateData = {{0, 4}};
    d.Get<LogTest>()->SetLogBoardData("은애", "어서 와.");
    d.Get<DataController>()->SetGoodFeelingData(0, 40);
    d.RunFrames(1);
    const std::string committed = CommittedEventSection(d);
    ASSERT_NE(committed.find("list=\"4\""), std::string::npos) << committed;
    const EventProcessData before = *album.EventProgress(0, kNum);

    OpenEvent(d, 0, kNum, true);
    EXPECT_TRUE(events.isAlbumMode);
    EXPECT_TRUE(d.IsActive("Canvas/EventWindow/EndReplayButton"));
    EXPECT_FALSE(d.IsActive("Canvas/EventWindow/LogButton"));
    NextLine(d);
    EXPECT_FALSE(d.IsActive("Canvas/EventWindow/ChoicePanel/HintButton")) << "no hints in a replay";
    int pick = -1;
    for (int b = 0; b < 3; ++b) {
      const bool offered = d.Get<Button>(event_steps::ChoicePath(b))->interactable;
      EXPECT_EQ(offered, c.offered[static_cast<size_t>(b)]) << b;
      if (offered && pick < 0) pick = b;
    }
    ASSERT_TRUE(d.Tap(event_steps::ChoicePath(pick)));
    d.RunFrames(2);
    EXPECT_EQ(d.Get<DataController>()->GetGoodFeeling(0), 40) << "a replay changes no affection";
    EXPECT_EQ(album.EventProgress(0, kNum)->EventChoice, before.EventChoice);
    NextLine(d);
    NextLine(d);
    WaitIdle(d);
    EXPECT_EQ(d.Text(kLine), "나중 이야기.") << "the same event's next list plays on at once";
    NextLine(d);
    WaitIdle(d);
    EXPECT_EQ(album.eventIllustList->at(1).EventIllust[3], 1) << "a replay's picture is recorded";
    NextLine(d);
    WaitIdle(d);

    EXPECT_FALSE(d.IsActive(kWindow));
    EXPECT_FALSE(events.isAlbumMode);
    EXPECT_EQ(Music(d), "bgm_title");
    EXPECT_EQ(d.Get<DataController>()->GetEvent(0), 0) << "a replay counts nothing";
    EXPECT_EQ(album.EventProgress(0, kNum)->EventProcess, before.EventProcess);
    EXPECT_EQ(events.currentDialougeList, &scripts.files[0][4]) << "the run's selection is back";
    EXPECT_EQ(events.eventDateData, (std::vector<EventDateData>{{0, 4}}));
    const std::vector<std::pair<std::string, std::string>> board{{"은애", "어서 와."}};
    EXPECT_EQ(d.Get<LogTest>()->logLines, board) << "a replay writes nothing to the run's board";
    d.Get<PlayerLiveData>()->MarkDirty();
    d.RunFrames(1);
    EXPECT_EQ(CommittedEventSection(d), committed);
  }
}

TEST(AlbumReplay, TheBackKeyEndsAReplay) {
  GameDriver d;
  schedule_test::NewRun(d);
  OwnScripts scripts(d, ReplayScript());
  OpenEvent(d, 0, kNum, true);
  d.Back();
  WaitIdle(d);
  EXPECT_FALSE(d.IsActive(kWindow));
  EXPECT_FALSE(Events(d).isAlbumMode);
  EXPECT_EQ(Music(d), "bgm_title");
}

}  // namespace
