// ShopManager: buying one unit of an item, in 골드 or in 플로르, and the room extension.
#include "items/item_codes.h"
#include "items/item_rules.h"
#include "items/shop_manager.h"
#include "online/google_manager.h"
#include "platform/log.h"
#include "shell/main_manger.h"
#include "state/player_live_data.h"
#include "state/xml_game_item_data.h"

namespace {
constexpr int kBedGroup = 5;
}  // namespace

// The category comes from the code's kind letter, not from the tab in view, so a buy button
// that still names an item of another tab buys that item; a code the catalogue lacks buys
// nothing.
void ShopManager::BuySelectItem(std::string_view code) {
  const GameItem* item = shopItemList != nullptr ? ItemRules::Find(*shopItemList, code) : nullptr;
  if (item == nullptr || ItemRules::Find(std::as_const(Owned()), code) == nullptr) {
    Log::Warnf("nothing to buy for \"{}\"", code);
    return;
  }
  Log::Debugf("shopCategoryNum = {}", shopCategoryNum);
  Log::Debugf("invenNum = {}", ItemCodes::FindByCode(Owned()[ItemCodes::GroupOf(code)], code));
  if (item->Cost < 0) {
    BuyWithCash(*item);
  } else {
    BuyWithMoney(*item);
  }
  InitShopItem();
  if (fixedCode_ == item->Code) FillPanel(fixedPanel, *item);
}

std::optional<const char*> ShopManager::StockRefusal(const GameItem& item) const {
  const PlayerItem* owned = ItemRules::Find(std::as_const(Owned()), item.Code);
  if (owned == nullptr || !ItemRules::InStock(*owned)) return kStockLacking;
  return std::nullopt;
}

bool ShopManager::NeedsRoomExtension(const GameItem& item) const {
  return ItemCodes::RoomGroupOf(item.Code) == kBedGroup && dataC->GetRoomExtend() == 0;
}

void ShopManager::GrantPurchase(const GameItem& item) {
  ItemRules::RecordPurchase(Owned(), item.Code);
  const ItemGroup group = ItemCodes::GroupOf(item.Code);
  if (group == kGoodsGroup || group == kFoodsGroup) {
    dataC->AddStrength(item.EffectStr);
    dataC->AddMental(item.EffectMen);
    dataC->AddDexterity(item.EffectDex);
    dataC->AddSpeak(item.EffectSpe);
    dataC->AddCharm(item.EffectCha);
    dataC->AddSensitivity(item.EffectSen);
    dataC->AddPopular(item.EffectPop);
    dataC->AddSick(item.EffectSic);
  }
  Changed();
}

// The price first, then the stock, then the bed's room; the item and the money change in the
// same frame, so one commit holds both.
void ShopManager::BuyWithMoney(const GameItem& item) {
  if (dataC->GetMoney() < item.Cost) return OpenBuyNoticePopup(kMoneyLacking);
  if (NeedsRoomExtension(item)) return OpenRoomExtendPopup();
  if (auto refusal = StockRefusal(item)) return OpenBuyNoticePopup(*refusal);
  GrantPurchase(item);
  dataC->SubMoney(item.Cost);
  const ItemGroup group = ItemCodes::GroupOf(item.Code);
  if (group == kGoodsGroup && googleM != nullptr) googleM->UnlockAchievement_44();
  OpenBuyNoticePopup(group == kFoodsGroup ? kFoodBought : kBought);
}

// Pay, then grant: the pending purchase is committed first, so that a kill after the row took
// the payment is settled from the row at the next start (SettlePendingPurchase).
void ShopManager::BuyWithCash(const GameItem& item) {
  if (!dataC->PaidValuesReady())
    return OpenBuyNoticePopup(DataController::kPaidValuesNotReadyNotice);
  const int price = -item.Cost;
  if (dataC->GetCash() < price) return OpenBuyNoticePopup(kCashLacking);
  if (NeedsRoomExtension(item)) return OpenRoomExtendPopup();
  if (auto refusal = StockRefusal(item)) return OpenBuyNoticePopup(*refusal);
  PaidValues paid = dataC->GetPaidValues();
  paid.cash -= price;
  paid_.Pay(
      item.Code, paid, *liveData, *dataC,
      [&] {
        GrantPurchase(item);
        OpenBuyNoticePopup(kBought);
      },
      [this] { OpenBuyNoticePopup(kPaymentFailed); });
}

void ShopManager::SettlePendingPurchase() {
  std::optional<std::string> code = paid_.Settle(*dataC);
  Changed();
  const GameItem* item =
      code && shopItemList != nullptr ? ItemRules::Find(*shopItemList, *code) : nullptr;
  if (item != nullptr) GrantPurchase(*item);
}

void ShopManager::BuyRoomExtend() {
  CloseRoomExtendPopup();
  if (!dataC->PaidValuesReady())
    return OpenBuyNoticePopup(DataController::kPaidValuesNotReadyNotice);
  if (dataC->GetCash() < kRoomExtendPrice) return OpenBuyNoticePopup(kCashLacking);
  if (!dataC->BuyRoomExtend(kRoomExtendPrice)) return OpenBuyNoticePopup(kPaymentFailed);
  mainM->ApplyRoomExtension();
  OpenBuyNoticePopup(kBought);
}
