// A purchase killed at any of its writes and continued: the item and its payment are both there
// or both absent. A purchase in 골드 is one commit; one in 플로르 commits its pending purchase,
// pays the cloud row, then grants, and a kill after the payment is settled from the row when it
// has loaded again, however many starts that takes.
#include <gtest/gtest.h>

#include <fstream>

#include "items/shop_manager.h"
#include "online/back_end_game_info_test.h"
#include "platform/fault_points.h"
#include "platform/log.h"
#include "state/data_controller.h"
#include "tests/items/items_fixture.h"
#include "tests/online/log_lines.h"

namespace {

using namespace items_test;

constexpr const char* kBuy = "Canvas/ShopWindow/InfoPanel/BuyButton";
constexpr int kMoney = 500000;
constexpr int kCash = 1000;

class PurchaseKill : public ::testing::Test {
 protected:
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }

  // A run on the main screen with 골드 and 플로르 to spend, the item chosen in the shop.
  static void ReadyToBuy(GameDriver& d, const char* code) {
    StartOnTheMainScreen(d);
    GiveCash(d, kCash);
    ChooseInShop(d, code);
  }
  // How many writes the purchase makes, from the tap on the buy button to the frames after it.
  static int WritesOfAPurchase(const char* code) {
    GameDriver d;
    ReadyToBuy(d, code);
    const int64_t first = FaultPoints::Count();
    EXPECT_TRUE(d.Tap(kBuy));
    d.RunFrames(3);
    EXPECT_EQ(Owned(d, code).Count, 1);
    return static_cast<int>(FaultPoints::Count() - first);
  }
  // The purchase with every write from the `killedAt`-th on failing, as a killed process never
  // makes them, then the process killed.
  static void BuyAndDie(GameDriver& d, const char* code, int killedAt) {
    ReadyToBuy(d, code);
    FaultPoints::Configure(std::nullopt, killedAt);
    d.Tap(kBuy);
    d.RunFrames(3);
    FaultPoints::Configure(std::nullopt, std::nullopt);
  }
};

TEST_F(PurchaseKill, AMoneyPurchaseIsOneStep) {
  const int writes = WritesOfAPurchase("C_002");
  ASSERT_GE(writes, 2) << "the commit and the item file derived from it";
  RecordProperty("writes", writes);
  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    GameDriver d;
    BuyAndDie(d, "C_002", killedAt);
    d.Kill();
    ContinueOnTheMainScreen(d);
    const bool owned = Owned(d, "C_002").Count == 1;
    EXPECT_EQ(Data(d).GetMoney(), owned ? kMoney - 220000 : kMoney)
        << "killed at write " << killedAt;
  }
}

// Each kill is continued twice: first while the cloud row cannot load (a pending purchase then
// waits, granting nothing and refusing more premium purchases), then with the row back.
TEST_F(PurchaseKill, APremiumPurchaseIsGrantedExactlyWhenTheRowWasPaid) {
  const int writes = WritesOfAPurchase("C_005");
  ASSERT_GE(writes, 3) << "the pending purchase, the row, the grant";
  RecordProperty("writes", writes);
  bool settledByGranting = false, settledByDropping = false;
  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    SCOPED_TRACE(testing::Message() << "killed at write " << killedAt);
    GameDriver d;
    BuyAndDie(d, "C_005", killedAt);
    std::ofstream(d.dataFolder() / "backend_stand_in.json") << R"({"failStatus": "503"})";
    d.Kill();
    ContinueOnTheMainScreen(d);
    ASSERT_FALSE(Data(d).PaidValuesReady());
    const bool pending = Shop(d).pendingPurchase().has_value();
    if (pending) {
      EXPECT_EQ(Owned(d, "C_005").Count, 0) << "nothing granted before the row says so";
      EXPECT_EQ(BuyInShop(d, "C_003"), "구매 완료") << "골드 purchases go on meanwhile";
    }

    std::filesystem::remove(d.dataFolder() / "backend_stand_in.json");
    Log::ClearRecent();
    d.Kill();
    ContinueOnTheMainScreen(d);
    ASSERT_TRUE(Data(d).PaidValuesReady());
    EXPECT_FALSE(Shop(d).pendingPurchase());
    const bool owned = Owned(d, "C_005").Count == 1;
    const int cash = d.Get<BackEndGameInfoTest>()->GetPlayerCash();
    EXPECT_EQ(cash, owned ? kCash - 500 : kCash) << "the row and the item agree";
    EXPECT_EQ(Data(d).GetCash(), cash);
    settledByGranting |= pending && owned && LogHas("결제된 플로르 구매 C_005를 지급합니다");
    settledByDropping |= pending && !owned;
  }
  EXPECT_TRUE(settledByGranting) << "some kill fell between the payment and the grant";
  EXPECT_TRUE(settledByDropping) << "some kill fell between the pending purchase and the payment";
}

}  // namespace
