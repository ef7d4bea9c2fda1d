// Item code rules and look-ups.
#include "items/item_codes.h"

#include <algorithm>

#include <fmt/format.h>

namespace ItemCodes {

namespace {

// Reads item codes by fixed character positions and derives rules from them: gift columns,
// defaults, families that shut each other out, and image slots. The small parsers return none for
// a malformed code, and the rules above them pass that on as false, none or an empty view. No
// state is kept. Look-ups by code and the coloured effect text complete the set.
constexpr std::string_view kGainColour = "<color=#191ff0>";
constexpr std::string_view kLossColour = "<color=#f22323>";

struct EffectLine {
  int GameItem::*field;
  std::string_view label;
  bool riseIsLoss;  // fatigue: a rise is shown red
};

// The order here is the order of the lines in the effect text.
constexpr std::array<EffectLine, 8> kEffectLines{{
    {&GameItem::EffectStr, "체력", false},
    {&GameItem::EffectMen, "멘탈", false},
    {&GameItem::EffectDex, "손재주", false},
    {&GameItem::EffectSpe, "말재주", false},
    {&GameItem::EffectCha, "매력", false},
    {&GameItem::EffectSen, "감수성", false},
    {&GameItem::EffectPop, "인기", false},
    {&GameItem::EffectSic, "피로도", true},
}};

// Checks the length before reading, and accepts digits only. For "R_0103", position 2 gives 1 and
// position 4 gives 3.
std::optional<int> TwoDigits(std::string_view code, size_t at) {
  if (code.size() < at + 2) return std::nullopt;
  char a = code[at], b = code[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
  return (a - '0') * 10 + (b - '0');
}

template <class Entry>
int FindIn(const std::vector<Entry>& group, std::string_view code) {
  auto found = std::ranges::find(group, code, &Entry::Code);
  return found == group.end() ? -1 : static_cast<int>(found - group.begin());
}

}  // namespace

ItemGroup GroupOf(std::string_view code) {
  if (code.starts_with('G')) return kGoodsGroup;
  if (code.starts_with('C')) return kClothesGroup;
  if (code.starts_with('R')) return kInteriorGroup;
  return kFoodsGroup;
}

bool IsFood(std::string_view code) { return code.starts_with('F'); }

// A gift must have its reply: one of the twelve columns of the partners' reply tables.
bool IsGiftable(std::string_view code) {
  return code.find(kNotGiftMark) == std::string_view::npos && GiftColumnOf(code).has_value();
}

std::optional<int> GiftColumnOf(std::string_view code) {
  if (!code.starts_with("G_1") || code.size() != 5) return std::nullopt;
  std::optional<int> number = TwoDigits(code, 3);
  // G_101 gives column 0 and G_112 gives 11; G_100 and G_113 have no column.
  if (!number || *number < 1 || *number > kGiftColumns) return std::nullopt;
  return *number - 1;
}

// Does not check the full length, so "R_09" alone gives group 9, whereas RoomNumberOf wants
// exactly six characters.
std::optional<int> RoomGroupOf(std::string_view code) {
  if (!code.starts_with("R_")) return std::nullopt;
  return TwoDigits(code, 2);
}

std::optional<int> RoomNumberOf(std::string_view code) {
  if (!code.starts_with("R_") || code.size() != 6) return std::nullopt;
  return TwoDigits(code, 4);
}

const RoomGroup* FindRoomGroup(int group) {
  auto found = std::ranges::find(kRoomGroups, group, &RoomGroup::group);
  return found == kRoomGroups.end() ? nullptr : &*found;
}

std::optional<int> WearerOf(std::string_view code) {
  // Only the wearer digit is checked: "C_1ab" has wearer 1 but no outfit number. The digit may
  // also exceed the known wearers; FullSpriteOf applies that limit.
  if (!code.starts_with("C_") || code.size() != 5 || code[2] < '0' || code[2] > '9') {
    return std::nullopt;
  }
  return code[2] - '0';
}

std::optional<int> OutfitOf(std::string_view code) {
  if (!WearerOf(code)) return std::nullopt;
  return TwoDigits(code, 3);
}

bool IsPart(std::string_view code) {
  // A code without a group becomes 0, which has no row, so it is neither part nor prop. The number
  // must be two digits but is not compared with the row's count.
  const RoomGroup* row = FindRoomGroup(RoomGroupOf(code).value_or(0));
  return row != nullptr && !row->isProp && RoomNumberOf(code);
}

bool IsProp(std::string_view code) {
  const RoomGroup* row = FindRoomGroup(RoomGroupOf(code).value_or(0));
  return row != nullptr && row->isProp && RoomNumberOf(code);
}

std::optional<std::string> DefaultOf(std::string_view code) {
  // R_0304 falls back to R_0301 and C_204 to C_201. Props get none, as several can be placed and
  // nothing needs to take their place.
  if (IsPart(code)) return fmt::format("{}01", code.substr(0, 4));
  if (OutfitOf(code)) return fmt::format("{}01", code.substr(0, 3));
  return std::nullopt;
}

bool IsDefault(std::string_view code) {
  std::optional<std::string> fallback = DefaultOf(code);
  return fallback && *fallback == code;
}

std::string_view UseFamilyOf(std::string_view code) {
  // The result is a view into the caller's code and must not outlive it. Props have a family too:
  // R_0912 gives "R_09".
  if (RoomGroupOf(code)) return code.substr(0, 4);
  if (WearerOf(code)) return code.substr(0, 3);
  return {};
}

std::optional<FullSprite> FullSpriteOf(std::string_view code) {
  if (code.starts_with('R')) {
    std::optional<int> group = RoomGroupOf(code);
    std::optional<int> number = RoomNumberOf(code);
    const RoomGroup* row = group ? FindRoomGroup(*group) : nullptr;
    // Here the number is held to the table: R_0705 gives group 7, index 4, while R_0805 gives none
    // because group 8 has four images.
    if (!row || !number || *number < 1 || *number > row->count) return std::nullopt;
    return FullSprite{*group, *number - 1};
  }
  if (code.starts_with('C')) {
    std::optional<int> wearer = WearerOf(code);
    std::optional<int> outfit = OutfitOf(code);
    if (!wearer || !outfit || *wearer >= kWearerCount || *outfit < 1 ||
        *outfit > kOutfitsPerWearer) {
      return std::nullopt;
    }
    // Wearers follow one another in blocks of five: C_203 gives 5 * 2 + 3 - 1 = 12.
    return FullSprite{0, kOutfitsPerWearer * *wearer + *outfit - 1};
  }
  return std::nullopt;
}

std::optional<std::string> FullSpriteName(std::string_view code) {
  // Called only to check that the image exists; the slot itself is not used.
  if (!FullSpriteOf(code)) return std::nullopt;
  return fmt::format("{}_full", code);
}

std::string PreviewSpriteName(std::string_view code) { return std::string(code); }

std::vector<std::string> FullImageCodes() {
  std::vector<std::string> codes;
  for (int wearer = 0; wearer < kWearerCount; ++wearer) {
    for (int outfit = 1; outfit <= kOutfitsPerWearer; ++outfit) {
      // Numbers are padded to two digits, as the parsers require. An outfit's place in this list
      // equals its FullSprite index.
      codes.push_back(fmt::format("C_{}{:02}", wearer, outfit));
    }
  }
  for (const RoomGroup& row : kRoomGroups) {
    for (int number = 1; number <= row.count; ++number) {
      codes.push_back(fmt::format("R_{:02}{:02}", row.group, number));
    }
  }
  return codes;
}

int FindByCode(const std::vector<GameItem>& group, std::string_view code) {
  return FindIn(group, code);
}

int FindByCode(const std::vector<PlayerItem>& group, std::string_view code) {
  return FindIn(group, code);
}

std::string GetItemStatusText(const GameItem& item) {
  std::string text;
  for (const EffectLine& line : kEffectLines) {
    int value = item.*line.field;
    if (value == 0) continue;
    // The colour follows benefit, not sign: fatigue at -3 counts as a gain and is blue, at +3 it
    // is red, and for the other effects a rise is blue.
    bool gain = (value > 0) != line.riseIsLoss;
    if (!text.empty()) text += '\n';
    // Only a rise needs a sign added; a negative number brings its own minus.
    text += fmt::format("{}{} {}{}</color>", gain ? kGainColour : kLossColour, line.label,
                        value > 0 ? "+" : "", value);
  }
  return text;
}

}  // namespace ItemCodes
