// CashShopManager: buying. Premium-currency packs go through the store and are granted by its
// confirmed purchase; money packs and special items are paid with premium currency: one change of
// the cloud row, checked, then the grant.
#include <fmt/format.h>

#include "items/cash_shop_manager.h"
#include "platform/log.h"
#include "platform/services/store_client.h"
#include "schedule/resume_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"

namespace {
constexpr const char* kStoreFailed = "결제하지 못했어요.\n아무것도 바뀌지 않았어요.";
}  // namespace

// The row is looked up by its code in every tab, so a button that still names a row of another
// tab buys that row; a code no tab holds, or a row of tab 0, buys nothing.
void CashShopManager::OnClickBuyCashItemButton(std::string_view code) {
  const std::optional<cash_items::Place> place = cash_items::Find(code);
  if (!place || place->tab == cash_items::kCashTab) {
    Log::Warnf("플로르로 살 수 없는 코드입니다: {}", code);
    return;
  }
  if (!dataC->PaidValuesReady())
    return OpenBuyNoticePopup(DataController::kPaidValuesNotReadyNotice);
  if (dataC->GetCash() < -place->item->Price) return OpenBuyNoticePopup(kCashLacking);
  if (place->tab == cash_items::kGoldTab) {
    BuyGold(*place->item);
  } else {
    BuySpecial(*place);
  }
  InitCashShopItem();
}

void CashShopManager::BuyGold(const CashItem& item) {
  PaidValues paid = dataC->GetPaidValues();
  paid.cash += item.Price;
  PayThenGrant(item, paid, kBought);
}

void CashShopManager::BuySpecial(const cash_items::Place& place) {
  const CashItem& item = *place.item;
  PaidValues paid = dataC->GetPaidValues();
  paid.cash += item.Price;
  switch (place.index) {
    case cash_items::kResumeItem:
      if (dataC->GetResume() != 0) return OpenBuyNoticePopup(kResumeHeld);
      return PayThenGrant(item, paid, kBought);
    case cash_items::kTimeleapItem:
      ++paid.timeleap;
      break;
    case cash_items::kHintItem:
      ++paid.hint;
      break;
    case cash_items::kRoomExtendItem:
      if (dataC->GetRoomExtend() != 0) return OpenBuyNoticePopup(kRoomExtendHeld);
      if (!dataC->BuyRoomExtend(-item.Price)) return OpenBuyNoticePopup(kPaymentFailed);
      mainM->ApplyRoomExtension();
      return OpenBuyNoticePopup(kRoomExtended);
    default:
      return;
  }
  // An item held in the row itself: the one change of the row pays and grants it.
  if (!dataC->ChangePaidValues(paid)) return OpenBuyNoticePopup(kPaymentFailed);
  OpenBuyNoticePopup(kBought);
}

// A grant outside the row (골드, the résumé): paid first, the pending purchase committed before.
void CashShopManager::PayThenGrant(const CashItem& item, const PaidValues& paid, const char* done) {
  paid_.Pay(
      item.Code, paid, *liveData, *dataC,
      [&] {
        Grant(item);
        OpenBuyNoticePopup(done);
      },
      [this] { OpenBuyNoticePopup(kPaymentFailed); });
}

void CashShopManager::Grant(const CashItem& item) {
  if (item.Income > 0) {
    dataC->AddMoney(item.Income);
  } else {
    resumeM->SetResumeTimerNowTime();  // the résumé granted at once
  }
  Changed();
}

void CashShopManager::SettlePendingPurchase() {
  std::optional<std::string> code = paid_.Settle(*dataC);
  Changed();
  if (!code) return;
  if (std::optional<cash_items::Place> place = cash_items::Find(*code)) Grant(*place->item);
}

// Premium-currency packs: the store asks for the purchase; only its confirmation grants.

void CashShopManager::OnClickBuyCashPackButton(std::string_view code) {
  const std::optional<cash_items::Place> place = cash_items::Find(code);
  if (!place || place->tab != cash_items::kCashTab || place->item->Price <= 0) return;
  if (!dataC->PaidValuesReady())
    return OpenBuyNoticePopup(DataController::kPaidValuesNotReadyNotice);
  const std::string product(code);
  store->Purchase({product, place->item->Name, place->item->Price},
                  [this, product](PurchaseResult result) { PackAnswered(product, result); });
}

void CashShopManager::PackAnswered(const std::string& code, PurchaseResult result) {
  switch (result) {
    case PurchaseResult::Purchased:
      return BuyCashFUnc(code);
    case PurchaseResult::Cancelled:
      Log::Infof("{} 결제를 취소했습니다", code);
      return;
    case PurchaseResult::Failed:
      return OpenBuyNoticePopup(kStoreFailed);
  }
}

void CashShopManager::BuyCashFUnc(std::string_view code) {
  const std::optional<cash_items::Place> place = cash_items::Find(code);
  if (!place || place->item->Income >= 0) {
    Log::Warnf("플로르 묶음이 아닌 코드입니다: {}", code);
    return;
  }
  PaidValues paid = dataC->GetPaidValues();
  paid.cash -= place->item->Income;
  if (!dataC->PaidValuesReady() || !dataC->ChangePaidValues(paid)) {
    Log::Errorf("{} 결제분을 클라우드 행에 넣지 못했습니다", code);
    return OpenBuyNoticePopup(kPaymentFailed);
  }
  OpenBuyNoticePopup(kBought);
}
