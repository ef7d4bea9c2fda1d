// The game's own settings that the engine is given: its name and the name of its data folder
// (its typefaces are the widget kit's, ui/fonts.h).
#pragma once

namespace game_settings {

inline constexpr const char* kName = "Petal Days";
// Saves, settings and service data live in $XDG_DATA_HOME/petaldays (or ~/.local/share/...).
inline constexpr const char* kDataFolderName = "petaldays";

}  // namespace game_settings
