// Helpers for story tests in the real scene: an event reached through the play-out as a player
// reaches it, a replay started as the album starts one, scripts of a test's own, and the window
// waited on until it takes taps again.
#pragma once

#include <string>
#include <vector>

#include "state/xml_event_dialouge_data.h"
#include "tests/support/game_driver.h"

class EventManager;

namespace story_test {

inline constexpr const char* kWindow = "Canvas/EventWindow";
inline constexpr const char* kLine = "Canvas/EventWindow/NextDialougeButton/CharacterDialouge";
inline constexpr const char* kName = "Canvas/EventWindow/NamePlate/CharacterName";

EventManager& Events(GameDriver& d);

// A new run (the heroine named `name`) with the shops hired, home rest in every other weekday
// slot, the weekday part started and played until an event takes the screen; false when the
// part ends first.
bool PlayUntilEvent(GameDriver& d, const std::vector<int>& shops, const char* name = "하늘");
// Plays on in the part (events taken with their first choices) until an event takes the screen
// again or the part ends; false when it ends first.
bool PlayOnUntilEvent(GameDriver& d);
// Runs frames until the window takes taps again (no effect, choice or fade under way).
void WaitIdle(GameDriver& d);
// Waits until the window takes taps, then taps the next line.
void NextLine(GameDriver& d);
// Runs until the engine has made `steps` more fixed steps.
void RunFixedSteps(GameDriver& d, int steps);

// One record of a test's script.
EventDialouge Spoken(int num, std::string speaker, std::string line, std::string effect = "",
                     std::string face = "", std::string blush = "");
EventDialouge Narration(int num, std::string line, std::string effect = "");
EventDialouge Illustration(int num, std::string name);
EventDialouge ChoiceRecord(int num, std::string tag, std::string label, int target);
// A list: the first record's NEXTDIALOUGE becomes `start`, the last record's `next` (unless the
// list ends in choices; a list of one record has one NEXTDIALOUGE, its start).
std::vector<EventDialouge> List(std::vector<EventDialouge> records, int start, int next);

// A script table of the test's own, character 0's file given (the others empty), which the
// scene plays from while it lives.
struct OwnScripts {
  std::vector<EventDialougeFile> files;
  OwnScripts(GameDriver& d, EventDialougeFile character0);
};
// The event interpreter's section of the run's commit record as it was last written.
std::string CommittedEventSection(GameDriver& d);
// The event window opened on event `num` of the character as the play-out opens it: the window
// shown and its first record; `replay`: as the album opens a replay.
void OpenEvent(GameDriver& d, int character, int num, bool replay = false);

}  // namespace story_test
