// A cash-shop purchase killed at any of its writes and continued: what was paid in the cloud row
// and what was granted agree, both or neither. 골드 for 플로르 commits its pending purchase, pays,
// then grants (a kill after the payment is settled from the row once it has loaded again); an
// item the row itself holds is paid and granted by its one change of the row.
#include <gtest/gtest.h>

#include <fstream>

#include "items/cash_shop_manager.h"
#include "online/back_end_game_info_test.h"
#include "platform/fault_points.h"
#include "platform/log.h"
#include "state/data_controller.h"
#include "tests/items/items_fixture.h"
#include "tests/online/log_lines.h"

namespace {

using namespace items_test;

constexpr int kMoney = 1000;
constexpr int kCash = 2500;

struct Purchase {
  const char* code;
  bool spendTheResume;
  int tab;
  const char* buyButton;
  int price;
  // Whether it was granted, seen in the run.
  bool (*granted)(DataController&);
};
const Purchase kPurchases[] = {
    {"gold1", false, 1, "Canvas/CashShopWindow/List1/Content/Row0/BuyButton", 500,
     [](DataController& d) { return d.GetMoney() == kMoney + 25000; }},
    {"special1", true, 2, "Canvas/CashShopWindow/List2/Content/Row0/BuyButton", 2000,
     [](DataController& d) { return d.GetResume() == 1; }},
    {"special3", false, 2, "Canvas/CashShopWindow/List2/Content/Row2/BuyButton", 250,
     [](DataController& d) { return d.GetHint() == 1; }},
};

class CashPurchaseKill : public ::testing::TestWithParam<Purchase> {
 protected:
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }

  static void ReadyToBuy(GameDriver& d, const Purchase& p) {
    StartOnTheMainScreen(d);
    Data(d).SetMoney(kMoney);
    GiveCash(d, kCash);
    if (p.spendTheResume) SpendTheResume(d);
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/CashButton"));
    ASSERT_TRUE(d.Tap("Canvas/CashShopWindow/Tab" + std::to_string(p.tab)));
  }
  static int WritesOf(const Purchase& p) {
    GameDriver d;
    ReadyToBuy(d, p);
    const int64_t first = FaultPoints::Count();
    EXPECT_TRUE(d.Tap(p.buyButton));
    d.RunFrames(3);
    EXPECT_TRUE(p.granted(Data(d)));
    return static_cast<int>(FaultPoints::Count() - first);
  }
};

// Each kill is continued twice: first while the cloud row cannot load (nothing is granted then),
// then with the row back.
TEST_P(CashPurchaseKill, PaidAndGrantedBothOrNeither) {
  const Purchase& p = GetParam();
  const int writes = WritesOf(p);
  ASSERT_GE(writes, 1);
  bool paidSome = false, paidNone = false, settledByGranting = false;
  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    SCOPED_TRACE(testing::Message() << p.code << " killed at write " << killedAt);
    GameDriver d;
    ReadyToBuy(d, p);
    FaultPoints::Configure(std::nullopt, killedAt);
    d.Tap(p.buyButton);
    d.RunFrames(3);
    FaultPoints::Configure(std::nullopt, std::nullopt);
    std::ofstream(d.dataFolder() / "backend_stand_in.json") << R"({"failStatus": "503"})";
    d.Kill();
    ContinueOnTheMainScreen(d);
    ASSERT_FALSE(Data(d).PaidValuesReady());
    if (d.Get<CashShopManager>()->pendingPurchase()) {
      EXPECT_FALSE(p.granted(Data(d))) << "nothing granted before the row says so";
    }

    const bool pending = d.Get<CashShopManager>()->pendingPurchase().has_value();
    std::filesystem::remove(d.dataFolder() / "backend_stand_in.json");
    Log::ClearRecent();
    d.Kill();
    ContinueOnTheMainScreen(d);
    ASSERT_TRUE(Data(d).PaidValuesReady());
    EXPECT_FALSE(d.Get<CashShopManager>()->pendingPurchase());
    const int cash = d.Get<BackEndGameInfoTest>()->GetPlayerCash();
    const bool granted = p.granted(Data(d));
    EXPECT_EQ(cash, granted ? kCash - p.price : kCash) << "the row and the grant agree";
    EXPECT_EQ(Data(d).GetCash(), cash);
    paidSome |= granted;
    paidNone |= !granted;
    settledByGranting |= pending && granted && LogHas("결제된 플로르 구매");
  }
  EXPECT_TRUE(paidSome && paidNone) << "kills fell on both sides of the payment";
  // 골드 and the résumé are granted outside the row: some kill fell between payment and grant.
  EXPECT_EQ(settledByGranting, std::string_view(p.code) != "special3");
}

INSTANTIATE_TEST_SUITE_P(Rows, CashPurchaseKill, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
