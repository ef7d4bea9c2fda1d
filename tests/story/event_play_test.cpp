// Events in play, through the driver the way a player reaches them: shop shifts lead four
// characters into their first events, each played with its choices, counted once, the slot
// going on; the album file holds what was seen and chosen. A kill anywhere in an event plays the
// slot again from its start with nothing counted twice; Continue keeps the armed event and the
// queued dates, New game clears them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/random.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace story_test;
using namespace schedule_test;

struct Played {
  int character;
  int slot;
};

// Plays the part under way to its end; each event that takes the screen is played with its
// first choices and must be counted once and hand the play-out on to the next slot.
void PlayPartWatchingEvents(GameDriver& d, std::vector<Played>& played) {
  for (int guard = 0; guard < 20000 && (d.IsActive(kPlayOut) || d.IsActive(kWindow)); ++guard) {
    if (d.IsActive(kWindow) && !d.Get<FadeManager>()->IsShowing()) {
      const int character = Events(d).characterNum;
      const int slot = PlayOut(d).currentSche;
      const int before = Data(d).GetEvent(character);
      event_steps::PlayEvent(d);
      EXPECT_EQ(Data(d).GetEvent(character), before + 1) << "character " << character;
      EXPECT_TRUE(PlayOut(d).currentSche == slot + 1 || !d.IsActive(kPlayOut))
          << "the slot goes on after the event";
      played.push_back({character, slot});
    } else if (!PlayOut(d).busy() && !d.Get<FadeManager>()->IsShowing()) {
      Next(d);
    } else {
      d.RunFrames(1);
    }
  }
  d.RunSeconds(2.2);
}

void PlayWeekAt(GameDriver& d, std::vector<Played>& played) {
  for (int part = 0; part < 2; ++part) {
    PickHomeRestForTheRest(d);
    Start(d);
    PlayPartWatchingEvents(d, played);
  }
}

// The planner's way to leave a shop (once the week's settlement is read): its shift tapped, the
// question answered.
void Quit(GameDriver& d, const char* code) {
  CloseSettlement(d);
  Planner(d).OpenScheduleInputWindow();
  d.RunFrames(1);
  int slot = 0;
  while (slot < schedule::kSlotCount && Planner(d).slots[static_cast<size_t>(slot)].code != code) {
    ++slot;
  }
  ASSERT_LT(slot, schedule::kSlotCount) << code;
  ASSERT_TRUE(d.Tap(fmt::format("{}/InputSchedule_{}/Slot{}", kPlanner,
                                slot < schedule::kWeekendFirst ? "weekday" : "weekend", slot)));
  ASSERT_TRUE(d.Tap(std::string(kPlanner) + "/DeleteStorePopup/Panel/YesButton"));
}

TEST(EventPlay, ShopShiftsLeadFourCharactersIntoTheirFirstEvents) {
  GameDriver d;
  NewRun(d);
  std::vector<Played> played;
  // The first week at 서준's shop and 진원's company, the second at the shop of 도윤 and 하민.
  HireShop(d, 1);
  HireShop(d, 3);
  PlayWeekAt(d, played);
  Quit(d, "sto2_flo");
  Quit(d, "sto4_flo");
  HireShop(d, 2);
  PlayWeekAt(d, played);

  std::map<int, int> times;
  for (const Played& p : played) ++times[p.character];
  const std::set<int> characters{1, 2, 3, 4};
  for (int c : characters) EXPECT_GE(times[c], 1) << "character " << c << "'s event played";
  for (const auto& [c, n] : times) EXPECT_EQ(Data(d).GetEvent(c), n) << "counted once each";
  EXPECT_EQ(Data(d).playerStatusList->size(), 2u) << "both weeks played to their end";

  // The album file holds each first event and the choice taken in it.
  d.Restart();
  const AlbumManager& album = *d.Get<AlbumManager>();
  for (int c : characters) {
    const EventProcessData* first = album.EventProgress(c, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->EventProcess, 1) << c;
    EXPECT_EQ(first->EventChoice[0], 1) << c;
  }
}

// Taps during the closing fade do nothing more: one count, one step of the play-out, whose line
// is the first on the cleared board.
TEST(EventPlay, TapsDuringTheClosingFadeChangeNothing) {
  GameDriver d;
  ASSERT_TRUE(PlayUntilEvent(d, {0}));
  const int slot = PlayOut(d).currentSche;
  while (!d.Get<FadeManager>()->IsShowing()) {
    if (std::optional<std::string> tap = event_steps::NextTap(d)) {
      ASSERT_TRUE(d.Tap(*tap));
    } else {
      d.RunFrames(1);
    }
  }
  for (int i = 0; i < 5; ++i) {
    d.TapThrough(event_steps::kNextLine);
    Events(d).SetEventDialougeData();
  }
  WaitIdle(d);
  EXPECT_FALSE(d.IsActive(kWindow));
  EXPECT_EQ(Data(d).GetEvent(0), 1);
  EXPECT_EQ(PlayOut(d).currentSche, slot + 1) << "the play-out went on once";
  EXPECT_EQ(PlayOut(d).cnt_dia, 1) << "the next slot shows its first line";
  // The event's lines are cleared from the board; the next slot's first line is on it.
  const std::vector<std::pair<std::string, std::string>>& board = d.Get<LogTest>()->logLines;
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].second,
            d.Text("Canvas/ScheduleDoingWindow/NextDialougeButton/CharacterDialouge"));
}

// What the run looks like once the event is over and the play-out has gone on.
struct After {
  PlayerStatuseData numbers;
  std::vector<EventDateData> dates;
  std::vector<std::pair<std::string, std::string>> board;
  int slot = 0;
  bool operator==(const After&) const = default;
};

After PlayTheEvent(GameDriver& d) {
  event_steps::PlayEvent(d);
  return {Data(d).BuildSnapshot(), Events(d).eventDateData, d.Get<LogTest>()->logLines,
          PlayOut(d).currentSche};
}

TEST(EventPlay, AKillAnywhereInAnEventPlaysTheSlotAgainAndCountsOnce) {
  GameDriver reference;
  ASSERT_TRUE(PlayUntilEvent(reference, {0}));
  const int slot = PlayOut(reference).currentSche;
  const After uninterrupted = PlayTheEvent(reference);
  ASSERT_EQ(uninterrupted.numbers.Event[0], 1);
  for (uint64_t seed : {3, 17, 29, 41, 58}) {
    SCOPED_TRACE(seed);
    Random draw(seed);
    GameDriver d;
    ASSERT_TRUE(PlayUntilEvent(d, {0}));
    // Some lines and choices in, and a few frames into whatever effect runs there.
    const int taps = draw.Range(0, 28);
    for (int tapped = 0; tapped < taps;) {
      if (std::optional<std::string> tap = event_steps::NextTap(d)) {
        ASSERT_TRUE(d.Tap(*tap));
        ++tapped;
      } else {
        d.RunFrames(1);
      }
    }
    d.RunFrames(draw.Range(0, 40));
    ASSERT_TRUE(d.IsActive(kWindow)) << "killed inside the event";
    d.Kill();
    ContinueRun(d);
    EXPECT_EQ(Data(d).GetEvent(0), 0) << "nothing of the event was kept";
    EXPECT_EQ(Data(d).GetGoodFeeling(0), 0);
    EXPECT_EQ(PlayOut(d).currentSche, slot) << "the slot plays again from its start";
    PlayOut(d).ResumePart();
    ASSERT_TRUE(PlayOnUntilEvent(d));
    EXPECT_EQ(PlayOut(d).currentSche, slot);
    EXPECT_EQ(PlayTheEvent(d), uninterrupted);
  }
}

// Her event 2's first choice leads on to a date. After the Thursday shift has queued the event
// again, a kill and Continue find the date and the queued event as they were; New game clears
// them.
TEST(EventPlay, ContinueKeepsTheQueuedEventAndDateAndNewGameClearsThem) {
  GameDriver d;
  NewRun(d);
  Data(d).SetEventData(0, 2);
  Data(d).SetGoodFeelingData(0, 55);
  HireShop(d, 0);
  PickHomeRestForTheRest(d);
  Start(d);
  ASSERT_TRUE(PlayOnUntilEvent(d));
  event_steps::PlayEvent(d);
  const std::vector<EventDateData> date{{0, Events(d).eventDateData.at(0).dateDialougeNum}};
  EXPECT_EQ(Events(d).eventDateData, date);
  // Through Thursday's shift (slot 6), whose end is committed as the next slot opens (and whose
  // first line the kill interrupts).
  while (PlayOut(d).currentSche < 7) Next(d);
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Events(d).eventDateData, date);
  ASSERT_NE(Events(d).dialougeForCheck, nullptr);
  EXPECT_EQ(Events(d).characterNum, 0);
  EXPECT_EQ(Events(d).dialougeForCheck->Num, 2);
  EXPECT_TRUE(PlayOut(d).eventInputExist) << "the shift had queued her event again";
  NewRun(d);
  EXPECT_TRUE(Events(d).eventDateData.empty());
  EXPECT_EQ(Events(d).dialougeForCheck, nullptr);
  EXPECT_FALSE(PlayOut(d).eventInputExist);
}

}  // namespace
