// The heroine's name: the rules of the name the player gives her, and the name standing in for
// "설화", the name the game's own tables and scripts give her, wherever she speaks or is named.
#pragma once

#include <string>
#include <string_view>

namespace heroine {

// The name the game's tables and scripts write for her (and her name until the player gives one).
inline constexpr std::string_view kScriptName = "설화";
// The longest name the player can give her, in characters (code points).
inline constexpr int kNameLimit = 8;

// The typed name without the blanks around it (spaces, tabs, line breaks, the ideographic
// space of Korean input methods, no-break spaces).
std::string TrimName(std::string_view typed);
// The length of a name in characters (code points), as kNameLimit counts it.
int NameLength(std::string_view name);
// Why a trimmed name is refused: none, empty, or longer than kNameLimit.
enum class NameProblem { kNone, kBlank, kTooLong };
NameProblem CheckName(std::string_view trimmed);
// `text` with every "설화" replaced by the player's name. For labels that show text as typed
// (rich text off): the name is never markup.
std::string WithPlayerName(std::string_view text, std::string_view playerName);

}  // namespace heroine
