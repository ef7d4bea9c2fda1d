// Event arming through the play-out: a shift queues the next event of a character of its shop
// and arms it in the event's half of the day once the character's affection has reached the
// event's threshold; the first slot that is not a shift tests it a last time and frees the queue.
// An armed event plays at the end of its slot (its first choice taken) and the part goes on.
#include <gtest/gtest.h>

#include <optional>

#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace schedule_test;

// What the play-out holds right after a slot's set-up.
struct Seen {
  bool queued = false;
  std::optional<int> armedAt;  // eventOnSche while an event is armed
  int character = -1;          // the selected event's character
  int number = -1;             // the selected event's number, -1 for none
};

Seen Look(GameDriver& d) {
  const ScheduleDoingManager& p = PlayOut(d);
  const EventManager& e = *d.Get<EventManager>();
  Seen seen;
  seen.queued = p.eventInputExist;
  if (p.eventOn) seen.armedAt = p.eventOnSche;
  seen.character = e.characterNum;
  seen.number = e.dialougeForCheck != nullptr ? e.dialougeForCheck->Num : -1;
  return seen;
}

// Hires shop k, fills the other weekday slots with home rest and plays the weekday part,
// looking at each slot right after its set-up.
std::vector<Seen> PlayWeekdayAtShop(GameDriver& d, int shop) {
  HireShop(d, shop);
  PickHomeRestForTheRest(d);
  Start(d);
  std::vector<Seen> seen{Look(d)};
  while (PlayOut(d).currentSche < schedule::kWeekdaySlots && d.IsActive(kPlayOut)) {
    const int slot = PlayOut(d).currentSche;
    if (d.IsActive(event_steps::kEventWindow)) {
      event_steps::PlayEvent(d);
    } else if (PlayOut(d).busy() || d.Get<FadeManager>()->IsShowing()) {
      d.RunFrames(1);
    } else {
      Next(d);
    }
    if (PlayOut(d).currentSche != slot && PlayOut(d).currentSche < schedule::kWeekdaySlots) {
      seen.push_back(Look(d));
    }
  }
  d.RunSeconds(2.2);
  return seen;
}

std::vector<int> ArmedSlots(const std::vector<Seen>& seen) {
  std::vector<int> slots;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].armedAt == static_cast<int>(i)) slots.push_back(static_cast<int>(i));
  }
  return slots;
}

// Shop 1 works Monday afternoon (slot 1) and Thursday morning (slot 6); each week's first shift
// gives character 0 five affection before the test. Her events 0 and 2 start in an afternoon
// (thresholds 5 and 60), event 1 in a morning (threshold 30); the first choice of each adds 5.
// A played event counts, and the Thursday shift queues her next one. Event 2's first choice
// leads on to a date instead: it is not counted yet, and the date she has queued keeps it from
// arming again on Thursday afternoon, the first slot after the shift that is none.
TEST(EventArming, AShiftArmsTheEventInItsHalfOfTheDayOnceTheThresholdIsMet) {
  const struct {
    const char* why;
    int events;     // events character 0 has had: the number of her next
    int affection;  // before the first shift
    std::vector<int> armed;
    int counted;  // events she has had after the part
    size_t dates;
  } kCases[] = {
      {"event 0 at 5 on the afternoon shift", 0, 0, {1}, 1, 0},
      {"event 2 at 60 on the afternoon shift, leading on to a date", 2, 55, {1}, 2, 1},
      {"event 2 at 59: not yet", 2, 54, {}, 2, 0},
      {"event 1 at 30: not on the afternoon shift, but on the next morning that is no shift",
       1,
       25,
       {2},
       2,
       0},
      {"event 1 at 29: never", 1, 24, {}, 1, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    NewRun(d);
    Data(d).SetEventData(0, c.events);
    Data(d).SetGoodFeelingData(0, c.affection);
    const std::vector<Seen> seen = PlayWeekdayAtShop(d, 0);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(ArmedSlots(seen), c.armed);
    // The shift queues character 0's next event; the first slot that is no shift frees it.
    EXPECT_TRUE(seen[1].queued);
    EXPECT_EQ(seen[1].character, 0);
    EXPECT_EQ(seen[1].number, c.events);
    EXPECT_FALSE(seen[2].queued);
    EXPECT_TRUE(seen[6].queued);
    EXPECT_FALSE(seen[7].queued);
    // Each armed event played and the part went on to its end.
    EXPECT_EQ(Data(d).GetDayOrEnd(), 1);
    EXPECT_EQ(Data(d).GetEvent(0), c.counted);
    EXPECT_EQ(d.Get<EventManager>()->eventDateData.size(), c.dates);
  }
}

TEST(EventArming, TheCharactersOwnQueuedDateKeepsHerEventFromArming) {
  const struct {
    int dateCharacter;
    std::vector<int> armed;
  } kCases[] = {{0, {}}, {1, {1}}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    d.Get<EventManager>()->eventDateData = {{c.dateCharacter, 3}};
    EXPECT_EQ(ArmedSlots(PlayWeekdayAtShop(d, 0)), c.armed) << c.dateCharacter;
  }
}

// Shop 4 employs characters 4 and 5; only character 4's events are queued, on Monday morning
// (his event 0 starts in a morning). Character 5 stays below 400, which would block his gain.
TEST(EventArming, ShopFourQueuesCharacterFourOnMondayMorningAndNeverCharacterFive) {
  const struct {
    int events4;
    std::vector<int> armed;
  } kCases[] = {{0, {0}}, {99, {}}};
  for (const auto& c : kCases) {
    GameDriver d;
    NewRun(d);
    Data(d).SetEventData(4, c.events4);
    Data(d).SetGoodFeelingData(5, 399);
    const std::vector<Seen> seen = PlayWeekdayAtShop(d, 3);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(ArmedSlots(seen), c.armed) << c.events4;
    EXPECT_TRUE(seen[0].queued);
    EXPECT_EQ(seen[0].number, c.events4 == 0 ? 0 : -1);
    for (const Seen& s : seen) EXPECT_EQ(s.character, 4);
  }
}

}  // namespace
