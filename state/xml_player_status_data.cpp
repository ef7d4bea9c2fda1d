// The weekly snapshot's attributes, read strictly and written in the file's order.
#include "state/xml_player_status_data.h"

#include <charconv>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "platform/formats.h"

namespace {
// What a run can reach: no rule caps the values, but far beyond these a save was damaged.
constexpr int kMaxStatus = 999999;
constexpr int kMaxCount = 999;
constexpr int kMaxAffection = 999999;

// Both ends are allowed values.
struct FieldRange {
  int lo, hi;
};

// Picks the range by attribute name, first match wins: SICKCOUNT gives 0 to 999 by its ending, STR
// falls through to 0 to 999999. A new field that may go negative needs its own rule, or the last
// line clamps it at 0.
FieldRange RangeOf(std::string_view name) {
  constexpr int kAny = std::numeric_limits<int>::max();
  if (name.starts_with("STORE")) return {0, 1};
  if (name.starts_with("EVENT") || name.ends_with("COUNT")) return {0, kMaxCount};
  if (name.starts_with("GOODFEELING")) return {-kMaxAffection, kMaxAffection};
  // -kAny - 1 is the lowest int, reached without overflow, so these three are never clamped.
  if (name == "MONEY" || name == "INCOME" || name == "EXPENSES") return {-kAny - 1, kAny};
  if (name == "CASH") return {0, 0};
  return {0, kMaxStatus};
}
}  // namespace

std::expected<PlayerStatuseData, Error> ReadStatusFields(pugi::xml_node node) {
  PlayerStatuseData record;
  std::expected<void, Error> result;
  ForEachStatusField(record, [&](const char* name, int& field) {
    // The visitor cannot stop the walk over the fields, so after a failure it skips the rest and
    // the first error is the one returned.
    if (!result) return;
    const FieldRange range = RangeOf(name);
    auto value = XmlFields::IntIn(node, name, range.lo, range.hi);
    if (value) {
      field = *value;
    } else {
      result = std::unexpected(value.error());
    }
  });
  if (!result) return std::unexpected(result.error());
  return record;
}

void WriteStatusFields(pugi::xml_node node, const PlayerStatuseData& record) {
  ForEachStatusField(
      record, [&](const char* name, const int& field) { XmlFields::AddInt(node, name, field); });
}

std::string StatusFieldsText(const PlayerStatuseData& record) {
  std::string text;
  text.reserve(256);
  // The longest int, -2147483648, takes 11 characters, so to_chars always has room and its end
  // pointer is valid.
  char number[16];
  ForEachStatusField(record, [&](const char*, const int& field) {
    if (!text.empty()) text += ',';
    text.append(number, std::to_chars(number, number + sizeof number, field).ptr);
  });
  return text;
}

// The text carries no names: each number belongs to a field by position alone, so the order of
// ForEachStatusField is part of the format.
std::expected<PlayerStatuseData, Error> ParseStatusFieldsText(std::string_view text) {
  PlayerStatuseData record;
  std::expected<void, Error> result;
  ForEachStatusField(record, [&](const char* name, int& field) {
    if (!result) return;
    const size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    // Drops the number and its comma: "12,0,5" yields "12" and leaves "0,5". Without a comma the
    // item is all that remains, and the text becomes empty.
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    std::optional<int> value = ParseInt(item);
    if (!value) {
      result = Fail(fmt::format("{} \"{}\" is not an integer", name, item));
      return;
    }
    const FieldRange range = RangeOf(name);
    field = *value >= range.lo && *value <= range.hi
                ? *value
                : XmlFields::InRange(*value, range.lo, range.hi, name);
  });
  if (!result) return std::unexpected(result.error());
  // Text left after the last field means too many numbers, which is refused rather than ignored.
  if (!text.empty()) return Fail("more than a snapshot's numbers");
  return record;
}
