// The cash shop's tables and price labels.
#include "items/cash_items.h"

#include <fmt/format.h>

#include "platform/formats.h"

namespace cash_items {

namespace {

// The video row has to stay first, because the view hangs the video's count and timer on row 0 of
// tab 0. Income is negative here: BuyCashFUnc subtracts it, so -2850 adds 2850 to the paid cash.
constexpr CashItem kCashRows[] = {
    {kVideoCode, kVideoCode, "10 플로르", "", 0, -10},
    {"cash1", "cash1", "2850 플로르", "", 5500, -2850},
    {"cash2", "cash2", "6000 플로르", "", 12000, -6000},
    {"cash3", "cash3", "18500 플로르", "", 33000, -18500},
    {"cash4", "cash4", "32500 플로르", "", 55000, -32500},
    {"cash5", "cash5", "67500 플로르", "", 110000, -67500},
};
constexpr CashItem kGoldRows[] = {
    {"gold1", "gold1", "25000 골드", "", -500, 25000},
    {"gold2", "gold2", "132500 골드", "", -2500, 132500},
    {"gold3", "gold3", "275000 골드", "", -5000, 275000},
    {"gold4", "gold4", "575000 골드", "", -10000, 575000},
};
// The order must match kResumeItem to kRoomExtendItem, since buying goes by index and not by code:
// special5 stands at index 3.
constexpr CashItem kSpecialRows[] = {
    {"special1", "premium_resume", "준비된 이력서", "이력서 대기시간 초기화!", -2000, 0},
    {"special2", "premium_time_leap", "타임리프 티켓", "1개당 1주를 되돌릴 수 있다.", -1000, 0},
    {"special3", "premium_hint", "힌트 티켓", "상대의 질문에 쉽게 대답할 수 있다.", -250, 0},
    {"special5", "premium_room", "방 확장 공사", "방을 확장할 수 있다. (영구지속)", -3000, 0},
};
// Ordered as kCashTab, kGoldTab and kSpecialTab number them.
constexpr std::array<std::span<const CashItem>, kTabCount> kTabs = {kCashRows, kGoldRows,
                                                                    kSpecialRows};

constexpr const char* kWon = "￦";
constexpr int kWonField = 14;
constexpr const char* kVideoPrice = "광고 시청";

}  // namespace

std::span<const CashItem> Tab(int tab) {
  if (tab < 0 || tab >= kTabCount) return {};
  return kTabs[static_cast<size_t>(tab)];
}

std::optional<Place> Find(std::string_view code) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    std::span<const CashItem> rows = Tab(tab);
    for (size_t i = 0; i < rows.size(); ++i) {
      // The pointer leads into the constant tables, so it stays valid. The first match wins, so a
      // code must be unique across the tabs.
      if (rows[i].Code == code) return Place{tab, static_cast<int>(i), &rows[i]};
    }
  }
  return std::nullopt;
}

std::string PriceText(int price) {
  if (price > 0) return fmt::format("{}{:>{}}", kWon, FormatGrouped(price), kWonField);
  if (price == 0) return kVideoPrice;
  // Widened before the sign is turned, so even the lowest int cannot overflow; -2000 gives "2000".
  return fmt::format("{}", -int64_t{price});
}

}  // namespace cash_items
