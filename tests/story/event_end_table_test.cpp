// The end-of-event table: what the end of a played list does, by the list its last record names,
// and whether the play-out takes the screen back.
#include "story/event_end_table.h"

#include <gtest/gtest.h>

namespace {

using event_end::Ending;
using event_end::NextList;

// In ordinary play the start number matters only once the named event equals the played one: with
// 3 played, {3, 2} queues a date, while {4, 1} ends the event although 1 is a valid start. In a
// replay, starts 1 and 2 give the same result.
TEST(EventEndTable, TheListPlayedAndTheListItNamesDecide) {
  const struct {
    const char* why;
    bool album;
    // Empty when no list was selected. The album flag outranks this: empty gives kNothingPlayed in
    // ordinary play but kReplayEnds in a replay, even with {3, 1} named next.
    std::optional<int> played;
    // The event number, then the start within it; empty stands for a record that names -1.
    std::optional<NextList> next;
    Ending ending;
  } kCases[] = {
      {"-1: the event ends", false, 3, std::nullopt, Ending::kEventEnds},
      {"a list of another event: it ends", false, 3, NextList{4, 1}, Ending::kEventEnds},
      {"the same event, start 1: later, at an afternoon", false, 3, NextList{3, 1},
       Ending::kGoesOnAfternoon},
      {"the same event, start 2: a date", false, 3, NextList{3, 2}, Ending::kQueuesDate},
      {"the same event, start 0: nothing plays it", false, 3, NextList{3, 0},
       Ending::kGoesOnUnplayable},
      {"the same event, start 7: nothing plays it", false, 3, NextList{3, 7},
       Ending::kGoesOnUnplayable},
      {"nothing was selected", false, std::nullopt, std::nullopt, Ending::kNothingPlayed},
      {"replay, the same event: on at once", true, 3, NextList{3, 2}, Ending::kReplayGoesOn},
      {"replay, the same event at an afternoon: on at once", true, 3, NextList{3, 1},
       Ending::kReplayGoesOn},
      {"replay, -1: over", true, 3, std::nullopt, Ending::kReplayEnds},
      {"replay, another event: over", true, 3, NextList{2, 1}, Ending::kReplayEnds},
      {"replay of nothing: over", true, std::nullopt, NextList{3, 1}, Ending::kReplayEnds},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(event_end::Decide(c.album, c.played, c.next), c.ending) << c.why;
  }
}

// The rows fix an order of precedence: a replay never hands back, even for a date (album, date,
// event 3); then a date hands back whatever its number (19 and 15); only then does the number
// decide, with 14 the last that hands back and 15 the first that does not.
TEST(EventEndTable, ThePlayOutTakesBackAfterItsRegularEventsAndDatesOnly) {
  const struct {
    bool album, date;
    int eventNum;
    bool handsBack;
  } kCases[] = {
      {false, false, 0, true},   {false, false, 14, true},  {false, false, 15, false},
      {false, false, 18, false}, {false, false, 19, false}, {false, false, 20, false},
      {false, true, 19, true},   {false, true, 15, true},   {true, false, 0, false},
      {true, true, 3, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(event_end::HandsBack(c.album, c.date, c.eventNum), c.handsBack)
        << "album " << c.album << " date " << c.date << " event " << c.eventNum;
  }
}

}  // namespace
