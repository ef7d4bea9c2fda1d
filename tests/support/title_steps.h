// The first steps of a run as a player takes them: past the logo and the update notice to the
// start popup, then New game, the opening and the name, onto the main screen.
#pragma once

#include <string_view>

class GameDriver;

namespace title_steps {

inline constexpr const char* kNameWindow = "Canvas/NameInputWindow";
inline constexpr const char* kNameField = "Canvas/NameInputWindow/Card/NameInput";
inline constexpr const char* kNameConfirm = "Canvas/NameInputWindow/Card/ConfirmButton";

// Waits out the logo, closes the update notice of a first start and opens the start popup.
void OpenStartPopup(GameDriver& d);
// New game from the start popup, every opening line, up to the name input.
void PlayOpening(GameDriver& d);
// Types `name` into the name input and confirms it (one frame: the fade has just begun).
void EnterName(GameDriver& d, std::string_view name);
// All of the above, then waits for the main screen.
void StartNewRun(GameDriver& d, std::string_view name);

}  // namespace title_steps
