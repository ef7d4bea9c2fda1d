// A player in the event window: the next line, or a choice when the choices show, and a whole
// event played to its end.
#pragma once

#include <optional>
#include <string>

class GameDriver;

namespace event_steps {

inline constexpr const char* kEventWindow = "Canvas/EventWindow";
inline constexpr const char* kNextLine = "Canvas/EventWindow/NextDialougeButton";
inline constexpr const char* kChoicePanel = "Canvas/EventWindow/ChoicePanel";
std::string ChoicePath(int button);

// What a player taps now in the event window: choice `choice` when the choices show (the first
// one that can be taken when that one cannot), else the next line; none while the window waits
// (an effect under its cover, a choice being taken, the closing fade) or is not shown.
std::optional<std::string> NextTap(GameDriver& d, int choice = 0);
// Plays the shown event to its end, taking choice `choice` at every block, until the window has
// closed and the fade is over; returns the number of taps.
int PlayEvent(GameDriver& d, int choice = 0);

}  // namespace event_steps
