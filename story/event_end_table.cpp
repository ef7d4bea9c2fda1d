// The end-of-event table.
#include "story/event_end_table.h"

#include "story/event_script.h"

namespace event_end {

// Decides an ending by elimination: nothing played first, then replays, then events that end, and
// last the start condition of the list that follows.
Ending Decide(bool albumMode, std::optional<int> playedNum, std::optional<NextList> next) {
  if (!playedNum) return albumMode ? Ending::kReplayEnds : Ending::kNothingPlayed;
  // Going on needs the same event number: after event 12, a list of event 13 does not continue it.
  const bool goesOn = next && next->num == *playedNum;
  if (albumMode) return goesOn ? Ending::kReplayGoesOn : Ending::kReplayEnds;
  if (!goesOn) return Ending::kEventEnds;
  switch (next->startCondition) {
    case event_script::kStartAfternoon:
      return Ending::kGoesOnAfternoon;
    case event_script::kStartDate:
      return Ending::kQueuesDate;
    default:
      return Ending::kGoesOnUnplayable;
  }
}

bool HandsBack(bool albumMode, bool dateMode, int eventNum) {
  // Tested first, so replaying a regular event does not hand back.
  if (albumMode) return false;
  return dateMode || eventNum <= event_script::kLastRegularEvent;
}

}  // namespace event_end
