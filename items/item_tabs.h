// The tabs the shop and the inventory share: the categories with their icons and words, and the
// sub-tabs that jump to a room group or a wearer's outfits.
#pragma once

#include <array>
#include <span>
#include <string>

#include "state/item_records.h"

namespace ItemTabs {

struct Category {
  ItemGroup group;
  const char* word;
  const char* icon;
};
// The shop's four tabs; the inventory shows the first three.
inline constexpr std::array<Category, 4> kCategories{{
    {kGoodsGroup, "잡화", "shop_tab_goods"},
    {kClothesGroup, "옷", "shop_tab_clothes"},
    {kInteriorGroup, "인테리어", "shop_tab_interior"},
    {kFoodsGroup, "음식", "shop_tab_foods"},
}};

// A sub-tab: its label and what it jumps to, the room group (interior) or 0 for the heroine's
// outfits and 1 for the partners' (clothes).
struct SubTab {
  const char* label;
  int target;
};
inline constexpr std::array<SubTab, 7> kInteriorSubTabs{{
    {"책상&의자", 3},
    {"창문", 7},
    {"조명", 2},
    {"카펫", 6},
    {"침대", 5},
    {"소품1", 9},
    {"소품2", 10},
}};
inline constexpr int kOwnOutfits = 0;
inline constexpr int kPartnersOutfits = 1;
inline constexpr std::array<SubTab, 2> kClothesSubTabs{{
    {"내 옷", kOwnOutfits},
    {"선물용 옷", kPartnersOutfits},
}};

// The sub-tabs of a category: none for goods and foods.
inline std::span<const SubTab> SubTabsOf(int category) {
  if (category == kInteriorGroup) return kInteriorSubTabs;
  if (category == kClothesGroup) return kClothesSubTabs;
  return {};
}

// Whether an item of the category belongs under the sub-tab's target: its room group, or for
// clothes the partners' outfits (wearer 1 and up) or the heroine's.
bool UnderSubTab(int category, int target, const std::string& code);

}  // namespace ItemTabs
