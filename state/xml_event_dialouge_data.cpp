// Reading the event scripts: a failing file ends the reading, the files before it stay.
#include "state/xml_event_dialouge_data.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"

namespace {

// Ties each attribute name to the member it fills. A new field needs a member in EventDialouge, a
// row in the table of its type, and the array's size raised to match.
constexpr std::array<ContentTable::IntField<EventDialouge>, 3> kIntFields{{
    {"NUM", &EventDialouge::Num},
    {"CODE", &EventDialouge::Code},
    {"NEXTDIALOUGE", &EventDialouge::NextDialouge},
}};

constexpr std::array<ContentTable::TextField<EventDialouge>, 10> kTextFields{{
    {"BACKGROUND", &EventDialouge::BackGround},
    {"SPEAKER", &EventDialouge::Speaker},
    {"DIALOUGE", &EventDialouge::Dialouge},
    {"CLOTH", &EventDialouge::Cloth},
    {"HAIR", &EventDialouge::Hair},
    {"FACE", &EventDialouge::Face},
    {"BLUSH", &EventDialouge::Blush},
    {"ILLUST", &EventDialouge::Illust},
    {"EFFECT", &EventDialouge::Effect},
    {"SOUND", &EventDialouge::Sound},
}};

}  // namespace

std::expected<EventDialouge, Error> XmlEventDialougeData::ReadRow(pugi::xml_node node) {
  EventDialouge line;
  // Only the integers can fail a line here; the texts are read without a result to check.
  if (auto ints = ContentTable::ReadInts(node, kIntFields, line); !ints) {
    return std::unexpected(ints.error());
  }
  ContentTable::ReadTexts(node, kTextFields, line);
  return line;
}

std::expected<void, Error> XmlEventDialougeData::ReadDialouge(const Resources& resources,
                                                              std::string_view filepath,
                                                              EventDialougeFile& ListOfList) {
  return ContentTable::LoadBlocks<EventDialouge>(resources, filepath, kRoot, ReadRow, ListOfList);
}

std::vector<EventDialougeFile>& XmlEventDialougeData::GetData() {
  if (!read_) ReadAll();
  return eventDialougeList;
}

void XmlEventDialougeData::ReadAll() {
  // Set first, so that a failed reading is not tried again: later calls return what was read, and
  // no file is appended twice.
  read_ = true;
  const Resources& resources = scene().platform().resources;
  for (std::string_view name : kResources) {
    eventDialougeForRead = {};
    if (auto read = ReadDialouge(resources, name, eventDialougeForRead); !read) {
      Log::Errorf("event script {} unreadable: {}", name, read.error().message);
      return;
    }
    // Reached only by a file read in full, so the index in the list stays the script's number. If
    // "EventDialougeData02" fails, the list ends after index 1, and script 03 does not slide into
    // its place.
    eventDialougeList.push_back(std::move(eventDialougeForRead));
  }
}
