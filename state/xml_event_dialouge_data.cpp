// Reading the event scripts: a failing file ends the reading, the files before it stay.
#include "state/xml_event_dialouge_data.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/xml_fields.h"

namespace {

struct TextField {
  const char* attribute;
  std::string EventDialouge::*field;
};

constexpr std::array<TextField, 10> kTextFields{{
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
  auto num = ContentTable::Int(node, "NUM");
  if (!num) return std::unexpected(num.error());
  auto code = ContentTable::Int(node, "CODE");
  if (!code) return std::unexpected(code.error());
  auto next = ContentTable::Int(node, "NEXTDIALOUGE");
  if (!next) return std::unexpected(next.error());
  line.Num = *num;
  line.Code = *code;
  line.NextDialouge = *next;
  for (const TextField& f : kTextFields) line.*f.field = XmlFields::Text(node, f.attribute);
  return line;
}

std::expected<void, Error> XmlEventDialougeData::ReadDialouge(const Resources& resources,
                                                              std::string_view filepath,
                                                              EventDialougeFile& ListOfList) {
  auto document = ContentTable::Load(resources, filepath, kRoot);
  if (!document) return std::unexpected(document.error());
  return ContentTable::ReadBlocks<EventDialouge>((*document)->document_element(), ReadRow,
                                                 ListOfList);
}

void XmlEventDialougeData::Awake() {
  const Resources& resources = scene().platform().resources;
  for (std::string_view name : kResources) {
    eventDialougeForRead = {};
    if (auto read = ReadDialouge(resources, name, eventDialougeForRead); !read) {
      Log::Errorf("event script {} unreadable: {}", name, read.error().message);
      return;
    }
    eventDialougeList.push_back(std::move(eventDialougeForRead));
  }
}
