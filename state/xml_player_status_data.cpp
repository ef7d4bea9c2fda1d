// The weekly snapshot's attributes, read strictly and written in the file's order.
#include "state/xml_player_status_data.h"

std::expected<PlayerStatuseData, Error> ReadStatusFields(pugi::xml_node node) {
  PlayerStatuseData record;
  std::expected<void, Error> result;
  ForEachStatusField(record, [&](const char* name, int& field) {
    if (!result) return;
    auto value = XmlFields::Int(node, name);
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
