// The owned items in the commit record: one text of the entries that hold anything, each
// "CODE:COUNT:BUYCOUNT:INUSE", separated by commas; an entry left out holds nothing. Read back
// against the seed, whose codes and order the owned list always has.
#pragma once

#include <string>
#include <string_view>

#include "state/item_records.h"

namespace ItemRecord {

std::string OwnedText(const PlayerItemGroups& owned);
// The seed's entries holding nothing, then each entry of the text by its code; an entry that
// cannot be read, is out of range or names a code the seed lacks is logged and left out, and
// the result keeps one item in use per wearer and part group.
PlayerItemGroups OwnedFromText(std::string_view text, const PlayerItemGroups& seed);

}  // namespace ItemRecord
