// Reading the flower-shop list.
#include "state/xml_schedule_store_data.h"

#include <array>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/xml_fields.h"

namespace {

// Loads the shop table into scheduleStoreList. Awake calls Read, which has ReadRow build each row
// from texts, two sets of shift days and the integer table. The position of a name in the two day
// arrays is the day index it is stored under, so their order must stay Monday to Sunday.
constexpr std::array<const char*, 7> kAmAttributes{"MONAM", "TUEAM", "WEDAM", "THUAM",
                                                   "FRIAM", "SATAM", "SUNAM"};
constexpr std::array<const char*, 7> kPmAttributes{"MONPM", "TUEPM", "WEDPM", "THUPM",
                                                   "FRIPM", "SATPM", "SUNPM"};

// The array size has to follow the entries: a ninth entry does not compile until the 8 is raised.
constexpr std::array<ContentTable::IntField<ScheduleStoreData>, 8> kIntFields{{
    {"MINSTR", &ScheduleStoreData::minStr},
    {"MINMEN", &ScheduleStoreData::minMen},
    {"MINDEX", &ScheduleStoreData::minDex},
    {"MINSPE", &ScheduleStoreData::minSpe},
    {"MINCHA", &ScheduleStoreData::minCha},
    {"MINSEN", &ScheduleStoreData::minSen},
    {"MINPOP", &ScheduleStoreData::minPop},
    {"WEEKINCOME", &ScheduleStoreData::weekIncome},
}};

// Pairs names and days by index: names[2], "WEDAM", fills days[2].
std::expected<void, Error> ReadDays(pugi::xml_node node, const std::array<const char*, 7>& names,
                                    std::array<int, 7>& days) {
  for (size_t d = 0; d < names.size(); ++d) {
    auto value = ContentTable::Int(node, names[d]);
    // Stops at the first bad day. Earlier days are already written, which does no harm because
    // ReadRow then drops the row.
    if (!value) return std::unexpected(value.error());
    days[d] = *value;
  }
  return {};
}

}  // namespace

std::expected<ScheduleStoreData, Error> XmlScheduleStoreData::ReadRow(pugi::xml_node node) {
  ScheduleStoreData row;
  row.storeCode = XmlFields::Text(node, "STORECODE");
  row.storeName = XmlFields::Text(node, "STORENAME");
  row.storeExplain = XmlFields::Text(node, "STOREEXPLAIN");
  if (auto am = ReadDays(node, kAmAttributes, row.timeAm); !am) return std::unexpected(am.error());
  if (auto pm = ReadDays(node, kPmAttributes, row.timePm); !pm) return std::unexpected(pm.error());
  if (auto ints = ContentTable::ReadInts(node, kIntFields, row); !ints) {
    return std::unexpected(ints.error());
  }
  return row;
}

std::expected<std::vector<ScheduleStoreData>, Error> XmlScheduleStoreData::Read(
    const Resources& resources, std::string_view filepath) {
  return ContentTable::LoadRows<ScheduleStoreData>(resources, filepath, kRoot, ReadRow);
}

void XmlScheduleStoreData::Awake() {
  // A failed read is logged and leaves the list as it was.
  auto rows = Read(scene().platform().resources, kResource);
  if (!rows) {
    Log::Errorf("shop list {} unreadable: {}", kResource, rows.error().message);
    return;
  }
  scheduleStoreList = std::move(*rows);
}
