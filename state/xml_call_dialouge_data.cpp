// Reading the call scripts in the order receive, mother, dispatch; a failure ends the reading.
#include "state/xml_call_dialouge_data.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/content_table.h"
#include "state/xml_fields.h"

std::expected<CallDialouge, Error> XmlCallDialougeData::ReadRow(pugi::xml_node node) {
  return CallDialouge{XmlFields::Text(node, "VOICE"), XmlFields::Text(node, "SPEAKER"),
                      XmlFields::Text(node, "DIALOUGE")};
}

std::expected<void, Error> XmlCallDialougeData::ReadDialouge(const Resources& resources,
                                                             std::string_view filepath,
                                                             CallDialougeFile& ListOfList) {
  return ContentTable::LoadBlocks<CallDialouge>(resources, filepath, kRoot, ReadRow, ListOfList);
}

// Files are added in the order of `names`, so a list's index is its character's number. A failure
// stops instead of skipping, which keeps that true: if the third file fails, the target holds
// indexes 0 and 1 only.
bool XmlCallDialougeData::ReadFiles(const Resources& resources,
                                    const std::array<std::string_view, 4>& names,
                                    std::vector<CallDialougeFile>& target) {
  for (std::string_view name : names) {
    // ReadDialouge appends, so the scratch list must start empty for each file.
    callDialougeForRead = {};
    if (auto read = ReadDialouge(resources, name, callDialougeForRead); !read) {
      Log::Errorf("call script {} unreadable: {}", name, read.error().message);
      return false;
    }
    target.push_back(std::move(callDialougeForRead));
  }
  return true;
}

std::vector<CallDialougeFile>& XmlCallDialougeData::GetCallReceiveData() {
  if (!read_) ReadAll();
  return callReceiveDialougeList;
}

std::vector<CallDialougeFile>& XmlCallDialougeData::GetCallDispatchData() {
  if (!read_) ReadAll();
  return callDispatchDialougeList;
}

CallDialougeFile& XmlCallDialougeData::GetData_MotherCall() {
  if (!read_) ReadAll();
  return callMotherDialougeForRead;
}

void XmlCallDialougeData::ReadAll() {
  // Set before reading, so a failed reading is not repeated at the next request; a second pass
  // would append the receive scripts again.
  read_ = true;
  const Resources& resources = scene().platform().resources;
  // After a failure here the mother's and the dispatch lists stay empty, so callers must expect
  // lists shorter than the resource tables.
  if (!ReadFiles(resources, kReceiveResources, callReceiveDialougeList)) return;
  callMotherDialougeForRead = {};
  if (auto read = ReadDialouge(resources, kMotherResource, callMotherDialougeForRead); !read) {
    Log::Errorf("call script {} unreadable: {}", kMotherResource, read.error().message);
    return;
  }
  // The result is not needed: nothing follows, and ReadFiles has already logged a failure.
  ReadFiles(resources, kDispatchResources, callDispatchDialougeList);
}
