// What happens when the last record of a dialogue list has been shown: the event ends and counts,
// goes on later (at an afternoon slot, or as a queued date), or, in an album replay, goes on at
// once or ends the replay. A plain function of the list that was played and the list its last
// record names, so the table can be tested on its own.
#pragma once

#include <optional>

namespace event_end {

enum class Ending {
  kEventEnds,         // counted once, marked in the album, the queue freed
  kGoesOnAfternoon,   // the named list is selected now and plays at a later afternoon slot
  kQueuesDate,        // the named list is queued as a date
  kGoesOnUnplayable,  // the named list has a start condition nothing plays: the queue is freed
  kNothingPlayed,     // nothing was selected: the window closes, nothing is counted
  kReplayGoesOn,      // album replay: the named list of the same event plays at once
  kReplayEnds,        // album replay: the replay is over
};

// The list the last record names (its NEXTDIALOUGE), when it names one of the character's lists.
struct NextList {
  int num;             // its event number
  int startCondition;  // its first record's NEXTDIALOUGE
};

// `playedNum`: the event number of the list just played, none when nothing was selected.
// `next`: none when the last record ends the event (-1) or names no list of the character.
Ending Decide(bool albumMode, std::optional<int> playedNum, std::optional<NextList> next);

// Whether the play-out takes the screen back afterwards: after a regular event it started, or
// after a date (which the play-out always starts); never after a replay, a season event or an
// ending scene.
bool HandsBack(bool albumMode, bool dateMode, int eventNum);

}  // namespace event_end
