// Reading the activity menu.
#include "state/xml_schedule_data.h"

#include <array>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/xml_fields.h"

namespace {

struct IntField {
  const char* attribute;
  int ScheduleMenuData::*field;
};

constexpr std::array<IntField, 17> kIntFields{{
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
  for (const IntField& f : kIntFields) {
    auto value = ContentTable::Int(node, f.attribute);
    if (!value) return std::unexpected(value.error());
    row.*f.field = *value;
  }
  row.Bgi = XmlFields::Text(node, "BACKGROUND");
  return row;
}

std::expected<std::vector<ScheduleMenuData>, Error> XmlScheduleData::Read(
    const Resources& resources, std::string_view filepath) {
  auto document = ContentTable::Load(resources, filepath, kRoot);
  if (!document) return std::unexpected(document.error());
  return ContentTable::ReadRows<ScheduleMenuData>((*document)->document_element(), ReadRow);
}

void XmlScheduleData::Awake() {
  auto rows = Read(scene().platform().resources, kResource);
  if (!rows) {
    Log::Errorf("activity menu {} unreadable: {}", kResource, rows.error().message);
    return;
  }
  scheduleMenuList = std::move(*rows);
}
