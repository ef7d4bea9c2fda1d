// The four flower shops ("ScheduleStoreData"): names, shift days, applicant minimums, weekly pay.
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

// One flower shop; the day arrays run Monday (0) to Sunday (6), 1 where the shop has a shift.
struct ScheduleStoreData {
  std::string storeCode;
  std::string storeName;
  std::string storeExplain;
  std::array<int, 7> timeAm{};
  std::array<int, 7> timePm{};
  int minStr = 0, minMen = 0, minDex = 0, minSpe = 0, minCha = 0, minSen = 0, minPop = 0;
  int weekIncome = 0;
};

class XmlScheduleStoreData : public Component {
 public:
  static constexpr std::string_view kResource = "ScheduleStoreData";
  static constexpr std::string_view kRoot = "SCHEDULESTORE";

  std::vector<ScheduleStoreData> scheduleStoreList;

  void Awake() override;
  std::vector<ScheduleStoreData>& GetData() { return scheduleStoreList; }

  static std::expected<std::vector<ScheduleStoreData>, Error> Read(const Resources& resources,
                                                                   std::string_view filepath);
  static std::expected<ScheduleStoreData, Error> ReadRow(pugi::xml_node node);
};
