// Reading the activity menu.
#include "state/xml_schedule_data.h"

#include <array>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/xml_fields.h"

namespace {

// Loads the activity table into scheduleMenuList. Awake calls Read, which passes ReadRow to the
// shared table loader as the callback that turns one element into one row. ReadRow takes its texts
// one by one and its numbers through this table, which pairs an attribute name with the member it
// fills. Errors travel back up as values and end in Awake's log line.
constexpr std::array<ContentTable::IntField<ScheduleMenuData>, 17> kIntFields{{
    {"INCOME", &ScheduleMenuData::Income},
    {"COST", &ScheduleMenuData::Cost},
    {"STR", &ScheduleMenuData::Str},
    {"MEN", &ScheduleMenuData::Men},
    {"DEX", &ScheduleMenuData::Dex},
    {"SPE", &ScheduleMenuData::Spe},
    {"CHA", &ScheduleMenuData::Cha},
    {"SEN", &ScheduleMenuData::Sen},
    {"POP", &ScheduleMenuData::Pop},
    {"SIC", &ScheduleMenuData::Sic},
    {"MINSTR", &ScheduleMenuData::MinStr},
    {"MINMEN", &ScheduleMenuData::MinMen},
    {"MINDEX", &ScheduleMenuData::MinDex},
    {"MINSPE", &ScheduleMenuData::MinSpe},
    {"MINCHA", &ScheduleMenuData::MinCha},
    {"MINSEN", &ScheduleMenuData::MinSen},
    {"MINPOP", &ScheduleMenuData::MinPop},
}};

}  // namespace

std::expected<ScheduleMenuData, Error> XmlScheduleData::ReadRow(pugi::xml_node node) {
  ScheduleMenuData row;
  row.Code = XmlFields::Text(node, "CODE");
  row.Name = XmlFields::Text(node, "NAME");
  // A number that fails to read fails the whole row, so a half-filled row is not returned.
  if (auto ints = ContentTable::ReadInts(node, kIntFields, row); !ints) {
    return std::unexpected(ints.error());
  }
  row.Bgi = XmlFields::Text(node, "BACKGROUND");
  return row;
}

std::expected<std::vector<ScheduleMenuData>, Error> XmlScheduleData::Read(
    const Resources& resources, std::string_view filepath) {
  return ContentTable::LoadRows<ScheduleMenuData>(resources, filepath, kRoot, ReadRow);
}

void XmlScheduleData::Awake() {
  auto rows = Read(scene().platform().resources, kResource);
  if (!rows) {
    Log::Errorf("activity menu {} unreadable: {}", kResource, rows.error().message);
    return;
  }
  // Reached only after a successful read; on an error the list keeps what it held before, which is
  // empty at first.
  scheduleMenuList = std::move(*rows);
}
