// Reading and writing the plain room file.
#include "state/xml_room_item_data.h"

#include <fmt/format.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/save_document.h"
#include "state/xml_fields.h"

namespace {

// Moves room records between memory and an XML file that is written unciphered. Reading and
// writing share this table and the numbered-name helpers below, so the attribute names of both
// directions stay in step. The loaders for resources, plain files and Awake all end in ReadRooms,
// which appends to the list it is given, so a caller wanting a fresh list clears it first. Saving
// and clearing both change the live list and then rewrite the file through Write.
constexpr std::array<ContentTable::TextField<RoomData>, 9> kParts{{
    {"ROOMWALL", &RoomData::RoomWall},
    {"ROOMOUT", &RoomData::RoomOut},
    {"ROOMWINDOW", &RoomData::RoomWindow},
    {"ROOMCURTAIN", &RoomData::RoomCurtain},
    {"ROOMCARPET", &RoomData::RoomCarpet},
    {"ROOMBED", &RoomData::RoomBed},
    {"ROOMTABLE", &RoomData::RoomTable},
    {"ROOMCHAIR", &RoomData::RoomChair},
    {"ROOMCELLING", &RoomData::RoomCelling},
}};

// Builds each attribute name from the prefix and the slot index, counting from 0: ROOMTABLEITEM
// with three slots reads ROOMTABLEITEM0 to ROOMTABLEITEM2. The array's size sets the count, and a
// missing attribute leaves "" in its slot.
template <size_t N>
void ReadTexts(pugi::xml_node node, std::string_view prefix, std::array<std::string, N>& out) {
  for (size_t i = 0; i < N; ++i) {
    out[i] = XmlFields::Text(node, fmt::format("{}{}", prefix, i).c_str());
  }
}

// The counterpart of ReadTexts, with the same names. Empty slots are written too, so the position
// of each prop is kept.
template <size_t N>
void AddTexts(pugi::xml_node node, std::string_view prefix, const std::array<std::string, N>& in) {
  for (size_t i = 0; i < N; ++i) {
    XmlFields::AddText(node, fmt::format("{}{}", prefix, i).c_str(), in[i]);
  }
}

// Has no failing path, as every field is text; the expected return type fits the row reader's
// callback.
std::expected<RoomData, Error> ReadRoom(pugi::xml_node node) {
  RoomData room;
  ContentTable::ReadTexts(node, kParts, room);
  ReadTexts(node, "ROOMCWLEFTITEM", room.RoomCWLeftItem);
  ReadTexts(node, "ROOMCWRIGHTITEM", room.RoomCWRightItem);
  ReadTexts(node, "ROOMTABLEITEM", room.RoomTableItem);
  return room;
}

}  // namespace

std::expected<void, Error> XmlRoomItemData::ReadRooms(pugi::xml_node root,
                                                      std::vector<RoomData>& RoomItemList) {
  auto rooms = ContentTable::ReadRows<RoomData>(root, ReadRoom);
  if (!rooms) return std::unexpected(rooms.error());
  // Rows are gathered in a separate vector first, so a failure adds nothing to the caller's list.
  RoomItemList.insert(RoomItemList.end(), rooms->begin(), rooms->end());
  return {};
}

std::expected<void, Error> XmlRoomItemData::ReadByResources(const Resources& resources,
                                                            std::string_view filepath,
                                                            std::vector<RoomData>& RoomItemList) {
  auto document = ContentTable::Load(resources, filepath, kRoot);
  if (!document) return std::unexpected(document.error());
  // The nodes are only handles into the document, so `document` has to stay alive until ReadRooms
  // has copied the texts out.
  return ReadRooms((*document)->document_element(), RoomItemList);
}

std::expected<void, Error> XmlRoomItemData::ReadByData(const std::filesystem::path& filepath,
                                                       std::vector<RoomData>& RoomItemList) {
  auto document = SaveDocument::ReadPlainFile(filepath, kRoot);
  if (!document) return std::unexpected(document.error());
  return ReadRooms((*document)->document_element(), RoomItemList);
}

std::expected<void, Error> XmlRoomItemData::Write(const std::vector<RoomData>& inputRoomData,
                                                  const std::filesystem::path& filepath) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(std::string(kRoot).c_str());
  for (const RoomData& room : inputRoomData) {
    pugi::xml_node node = root.append_child("item");
    for (const auto& f : kParts) XmlFields::AddText(node, f.attribute, room.*f.field);
    AddTexts(node, "ROOMCWLEFTITEM", room.RoomCWLeftItem);
    AddTexts(node, "ROOMCWRIGHTITEM", room.RoomCWRightItem);
    AddTexts(node, "ROOMTABLEITEM", room.RoomTableItem);
  }
  return SaveDocument::WritePlain(filepath, document);
}

void XmlRoomItemData::Awake() {
  Platform& platform = scene().platform();
  xmlPath = SaveDocument::PathFor(platform, kFile);
  const SaveFile saveFile{std::string(kFile), std::string(kSeed), std::string(kRoot), false};
  auto source = SaveDocument::LoadFileOrSeed(platform, saveFile, [this](pugi::xml_node root) {
    // ReadRooms appends, so records from an earlier load would otherwise stay in front of the new
    // ones.
    roomItemData.clear();
    return ReadRooms(root, roomItemData);
  });
  if (!source) Log::Errorf("room file not loaded: {}", source.error().message);
}

std::expected<void, Error> XmlRoomItemData::SavePlayerRoomData(
    const std::vector<RoomData>& inputData) {
  // Skips the self-copy when the caller passes the list it got from GetPlayerRoomData.
  if (&inputData != &roomItemData) roomItemData = inputData;
  return Write(roomItemData, xmlPath);
}

std::expected<void, Error> XmlRoomItemData::ClearPlayerRoomData() {
  // The list is emptied before the write and stays empty if that fails. The file written holds a
  // root element with no records.
  roomItemData.clear();
  return Write(roomItemData, xmlPath);
}
