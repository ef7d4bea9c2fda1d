// The heroine's name rules.
#include "state/heroine_name.h"

#include <array>

#include "platform/formats.h"

namespace heroine {

namespace {

// Blanks an input method can put around a name, in UTF-8.
constexpr std::array<std::string_view, 7> kBlanks{" ",      "\t",     "\n",    "\r",
                                                  "\u3000", "\u00a0", "\u200b"};

// The length of the blank at the start (or, with `atEnd`, the end) of `text`; 0 when none.
size_t BlankAt(std::string_view text, bool atEnd) {
  for (std::string_view blank : kBlanks) {
    if (atEnd ? text.ends_with(blank) : text.starts_with(blank)) return blank.size();
  }
  return 0;
}

}  // namespace

int NameLength(std::string_view name) { return CharacterCount(name); }

std::string TrimName(std::string_view typed) {
  while (size_t n = BlankAt(typed, false)) typed.remove_prefix(n);
  while (size_t n = BlankAt(typed, true)) typed.remove_suffix(n);
  return std::string(typed);
}

NameProblem CheckName(std::string_view trimmed) {
  if (trimmed.empty()) return NameProblem::kBlank;
  if (NameLength(trimmed) > kNameLimit) return NameProblem::kTooLong;
  return NameProblem::kNone;
}

std::string WithPlayerName(std::string_view text, std::string_view playerName) {
  std::string out;
  for (size_t at = text.find(kScriptName); at != std::string_view::npos;
       at = text.find(kScriptName)) {
    out.append(text.substr(0, at)).append(playerName);
    text.remove_prefix(at + kScriptName.size());
  }
  return out.append(text);
}

}  // namespace heroine
