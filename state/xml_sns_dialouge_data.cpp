// Reading the social feed's posts.
#include "state/xml_sns_dialouge_data.h"

#include "state/content_table.h"
#include "state/xml_fields.h"

namespace XmlSnsDialougeData {

// Turns each post element into three texts, and lets the shared block loader group the posts into
// lists through ReadRow.
std::expected<SnsDialougeData, Error> ReadRow(pugi::xml_node node) {
  // The values fill the struct by position, so they must keep its member order.
  return SnsDialougeData{XmlFields::Text(node, "CODE"), XmlFields::Text(node, "DIALOUGE"),
                         XmlFields::Text(node, "PHOTOCODE")};
}

std::expected<void, Error> Read(const Resources& resources, SnsDialougeLists& lists) {
  return ContentTable::LoadBlocks<SnsDialougeData>(resources, kResource, kRoot, ReadRow, lists);
}

}  // namespace XmlSnsDialougeData
