// The phone's call scripts: incoming and outgoing calls of characters 0 to 3 and the mother's.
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

// One line of a call; `Voice` is part of a voice clip's name (outgoing calls only).
struct CallDialouge {
  std::string Voice;
  std::string Speaker;
  std::string Dialouge;
};

using CallDialougeFile = std::vector<std::vector<CallDialouge>>;

// The scripts are read when first asked for, not at start-up: only the phone's calls need them.
class XmlCallDialougeData : public Component {
 public:
  static constexpr std::array<std::string_view, 4> kReceiveResources{
      "CallReceiveDialougeData00", "CallReceiveDialougeData01", "CallReceiveDialougeData02",
      "CallReceiveDialougeData03"};
  static constexpr std::array<std::string_view, 4> kDispatchResources{
      "CallDispatchDialougeData00", "CallDispatchDialougeData01", "CallDispatchDialougeData02",
      "CallDispatchDialougeData03"};
  static constexpr std::string_view kMotherResource = "CallMotherDialougeData";
  static constexpr std::string_view kRoot = "CALLDIALOUGEDATA";

  std::vector<CallDialougeFile> callReceiveDialougeList;
  std::vector<CallDialougeFile> callDispatchDialougeList;
  CallDialougeFile callMotherDialougeForRead;
  CallDialougeFile callDialougeForRead;

  // The scripts, all read at the first of these calls: a failing file is logged and ends the
  // reading, the files before it stay.
  std::vector<CallDialougeFile>& GetCallReceiveData();
  std::vector<CallDialougeFile>& GetCallDispatchData();
  CallDialougeFile& GetData_MotherCall();

  // Appends one list per call of the resource `filepath` to `ListOfList`.
  static std::expected<void, Error> ReadDialouge(const Resources& resources,
                                                 std::string_view filepath,
                                                 CallDialougeFile& ListOfList);
  static std::expected<CallDialouge, Error> ReadRow(pugi::xml_node node);

 private:
  void ReadAll();
  bool ReadFiles(const Resources& resources, const std::array<std::string_view, 4>& names,
                 std::vector<CallDialougeFile>& target);

  bool read_ = false;
};
