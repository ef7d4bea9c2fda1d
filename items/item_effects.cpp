// The effects of the items in use.
#include "items/item_effects.h"

#include "items/item_codes.h"
#include "state/int_math.h"

namespace ItemEffects {

namespace {

constexpr std::array<int GameItem::*, kCount> kFields{
    &GameItem::EffectStr, &GameItem::EffectMen, &GameItem::EffectDex, &GameItem::EffectSpe,
    &GameItem::EffectCha, &GameItem::EffectSen, &GameItem::EffectPop};

// The catalogue entry of an owned entry: the one at the same position (the lists are parallel),
// else the first with its code.
const GameItem* EntryOf(const std::vector<GameItem>& group, const PlayerItem& item, size_t at) {
  if (at < group.size() && group[at].Code == item.Code) return &group[at];
  int found = ItemCodes::FindByCode(group, item.Code);
  return found >= 0 ? &group[static_cast<size_t>(found)] : nullptr;
}

}  // namespace

Values Of(const GameItem& item) {
  Values v{};
  for (size_t s = 0; s < kFields.size(); ++s) v[s] = item.*kFields[s];
  return v;
}

// Only the value 1 (worn, in use) carries effects, and never on a prop, whatever the catalogue
// says of it.
Values InUse(const PlayerItemGroups& owned, const ShopItemGroups& catalogue) {
  Values sum{};
  for (ItemGroup g : {kClothesGroup, kInteriorGroup}) {
    if (owned.size() <= static_cast<size_t>(g) || catalogue.size() <= static_cast<size_t>(g)) {
      continue;
    }
    const std::vector<PlayerItem>& items = owned[g];
    for (size_t i = 0; i < items.size(); ++i) {
      const PlayerItem& item = items[i];
      if (item.InUse != ItemCodes::kInUse || item.Count <= 0 || ItemCodes::IsProp(item.Code)) {
        continue;
      }
      if (const GameItem* entry = EntryOf(catalogue[g], item, i)) {
        const Values effects = Of(*entry);
        for (size_t s = 0; s < sum.size(); ++s) sum[s] = SaturatingAdd(sum[s], effects[s]);
      }
    }
  }
  return sum;
}

}  // namespace ItemEffects
