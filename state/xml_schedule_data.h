// The activity menu ("ScheduleMenuData"): one read-only row per activity, in activity-index order.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/object.h"

class Resources;

// One activity: cost and income per slot, status changes, the job's expected values, background.
struct ScheduleMenuData {
  std::string Code;
  std::string Name;
  int Income = 0;
  int Cost = 0;
  int Str = 0, Men = 0, Dex = 0, Spe = 0, Cha = 0, Sen = 0, Pop = 0, Sic = 0;
  int MinStr = 0, MinMen = 0, MinDex = 0, MinSpe = 0, MinCha = 0, MinSen = 0, MinPop = 0;
  std::string Bgi;
};

class XmlScheduleData : public Component {
 public:
  static constexpr std::string_view kResource = "ScheduleMenuData";
  static constexpr std::string_view kRoot = "SCHEDULEMENU";

  std::vector<ScheduleMenuData> scheduleMenuList;

  void Awake() override;
  // The held list itself; every user sees the same rows.
  std::vector<ScheduleMenuData>& GetData() { return scheduleMenuList; }

  // The rows of the resource `filepath`, in document order.
  static std::expected<std::vector<ScheduleMenuData>, Error> Read(const Resources& resources,
                                                                  std::string_view filepath);
  // One row from its element.
  static std::expected<ScheduleMenuData, Error> ReadRow(pugi::xml_node node);
};
