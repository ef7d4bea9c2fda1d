// The owned items as the commit record holds them.
#include "items/item_record.h"

#include <iterator>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "items/item_codes.h"
#include "items/item_rules.h"
#include "platform/formats.h"
#include "platform/log.h"

namespace ItemRecord {

namespace {

constexpr char kEntrySeparator = ',';
constexpr char kFieldSeparator = ':';
// What a run can reach: 999 foods, 10 + the last marker of the largest prop group.
constexpr int kMaxCount = 999;
constexpr int kMaxInUse = ItemCodes::kPlacedBase + 5;

// The parts are views into the text, so they last no longer than it does. Empty text gives no
// parts, and a separator at the very end adds none: "a," gives one part, while "a,,b" gives three
// with an empty one in the middle.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return parts;
}

// Zero and hi itself are both accepted; a negative number counts as unreadable.
std::optional<int> Field(std::string_view text, int hi) {
  std::optional<int> value = ParseInt(text);
  if (!value || *value < 0 || *value > hi) return std::nullopt;
  return value;
}

std::optional<PlayerItem> ReadEntry(std::string_view entry) {
  const std::vector<std::string_view> fields = Split(entry, kFieldSeparator);
  if (fields.size() != 4) return std::nullopt;
  auto count = Field(fields[1], kMaxCount);
  auto bought = Field(fields[2], kMaxCount);
  // This checks the range alone. Whether this kind of item can hold such a value is settled later,
  // by KeepOneInUse at the end of OwnedFromText.
  auto inUse = Field(fields[3], kMaxInUse);
  if (!count || !bought || !inUse) return std::nullopt;
  return PlayerItem(std::string(fields[0]), *count, *bought, *inUse);
}

// The purchase count matters here too: goods that were bought and then sold or given away hold
// none, but their entry must still be written or the run's limit on buying them would start again.
bool HoldsNothing(const PlayerItem& item) {
  return item.Count == 0 && item.BuyCount == 0 && item.InUse == 0;
}

}  // namespace

std::string OwnedText(const PlayerItemGroups& owned) {
  std::string text;
  for (const std::vector<PlayerItem>& group : owned) {
    for (const PlayerItem& item : group) {
      if (HoldsNothing(item)) continue;
      if (!text.empty()) text += kEntrySeparator;
      fmt::format_to(std::back_inserter(text), "{}{}{}{}{}{}{}", item.Code, kFieldSeparator,
                     item.Count, kFieldSeparator, item.BuyCount, kFieldSeparator, item.InUse);
    }
  }
  return text;
}

PlayerItemGroups OwnedFromText(std::string_view text, const PlayerItemGroups& seed) {
  PlayerItemGroups owned = seed;
  for (std::vector<PlayerItem>& group : owned) {
    // The seed's own counts are wiped first, because OwnedText skips entries that hold nothing: a
    // code missing from the text has to come back as zero, not as what the seed gives.
    for (PlayerItem& item : group) item = PlayerItem(item.Code, 0, 0, 0);
  }
  // If a code occurs twice, the later entry overwrites the earlier one.
  for (std::string_view entry : Split(text, kEntrySeparator)) {
    std::optional<PlayerItem> read = ReadEntry(entry);
    PlayerItem* item = read ? ItemRules::Find(owned, read->Code) : nullptr;
    if (item == nullptr) {
      Log::Warnf("owned item \"{}\" in the record is unreadable or no longer sold; left out",
                 entry);
      continue;
    }
    *item = *read;
  }
  // Runs even when the text was empty, so the defaults the seed lists come back held and in use.
  ItemRules::KeepOneInUse(owned);
  return owned;
}

}  // namespace ItemRecord
