// CashShopManager: the window, its tabs and rows, the notice, the run set-up and its section of
// the commit record (a purchase paid and not yet granted).
#include "items/cash_shop_manager.h"

#include <fmt/format.h>

#include "items/item_view_parts.h"
#include "platform/links.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "ui/ui_helpers.h"

using UiHelpers::SetActive;

void CashShopManager::Awake() {
  if (liveData == nullptr) return;
  // The callback writes paid_ as it stands when the section is saved, not as it is now.
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { paid_.Save(section); }, {}});
}

// The stamps are read before the reset, which compares the stored day and count, and the label
// comes last so that it shows the count after the reset.
void CashShopManager::Start() {
  if (liveData != nullptr && liveData->Restoring()) paid_.Restore(liveData->Restore(kLiveSection));
  ReadAdStamps();
  ResetAdCountOnANewDay();
  ShowAdCount();
}

void CashShopManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"mainM", mainM},
                  {"videoAdM", videoAdM},
                  {"store", store},
                  {"resumeM", resumeM},
                  {"liveData", liveData},
                  {"cashShopWindow", cashShopWindow},
                  {"backButton_CashShop", backButton_CashShop},
                  {"moneyText", moneyText},
                  {"cashText", cashText},
                  {"buyNoticePopup", buyNoticePopup},
                  {"buyNoticeText", buyNoticeText},
                  {"cashAdCountText", cashAdCountText},
                  {"cashAdMinutesTimerObj", cashAdMinutesTimerObj}});
  links.Required("cashShopCategoryButton", cashShopCategoryButton);
  links.Required("scrollViewByCashShop", scrollViewByCashShop);
  links.Required("VerticalScrollbarByCashShop", VerticalScrollbarByCashShop);
}

void CashShopManager::Update() {
  // Stands before the window check, so a pending purchase is settled with the shop closed too.
  // runSetUp_ holds the grant back until ClearCashShopData or InitCashShopData has run.
  if (runSetUp_ && paid_.Waiting() && dataC->PaidValuesReady()) SettlePendingPurchase();
  if (!cashShopWindow->activeInHierarchy()) return;
  // Runs on each update while the window shows, so a label is written only when its text differs.
  auto refresh = [](Text* label, const std::string& text) {
    if (label->text != text) label->text = text;
  };
  refresh(moneyText, fmt::format("{}", dataC->GetMoney()));
  // Until the row has loaded, a loading text stands in place of a balance.
  refresh(cashText, dataC->PaidValuesReady() ? fmt::format("{}", dataC->GetCash())
                                             : std::string(DataController::kPaidValuesLoading));
}

void CashShopManager::Changed() { liveData->MarkDirty(); }

// Run set-up: a new run or a continued one; either way a pending purchase is settled as soon as
// the cloud row allows.

void CashShopManager::ClearCashShopData() {
  CloseCashShopWindow();
  runSetUp_ = true;
}

void CashShopManager::InitCashShopData() {
  // Restored before the settling below, which would otherwise miss a purchase kept in the record.
  if (liveData->Restoring()) paid_.Restore(liveData->Restore(kLiveSection));
  CloseCashShopWindow();
  runSetUp_ = true;
  if (paid_.Waiting() && dataC->PaidValuesReady()) SettlePendingPurchase();
}

// The window.

void CashShopManager::OpenCashShopWinodw(int _openCategoryNum) {
  // A number outside the tabs still opens the window, but SelectShopCategory then returns early
  // and leaves the lists as they last stood.
  SetActive(cashShopWindow, true);
  SelectShopCategory(_openCategoryNum);
}

void CashShopManager::CloseCashShopWindow() {
  // Closed along with the window, so an old notice does not show at the next opening.
  SetActive(buyNoticePopup, false);
  SetActive(cashShopWindow, false);
}

void CashShopManager::SelectShopCategory(int _categoryNum) {
  if (_categoryNum < 0 || _categoryNum >= cash_items::kTabCount) return;
  // Set before InitCashShopItem, which takes the tab to fill from this field.
  cashShopCategoryNum = _categoryNum;
  for (int tab = 0; tab < cash_items::kTabCount; ++tab) {
    const auto t = static_cast<size_t>(tab);
    ItemViewParts::ShowChosen(cashShopCategoryButton[t], tab == _categoryNum);
    SetActive(scrollViewByCashShop[t], tab == _categoryNum);
    SetActive(VerticalScrollbarByCashShop[t], tab == _categoryNum);
    if (tab == _categoryNum) scrollViewByCashShop[t]->SetVerticalNormalizedPosition(1);
  }
  InitCashShopItem();
  if (_categoryNum == cash_items::kCashTab) {
    // The day may have changed while the game ran. The reset comes first because the label and the
    // timer both read cashAdCount: 5 / 5 from yesterday becomes 0 / 5, and the used-up text goes
    // away.
    ResetAdCountOnANewDay();
    ShowAdCount();
    CheckCashAdMinutesTimerActive();
  }
}

// Refills only the tab in view. OnClickBuyCashItemButton calls it again after handing on a
// purchase, so that the buttons follow what is now held.
void CashShopManager::InitCashShopItem() {
  const auto tab = static_cast<size_t>(cashShopCategoryNum);
  std::span<const CashItem> items = cash_items::Tab(cashShopCategoryNum);
  std::vector<RowBox>& rows = rowsByCashShop[tab];
  for (size_t i = 0; i < rows.size(); ++i) {
    // Boxes and table rows pair up by index; a box beyond the end of the table is hidden and not
    // filled.
    SetActive(rows[i].box, i < items.size());
    if (i < items.size()) ShowRow(rows[i], items[i]);
  }
}

void CashShopManager::ShowRow(RowBox& box, const CashItem& item) {
  box.image->gameObject->name = item.Code;
  box.image->sprite = item.Picture;
  box.name->text = item.Name;
  box.explain->text = item.ItemExplain;
  box.price->text = cash_items::PriceText(item.Price);
  // The icon marks a price in premium currency; won prices and the video go without it.
  box.cashIcon->enabled = item.Price < 0;
  box.buy->interactable = RowBuyable(item);
}

// The résumé only while none is held, the room extension only until it is bought.
bool CashShopManager::RowBuyable(const CashItem& item) const {
  // The item does not know its own place, so it is found again by its code. Lack of premium
  // currency does not disable a button: the click answers with kCashLacking instead.
  const std::optional<cash_items::Place> place = cash_items::Find(item.Code);
  if (!place || place->tab != cash_items::kSpecialTab) return true;
  if (place->index == cash_items::kResumeItem) return dataC->GetResume() == 0;
  if (place->index == cash_items::kRoomExtendItem) return dataC->GetRoomExtend() == 0;
  return true;
}

void CashShopManager::OpenBuyNoticePopup(std::string_view message) {
  buyNoticeText->text = std::string(message);
  SetActive(buyNoticePopup, true);
}

void CashShopManager::CloseBuyNoticePopup() { SetActive(buyNoticePopup, false); }
