// Item codes: the kind letter, clothes wearers, room groups, in-use values, look-ups by code, the
// names of an item's full and preview sprites, and the coloured effect text of an item.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/item_records.h"

namespace ItemCodes {

// In-use values of PlayerItem::InUse.
inline constexpr int kNotInUse = 0;
inline constexpr int kInUse = 1;
inline constexpr int kPlacedBase = 10;  // a prop placed at marker p holds 10 + p

// Goods whose code contains this are never gifts; they stand first in the goods group.
inline constexpr std::string_view kNotGiftMark = "G_00";
inline constexpr int kFirstGiftPosition = 4;

// One room group: its number GG, how many codes the image table knows, whether it is a prop
// group (placed at markers) or a part group (one item in use, R_GG01 the default), the name of
// the shop's image array and the sub-tab label that starts with it ("" for none).
struct RoomGroup {
  int group;
  int count;
  bool isProp;
  std::string_view spriteArray;
  std::string_view subTabLabel;
};

inline constexpr std::array<RoomGroup, 11> kRoomGroups{{
    {1, 5, false, "roomWallSprite", ""},
    {2, 5, false, "roomCellingSprite", "조명"},
    {3, 5, false, "roomTableSprite", "책상&의자"},
    {4, 5, false, "roomChairSprite", ""},
    {5, 5, false, "roomBedSprite", "침대"},
    {6, 5, false, "roomCarpetSprite", "카펫"},
    {7, 6, false, "roomWindowSprite", "창문"},
    {8, 4, false, "roomCurtainSprite", ""},
    {9, 14, true, "roomCWItemSprite", "소품1"},
    {10, 5, true, "roomTableItemSprite", "소품2"},
    {11, 6, true, "roomItemSprite", ""},
}};

// Wearers of clothes: 0 the heroine, 1 character 0, 2 character 1; five outfits each.
inline constexpr int kWearerCount = 3;
inline constexpr int kOutfitsPerWearer = 5;

// The item group a code belongs to by its first letter: G goods, C clothes, R interior, any
// other letter (and the empty code) foods, the way previews and purchases dispatch.
ItemGroup GroupOf(std::string_view code);
// True for a food code (first letter "F").
bool IsFood(std::string_view code);
// Goods that may be given as gifts: those with a reply column.
bool IsGiftable(std::string_view code);
// The column of a gift's reply in the partners' reply tables ("G_1NN" gives NN - 1, 0 to 11);
// none for any other code.
std::optional<int> GiftColumnOf(std::string_view code);
inline constexpr int kGiftColumns = 12;

// Characters 2 and 3 of an "R_GGNN" code as a number; none when they are not two digits.
std::optional<int> RoomGroupOf(std::string_view code);
// Characters 4 and 5 of an "R_GGNN" code as a number; none when they are not two digits.
std::optional<int> RoomNumberOf(std::string_view code);
// The room group's table row, none for a group outside 01..11.
const RoomGroup* FindRoomGroup(int group);
// The wearer digit X of "C_Xyy" and the outfit number yy; none when malformed.
std::optional<int> WearerOf(std::string_view code);
std::optional<int> OutfitOf(std::string_view code);

// An interior part ("R_GGNN" of groups 01 to 08, one in use per group) or prop (09 to 11,
// placed at markers).
bool IsPart(std::string_view code);
bool IsProp(std::string_view code);
// The default every wearer and part group falls back to: "C_X01" for an outfit of wearer X,
// "R_GG01" for a part of group GG; none for any other code.
std::optional<std::string> DefaultOf(std::string_view code);
// Whether the code is its own default (it is always owned and cannot be taken off or sold).
bool IsDefault(std::string_view code);
// What one in use shuts out: the outfits of one wearer share "C_X", the items of one room group
// "R_GG". Empty for goods and foods.
std::string_view UseFamilyOf(std::string_view code);

// Where a code's full image sits: room group g (1..11) at index NN - 1, or the outfit table
// (group 0) at index 5 * X + yy - 1. None for codes outside the image table.
struct FullSprite {
  int group;  // 0 for the outfit table, else the room group
  int index;
};
std::optional<FullSprite> FullSpriteOf(std::string_view code);
// Sprite names: a code's full image is "<code>_full" (codes of the image table only); its
// preview image is named by the code itself.
std::optional<std::string> FullSpriteName(std::string_view code);
std::string PreviewSpriteName(std::string_view code);
// Every code the full-image table knows, outfits first (15), then rooms in group order (65).
std::vector<std::string> FullImageCodes();

// Index of the first entry with exactly this code, -1 when absent.
int FindByCode(const std::vector<GameItem>& group, std::string_view code);
int FindByCode(const std::vector<PlayerItem>& group, std::string_view code);

// The coloured effect lines of a catalogue entry, joined by "\n"; "" without effects.
std::string GetItemStatusText(const GameItem& item);

}  // namespace ItemCodes
