// The cash shop's rows: three fixed tabs (premium-currency packs and the video, money packs,
// special items), each row's price as the list shows it, and the look-up of a row by its code.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One row. Price above 0: won; 0: a watched video; below 0: -Price premium currency. Income
// below 0: -Income premium currency granted; above 0: that much money; 0: a special item.
struct CashItem {
  const char* Code;
  const char* Picture;  // the row's sprite
  const char* Name;
  const char* ItemExplain;
  int Price;
  int Income;
};

namespace cash_items {

inline constexpr int kTabCount = 3;
inline constexpr int kCashTab = 0;
inline constexpr int kGoldTab = 1;
inline constexpr int kSpecialTab = 2;
// The special items, by their place in their tab.
inline constexpr int kResumeItem = 0;
inline constexpr int kTimeleapItem = 1;
inline constexpr int kHintItem = 2;
inline constexpr int kRoomExtendItem = 3;
inline constexpr const char* kVideoCode = "cash_ad";

// The rows of tab `tab` (none outside 0 to 2).
std::span<const CashItem> Tab(int tab);

struct Place {
  int tab;
  int index;
  const CashItem* item;
};
// Where a code is, searched in every tab; none for a code no tab holds.
std::optional<Place> Find(std::string_view code);

// The price label: "￦" and the grouped price right-aligned in 14 characters, "광고 시청", or the
// premium currency as a plain number.
std::string PriceText(int price);

}  // namespace cash_items
