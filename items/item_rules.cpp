// The rules on the owned items.
#include "items/item_rules.h"

#include <algorithm>
#include <type_traits>

#include "items/item_codes.h"
#include "platform/log.h"
#include "shell/room_view.h"
#include "state/int_math.h"

namespace ItemRules {

namespace {

// Stock, by kind letter: how often an item may be bought in a run.
constexpr int kFoodStock = 999;
constexpr int kGoodsStock = 10;
constexpr int kWearableStock = 1;

// One body serves both constant and changeable lists: Groups is deduced as const for the former,
// and the returned pointer is then to a const entry.
template <class Groups>
auto* FindIn(Groups& groups, std::string_view code) {
  const size_t g = static_cast<size_t>(ItemCodes::GroupOf(code));
  using Entry = std::remove_reference_t<decltype(groups[0][0])>;
  // The return type is deduced, so the null needs the cast to agree with the other return. A
  // negative group, turned into size_t, would be a huge number and fail this range check as well.
  if (code.empty() || g >= groups.size()) return static_cast<Entry*>(nullptr);
  int at = ItemCodes::FindByCode(groups[g], code);
  return at >= 0 ? &groups[g][static_cast<size_t>(at)] : static_cast<Entry*>(nullptr);
}

bool Held(const PlayerItem* item) { return item != nullptr && item->Count > 0; }

// Outfits and interior parts: one of a family in use at a time.
bool Wearable(std::string_view code) {
  return ItemCodes::OutfitOf(code).has_value() || ItemCodes::IsPart(code);
}

// Every entry of the code's group that shares its family ("C_X", "R_GG").
template <class Visit>
void ForFamily(PlayerItemGroups& owned, std::string_view family, Visit&& visit) {
  const size_t g = static_cast<size_t>(ItemCodes::GroupOf(family));
  if (family.empty() || g >= owned.size()) return;
  for (PlayerItem& item : owned[g]) {
    if (ItemCodes::UseFamilyOf(item.Code) == family) visit(item);
  }
}

// The family is cleared before the item is set, since the item belongs to that family too; in the
// other order it would switch itself off.
void PutOn(PlayerItemGroups& owned, PlayerItem& item) {
  ForFamily(owned, ItemCodes::UseFamilyOf(item.Code), [](PlayerItem& other) {
    if (other.InUse == ItemCodes::kInUse) other.InUse = ItemCodes::kNotInUse;
  });
  item.InUse = ItemCodes::kInUse;
}

// The default of a family back in use; it is always held (a save that lost it gets it back).
void PutDefaultOn(PlayerItemGroups& owned, std::string_view code) {
  // The code may be that of any member of the family, not just the default's.
  std::optional<std::string> fallback = ItemCodes::DefaultOf(code);
  PlayerItem* item = fallback ? Find(owned, *fallback) : nullptr;
  if (item == nullptr) {
    Log::Warnf("the default of {} is not among the owned items; nothing put on", code);
    return;
  }
  // Raises a count of 0 to 1 and leaves a higher one alone. BuyCount stays as it was, so getting
  // the default back does not count as a purchase.
  item->Count = std::max(item->Count, 1);
  PutOn(owned, *item);
}

bool ValidSlot(const PlayerItem& prop) {
  std::optional<int> slot = SlotOf(prop);
  return slot && *slot < PropSlotCount(ItemCodes::RoomGroupOf(prop.Code).value_or(0));
}

// What an entry in use may hold, kind by kind.
bool ValidUse(const PlayerItem& item) {
  // The order matters: an entry not in use is valid whatever its count, an entry in use must be
  // held, and props are judged before wearables because their value encodes a marker, where a
  // wearable may hold nothing but kInUse.
  if (item.InUse == ItemCodes::kNotInUse) return true;
  if (item.Count <= 0) return false;
  if (ItemCodes::IsProp(item.Code)) return ValidSlot(item);
  return Wearable(item.Code) && item.InUse == ItemCodes::kInUse;
}

// The log line comes before the change so that it shows the value being repaired.
void TakeOutOfUse(PlayerItem& item, const char* why) {
  Log::Warnf("{} (in use {}) {}; taken out of use", item.Code, item.InUse, why);
  item.InUse = ItemCodes::kNotInUse;
}

// One prop to a marker: a later one at an occupied marker comes off.
void OnePropPerMarker(std::vector<PlayerItem>& interior) {
  // Each placed prop is compared with the entries before it, so the earliest in the list keeps the
  // marker. An entry already taken off no longer matches, as its value has been cleared.
  for (size_t i = 0; i < interior.size(); ++i) {
    if (!ItemCodes::IsProp(interior[i].Code) || !SlotOf(interior[i])) continue;
    for (size_t j = 0; j < i; ++j) {
      // The family has to match as well, because markers are numbered separately for each group:
      // two props may both hold kPlacedBase + 2 if they belong to different groups.
      if (interior[j].InUse == interior[i].InUse &&
          ItemCodes::UseFamilyOf(interior[j].Code) == ItemCodes::UseFamilyOf(interior[i].Code)) {
        TakeOutOfUse(interior[i], "shares its marker");
        break;
      }
    }
  }
}

// Exactly one of a family in use: a non-default before the default, the first of several.
void OneInUse(PlayerItemGroups& owned, std::string_view family) {
  // Picks the survivor in one pass and clears the rest in a second. With the default, then A, then
  // B in use, kept moves from the default to A, and B cannot replace A because A is not a default;
  // the default and B then come off.
  PlayerItem* kept = nullptr;
  ForFamily(owned, family, [&](PlayerItem& item) {
    if (item.InUse != ItemCodes::kInUse) return;
    if (kept == nullptr || (ItemCodes::IsDefault(kept->Code) && !ItemCodes::IsDefault(item.Code))) {
      kept = &item;
    }
  });
  if (kept == nullptr) {
    std::string member;
    // PutDefaultOn needs an item code and only the family is known here, so the first member found
    // stands in for it.
    ForFamily(owned, family, [&member](PlayerItem& item) {
      if (member.empty()) member = item.Code;
    });
    Log::Warnf("nothing of {} is in use; its default is put back", family);
    PutDefaultOn(owned, member);
    return;
  }
  ForFamily(owned, family, [&](PlayerItem& item) {
    // Entries are compared by address, which holds because the list is not resized between the two
    // passes.
    if (&item != kept && item.InUse == ItemCodes::kInUse) TakeOutOfUse(item, "is a second in use");
  });
}

}  // namespace

PlayerItem* Find(PlayerItemGroups& owned, std::string_view code) { return FindIn(owned, code); }

const PlayerItem* Find(const PlayerItemGroups& owned, std::string_view code) {
  return FindIn(owned, code);
}

const GameItem* Find(const ShopItemGroups& catalogue, std::string_view code) {
  return FindIn(catalogue, code);
}

// Decided by purchases, not by how many are held, so giving a good away does not make room for
// another: goods bought 9 times can be bought once more, at 10 they cannot.
bool InStock(const PlayerItem& owned) {
  const int stock = ItemCodes::IsFood(owned.Code)                   ? kFoodStock
                    : ItemCodes::GroupOf(owned.Code) == kGoodsGroup ? kGoodsStock
                                                                    : kWearableStock;
  return owned.BuyCount < stock;
}

// Does not ask InStock or look at the price, so a caller must have settled both before recording.
bool RecordPurchase(PlayerItemGroups& owned, std::string_view code) {
  PlayerItem* item = Find(owned, code);
  if (item == nullptr) return false;
  item->Count = SaturatingAdd(item->Count, 1);
  item->BuyCount = SaturatingAdd(item->BuyCount, 1);
  return true;
}

// The code must be held; an unheld outfit is refused before its use is looked at. One tap changes
// at most one family.
Use TapWearable(PlayerItemGroups& owned, std::string_view code) {
  PlayerItem* item = Find(owned, code);
  if (!Held(item) || !Wearable(code)) return Use::kNone;
  if (item->InUse == ItemCodes::kNotInUse) {
    PutOn(owned, *item);
    return Use::kPutOn;
  }
  // Reached only when the item is already on, so a default that is off can still be put on by the
  // branch above.
  if (ItemCodes::IsDefault(code)) return Use::kKeptDefault;
  // Cleared here and not left to PutDefaultOn, which returns early when the default is not among
  // the owned items; the tapped item comes off either way.
  item->InUse = ItemCodes::kNotInUse;
  PutDefaultOn(owned, code);
  return Use::kTakenOff;
}

std::optional<int> SlotOf(const PlayerItem& prop) {
  if (!ItemCodes::IsProp(prop.Code) || prop.InUse < ItemCodes::kPlacedBase) return std::nullopt;
  // Markers count from 0, so kPlacedBase + 3 stands for marker 3 and kPlacedBase itself for the
  // first one.
  return prop.InUse - ItemCodes::kPlacedBase;
}

bool PlaceProp(PlayerItemGroups& owned, std::string_view code, int slot) {
  PlayerItem* item = Find(owned, code);
  if (!Held(item) || !ItemCodes::IsProp(code)) return false;
  // Both checks come before any change, so a refused call leaves the prop already at the marker
  // where it is.
  if (slot < 0 || slot >= PropSlotCount(ItemCodes::RoomGroupOf(code).value_or(0))) return false;
  const int value = ItemCodes::kPlacedBase + slot;
  // Clears whichever prop of the group stands at this marker. If the item itself stood at another
  // marker, overwriting its value below moves it, so one prop cannot be at two markers.
  ForFamily(owned, ItemCodes::UseFamilyOf(code), [value](PlayerItem& other) {
    if (other.InUse == value) other.InUse = ItemCodes::kNotInUse;
  });
  item->InUse = value;
  return true;
}

bool RemoveProp(PlayerItemGroups& owned, std::string_view code) {
  PlayerItem* item = Find(owned, code);
  if (item == nullptr || !SlotOf(*item)) return false;
  item->InUse = ItemCodes::kNotInUse;
  return true;
}

// BuyCount is left alone, so a gift still counts towards the purchase limit.
bool Give(PlayerItemGroups& owned, std::string_view code) {
  PlayerItem* item = Find(owned, code);
  if (!Held(item) || !ItemCodes::IsGiftable(code)) return false;
  --item->Count;
  return true;
}

SellRefusal CanSell(const PlayerItemGroups& owned, const ShopItemGroups& catalogue,
                    std::string_view code) {
  const PlayerItem* item = Find(owned, code);
  const GameItem* entry = Find(catalogue, code);
  // The checks run from general to specific: a default that is not held reports kNotHeld, not
  // kDefault. Foods are refused here even when held.
  if (!Held(item) || entry == nullptr || ItemCodes::IsFood(code)) return SellRefusal::kNotHeld;
  if (ItemCodes::IsDefault(code)) return SellRefusal::kDefault;
  // A negative cost marks an item bought with premium currency; ResetForNewGame uses the same test
  // to decide what survives a new run.
  if (entry->Cost < 0) return SellRefusal::kPremium;
  return SellRefusal::kNone;
}

// Integer division drops the odd half: a cost of 25 brings 12.
int SellPrice(const GameItem& item) { return item.Cost / 2; }

std::optional<int> Sell(PlayerItemGroups& owned, const ShopItemGroups& catalogue,
                        std::string_view code) {
  // Passing CanSell also proves that the code is in both lists, which the unchecked dereferences
  // below rely on.
  if (CanSell(owned, catalogue, code) != SellRefusal::kNone) return std::nullopt;
  PlayerItem& item = *Find(owned, code);
  // Covers outfits and parts, which need a default in their place. A prop holds a marker value
  // instead, so it skips this and is cleared by the assignment after the block.
  if (item.InUse == ItemCodes::kInUse) {
    item.InUse = ItemCodes::kNotInUse;
    PutDefaultOn(owned, code);
  }
  item.InUse = ItemCodes::kNotInUse;
  item.Count = 0;
  // Without this a sold outfit would keep its purchase count of 1, and InStock would go on
  // refusing it.
  if (ItemCodes::GroupOf(code) != kGoodsGroup) item.BuyCount = 0;
  return SellPrice(*Find(catalogue, code));
}

// The seed is taken by value, so it is this call's own copy that gets filled in and returned; the
// current list is only read.
PlayerItemGroups ResetForNewGame(const PlayerItemGroups& current, PlayerItemGroups seed,
                                 const ShopItemGroups& catalogue) {
  for (const std::vector<PlayerItem>& group : current) {
    for (const PlayerItem& item : group) {
      const GameItem* entry = Find(catalogue, item.Code);
      PlayerItem* fresh = Find(seed, item.Code);
      if (entry == nullptr || entry->Cost >= 0 || fresh == nullptr) continue;
      *fresh = item;
    }
  }
  // A carried-over outfit and the seed's default can both be in use at this point. OneInUse
  // prefers the non-default, so the carried-over one stays on.
  KeepOneInUse(seed);
  return seed;
}

// The steps build on each other: single entries are made valid first, so that the marker check and
// the choice of one per family see only uses that may stand. Otherwise an outfit nobody holds
// could win its family.
void KeepOneInUse(PlayerItemGroups& owned) {
  for (std::vector<PlayerItem>& group : owned) {
    for (PlayerItem& item : group) {
      if (!ValidUse(item)) TakeOutOfUse(item, "cannot be in use so");
    }
  }
  if (owned.size() > kInteriorGroup) OnePropPerMarker(owned[kInteriorGroup]);
  std::vector<std::string> families;
  for (ItemGroup g : {kClothesGroup, kInteriorGroup}) {
    if (owned.size() <= static_cast<size_t>(g)) continue;
    for (const PlayerItem& item : owned[g]) {
      if (!Wearable(item.Code)) continue;
      std::string family(ItemCodes::UseFamilyOf(item.Code));
      // Each family is listed once, however many members it has. The names are copied into strings
      // of their own.
      if (std::ranges::find(families, family) == families.end()) families.push_back(family);
    }
  }
  for (const std::string& family : families) OneInUse(owned, family);
}

}  // namespace ItemRules
