// What the items in use add to the heroine's seven status values. Every outfit worn and every
// interior part in use counts its seven effects once, for as long as it is in use; props add
// nothing, and goods and foods gave theirs once, when bought. The heroine's values are what play
// gave her plus this sum, so wearing, taking off, selling, a new game, a continued run and a time
// leap can never leave the two apart (DataController adds it on every read).
#pragma once

#include <array>

#include "state/item_records.h"

namespace ItemEffects {

// The seven status values in the catalogue's order (fatigue is never moved by wearing).
enum Status { kStrength, kMental, kDexterity, kSpeak, kCharm, kSensitivity, kPopular, kCount };
using Values = std::array<int, kCount>;

// The seven effects of a catalogue entry.
Values Of(const GameItem& item);
// The sum over the owned items in use (clothes worn, interior parts in use); each catalogue
// entry is found by its code, an item the catalogue does not know adds nothing.
Values InUse(const PlayerItemGroups& owned, const ShopItemGroups& catalogue);

}  // namespace ItemEffects
