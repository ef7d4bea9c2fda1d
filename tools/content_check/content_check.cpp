// The content checker's driver and its checks of the activity menu and the flower shops.
#include "tools/content_check/content_check.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"

namespace ContentCheck {

namespace {

// Row i of the activity menu must hold the activity whose index is i.
constexpr std::array<std::string_view, 24> kActivityCodes{
    "sto1_flo", "sto2_flo", "sto3_flo",  "sto4_flo",  "edu1_spe", "edu2_flo",
    "edu3_bal", "edu4_hea", "edu5_mus",  "edu6_tea",  "ptj1_hom", "ptj2_mov",
    "ptj3_sca", "ptj4_clo", "ptj5_cafe", "ptj6_date", "fre1_hom", "fre2_sho",
    "fre3_par", "fre4_hea", "fre5_mov",  "fre6_cafe", "sic1_hos", "tor1_tor"};

// Backgrounds the play-out knows; any other name silently shows the street.
constexpr std::array<std::string_view, 22> kPlayBackgrounds{
    "bgi_ballet",   "bgi_bar1",       "bgi_bar2",        "bgi_bistro",   "bgi_cafe",
    "bgi_cinema",   "bgi_departin",   "bgi_departout_d", "bgi_edu",      "bgi_flow",
    "bgi_park_d",   "bgi_restaurant", "bgi_store1",      "bgi_store2",   "bgi_store3",
    "bgi_store4",   "bgi_store4_1",   "bgi_street_d",    "bgi_street_n", "bgi_ballet2",
    "bgi_hospital", "bgi_myRoom"};

constexpr int kHomeRestRow = 16;
constexpr int kHospitalRow = 22;
// The sick-week choice sends the heroine to hospital only with this much money.
constexpr int kHospitalMoneyThreshold = 100000;
constexpr int kDateSlot = 13;
constexpr int kMaxShopMinimums = 4;

// Slots on which a shift must exist so that a character's event can be queued at all.
struct RequiredShift {
  int shop;
  int slot;
  std::string_view character;
};
constexpr std::array<RequiredShift, 3> kRequiredShifts{
    {{2, 7, "하민"}, {2, 11, "도윤"}, {3, 0, "진원"}}};

// Shops that can be hired together and so must not share a slot.
constexpr std::array<std::pair<int, int>, 4> kCompatibleShops{{{0, 1}, {0, 2}, {1, 3}, {2, 3}}};

constexpr std::string_view kMenu = "ScheduleMenuData";
constexpr std::string_view kShops = "ScheduleStoreData";

void Add(std::vector<Finding>& findings, std::string_view resource, std::string message) {
  findings.push_back({std::string(resource), std::move(message)});
}

bool HasShift(const ScheduleStoreData& shop, int slot) {
  const auto& days = slot % 2 == 0 ? shop.timeAm : shop.timePm;
  return days[slot / 2] == 1;
}

void CheckMenuRows(const std::vector<ScheduleMenuData>& menu, std::vector<Finding>& findings) {
  if (menu.size() != kActivityCodes.size()) {
    Add(findings, kMenu, fmt::format("{} rows, expected {}", menu.size(), kActivityCodes.size()));
  }
  for (size_t i = 0; i < menu.size() && i < kActivityCodes.size(); ++i) {
    const ScheduleMenuData& row = menu[i];
    if (row.Code != kActivityCodes[i]) {
      Add(findings, kMenu,
          fmt::format("row {} has code \"{}\", expected \"{}\"", i, row.Code, kActivityCodes[i]));
    }
    if (row.Name.empty()) Add(findings, kMenu, fmt::format("row {} ({}) has no name", i, row.Code));
    if (std::ranges::find(kPlayBackgrounds, row.Bgi) == kPlayBackgrounds.end()) {
      Add(findings, kMenu,
          fmt::format("row {} ({}) has unknown background \"{}\"", i, row.Code, row.Bgi));
    }
    if (row.Cost < 0 || row.Income < 0) {
      Add(findings, kMenu, fmt::format("row {} ({}) has a negative cost or income", i, row.Code));
    }
  }
  if (menu.size() > kHospitalRow) {
    if (menu[kHomeRestRow].Cost != 0) {
      Add(findings, kMenu,
          "home rest (fre1_hom) must cost nothing: it is the fallback when money "
          "is short");
    }
    if (menu[kHospitalRow].Cost > kHospitalMoneyThreshold) {
      Add(findings, kMenu,
          fmt::format("hospital costs {}, more than the {} the sick-week choice "
                      "checks for",
                      menu[kHospitalRow].Cost, kHospitalMoneyThreshold));
    }
  }
}

void CheckShopRow(size_t k, const ScheduleStoreData& shop,
                  const std::vector<ScheduleMenuData>& menu, std::vector<Finding>& findings) {
  std::string code = fmt::format("sto{}_flo", k + 1);
  if (shop.storeCode != code) {
    Add(findings, kShops,
        fmt::format("row {} has code \"{}\", expected \"{}\"", k, shop.storeCode, code));
  }
  int shifts = 0;
  for (int slot = 0; slot < 14; ++slot) {
    const auto& days = slot % 2 == 0 ? shop.timeAm : shop.timePm;
    int flag = days[slot / 2];
    if (flag != 0 && flag != 1) {
      Add(findings, kShops, fmt::format("shop {} has shift flag {} on slot {}", k, flag, slot));
    }
    shifts += flag == 1;
  }
  if (HasShift(shop, kDateSlot)) {
    Add(findings, kShops, fmt::format("shop {} works Sunday afternoon, the date slot", k));
  }
  std::array<int, 7> minimums{shop.minStr, shop.minMen, shop.minDex, shop.minSpe,
                              shop.minCha, shop.minSen, shop.minPop};
  if (std::ranges::count_if(minimums, [](int m) { return m > 0; }) > kMaxShopMinimums) {
    Add(findings, kShops, fmt::format("shop {} asks more than {} minimums", k, kMaxShopMinimums));
  }
  if (k < menu.size()) {
    if (menu[k].Income * shifts != shop.weekIncome) {
      Add(findings, kShops,
          fmt::format("shop {} shows a weekly pay of {} but pays {} x {} shifts", k,
                      shop.weekIncome, menu[k].Income, shifts));
    }
    if (menu[k].Name != shop.storeName) {
      Add(findings, kShops,
          fmt::format("shop {} is \"{}\" but its menu row says \"{}\"", k, shop.storeName,
                      menu[k].Name));
    }
  }
}

void CheckShops(const std::vector<ScheduleStoreData>& shops,
                const std::vector<ScheduleMenuData>& menu, std::vector<Finding>& findings) {
  if (shops.size() != 4) Add(findings, kShops, fmt::format("{} rows, expected 4", shops.size()));
  for (size_t k = 0; k < shops.size(); ++k) CheckShopRow(k, shops[k], menu, findings);
  if (shops.size() != 4) return;
  for (const RequiredShift& r : kRequiredShifts) {
    if (!HasShift(shops[r.shop], r.slot)) {
      Add(findings, kShops,
          fmt::format("shop {} has no shift on slot {}, so {}'s events are "
                      "never queued",
                      r.shop, r.slot, r.character));
    }
  }
  for (auto [a, b] : kCompatibleShops) {
    for (int slot = 0; slot < 14; ++slot) {
      if (HasShift(shops[a], slot) && HasShift(shops[b], slot)) {
        Add(findings, kShops,
            fmt::format("shops {} and {} can be hired together but both work "
                        "slot {}",
                        a, b, slot));
      }
    }
  }
}

}  // namespace

void CheckSchedule(const Resources& resources, std::vector<Finding>& findings) {
  auto menu = XmlScheduleData::Read(resources, XmlScheduleData::kResource);
  if (!menu) Add(findings, kMenu, menu.error().message);
  auto shops = XmlScheduleStoreData::Read(resources, XmlScheduleStoreData::kResource);
  if (!shops) Add(findings, kShops, shops.error().message);
  std::vector<ScheduleMenuData> noMenu;
  if (menu) CheckMenuRows(*menu, findings);
  if (shops) CheckShops(*shops, menu ? *menu : noMenu, findings);
}

std::vector<Finding> CheckAll(const Resources& resources) {
  std::vector<Finding> findings;
  CheckSchedule(resources, findings);
  CheckItems(resources, findings);
  CheckSaveSeeds(resources, findings);
  CheckScripts(resources, findings);
  CheckFeed(resources, findings);
  return findings;
}

}  // namespace ContentCheck
