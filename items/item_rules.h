// What the shop and the inventory do to the owned items, as rules on the owned list alone: the
// stock limits, a purchase, wearing and taking off outfits and interior parts, placing and
// removing props, a gift, selling, the new-game reset, and the repair that keeps one item in use
// per wearer and per part group. The windows call these and redraw; the status effects follow
// the items in use by themselves (items/item_effects.h), so no rule here moves a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/item_records.h"

namespace ItemRules {

// The owned entry of a code, in the group its kind letter names; null when absent.
PlayerItem* Find(PlayerItemGroups& owned, std::string_view code);
const PlayerItem* Find(const PlayerItemGroups& owned, std::string_view code);
// The catalogue entry of a code, the same way.
const GameItem* Find(const ShopItemGroups& catalogue, std::string_view code);

// The one stock rule of the shop, by how often the item was bought this run: foods 999 times,
// goods ten, clothes and room items once. The grid's lock and the refusal of a purchase both
// ask it.
bool InStock(const PlayerItem& owned);

// A purchase: one more held and one more bought. False (nothing changed) for a code not owned.
bool RecordPurchase(PlayerItemGroups& owned, std::string_view code);

// What tapping an outfit or an interior part did.
enum class Use {
  kNone,         // not held, or not something worn or put in use
  kKeptDefault,  // the default in use: it is never simply taken off
  kTakenOff,     // taken off, the default back in its place
  kPutOn,        // put on (or in use) in place of what the wearer or the group had
};
// An outfit or an interior part: on when off (whatever the wearer or group had comes off), off
// when on (the default comes back), the default kept.
Use TapWearable(PlayerItemGroups& owned, std::string_view code);

// A prop placed at marker `slot` of its group: the group's prop there (if another) comes off.
// False (nothing changed) when the code is no held prop or the slot is not one of its group's.
bool PlaceProp(PlayerItemGroups& owned, std::string_view code, int slot);
// A placed prop taken out of the room. False when it was not placed.
bool RemoveProp(PlayerItemGroups& owned, std::string_view code);
// The marker a placed prop stands at; none when it is not placed.
std::optional<int> SlotOf(const PlayerItem& prop);

// A gift given: one less held. False (nothing changed) unless the code is a giftable good held.
bool Give(PlayerItemGroups& owned, std::string_view code);

// Why an item cannot be sold, if it cannot.
enum class SellRefusal { kNone, kNotHeld, kDefault, kPremium };
SellRefusal CanSell(const PlayerItemGroups& owned, const ShopItemGroups& catalogue,
                    std::string_view code);
// Half the price, rounded toward zero.
int SellPrice(const GameItem& item);
// Sells the whole holding: an item in use comes off first (an outfit or a part gives way to its
// default, a prop leaves the room), then the entry stays in place with nothing held. Clothes and
// room items may be bought again; goods keep their purchase count, so ten a run stays ten.
// Returns the money it brings; none (nothing changed) when CanSell refuses.
std::optional<int> Sell(PlayerItemGroups& owned, const ShopItemGroups& catalogue,
                        std::string_view code);

// The owned items of a new run: the seed's, except that items bought with premium currency stay
// as they are (held, bought, in use), matched by code; then one item in use per wearer and
// group, a surviving item in use winning over the seed's default.
PlayerItemGroups ResetForNewGame(const PlayerItemGroups& current, PlayerItemGroups seed,
                                 const ShopItemGroups& catalogue);

// Repairs what a run can never reach, each repair logged: goods and foods never in use, nothing
// in use that is not held, props only at their group's markers and one to a marker, parts and
// outfits only 0 or 1, exactly one in use per wearer and per part group (a non-default before
// the default; the default held and put back when nothing is in use).
void KeepOneInUse(PlayerItemGroups& owned);

}  // namespace ItemRules
