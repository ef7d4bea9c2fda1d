// The shared tabs' membership rule.
#include "items/item_tabs.h"

#include "items/item_codes.h"

namespace ItemTabs {

// An interior code without a room group matches no target, as an empty optional never equals a
// number. Goods and foods give false.
bool UnderSubTab(int category, int target, const std::string& code) {
  if (category == kInteriorGroup) return ItemCodes::RoomGroupOf(code) == target;
  if (category == kClothesGroup) {
    std::optional<int> wearer = ItemCodes::WearerOf(code);
    return wearer && (target == kPartnersOutfits ? *wearer >= 1 : *wearer == 0);
  }
  return false;
}

}  // namespace ItemTabs
