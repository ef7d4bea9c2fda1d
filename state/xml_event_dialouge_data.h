// The characters' event scripts ("EventDialougeData00" to "04"): files, blocks, lines.
#pragma once

#include <array>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/object.h"

class Resources;

// One record of an event script: a spoken, illustration, narration or choice line.
struct EventDialouge {
  int Num = 0;
  int Code = 0;
  std::string BackGround;
  std::string Speaker;
  std::string Dialouge;
  std::string Cloth;
  std::string Hair;
  std::string Face;
  std::string Blush;
  std::string Illust;
  std::string Effect;
  std::string Sound;
  int NextDialouge = 0;
};

using EventDialougeFile = std::vector<std::vector<EventDialouge>>;

// The scripts are read when first asked for, not at start-up: only an event, a date, an ending,
// an album replay or a continued run's selection needs them, never the title.
class XmlEventDialougeData : public Component {
 public:
  // Script file n belongs to character n; character 5 has none.
  static constexpr std::array<std::string_view, 5> kResources{
      "EventDialougeData00", "EventDialougeData01", "EventDialougeData02", "EventDialougeData03",
      "EventDialougeData04"};
  static constexpr std::string_view kRoot = "EVENTDIALOUGEDATA";

  std::vector<EventDialougeFile> eventDialougeList;
  EventDialougeFile eventDialougeForRead;

  // The scripts, read at the first call: a failing file is logged and ends the reading, the
  // files before it stay.
  std::vector<EventDialougeFile>& GetData();

  // Appends one list per block of the resource `filepath` to `ListOfList`.
  static std::expected<void, Error> ReadDialouge(const Resources& resources,
                                                 std::string_view filepath,
                                                 EventDialougeFile& ListOfList);
  static std::expected<EventDialouge, Error> ReadRow(pugi::xml_node node);

 private:
  void ReadAll();

  bool read_ = false;
};
