// ShopManager: the window, its tabs and grid, the fixed panel and the popups, the look-ups, and
// its section of the commit record (a purchase paid and not yet granted).
#include "items/shop_manager.h"

#include <fmt/format.h>

#include "items/item_codes.h"
#include "items/item_rules.h"
#include "items/item_view_parts.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "state/xml_game_item_data.h"
#include "ui/palette.h"
#include "ui/ui_helpers.h"

using UiHelpers::SetActive;
using UiHelpers::SetText;

namespace {

// Turns the catalogue and the player's stock into the shop's widgets. Start takes a pointer to the
// loader's list, SelectShopCategory picks one of its groups, and InitShopItem fills the ready-made
// boxes from it. A press on a box reaches InitFixedInformation, which stores the item's code in
// fixedCode_; the information popup and the buy buttons work from that code. Stock is looked up
// again whenever a box or panel is filled, so a refill is what brings the lock up to date. A
// pending purchase is settled only after ClearShopData or InitShopData has set runSetUp_.
constexpr const char* kLockedPrice = "<color=#f22323>재고 부족</color>";
constexpr const char* kMoneyIcon = "icon_gold";
constexpr const char* kCashIcon = "icon_flor";
constexpr const char* kDummySprite = "item_dummy";
constexpr float kSmallPreview = 0.7f;
// The view leaves the same kBoxGap before the first row and column, so the fitted content and the
// boxes' positions agree.
constexpr float kGridPadding = ShopManager::kBoxGap;

// The sign of Cost carries the currency, so it is dropped from the text: -300 reads "300" beside
// kCashIcon, 500 reads "500" beside kMoneyIcon. A cost of 0 counts as 골드.
std::string PriceText(const GameItem& item) {
  return fmt::format("{}", item.Cost < 0 ? -item.Cost : item.Cost);
}

const char* PriceIconOf(const GameItem& item) { return item.Cost < 0 ? kCashIcon : kMoneyIcon; }

}  // namespace

void ShopManager::Awake() {
  if (liveData == nullptr) return;
  // Only the writing of the section is handed over here; RestoreLiveSection reads it back. The
  // lambda holds this, so the manager has to exist for as long as liveData may save.
  liveData->AddSection(
      {kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); }, {}});
}

void ShopManager::Start() {
  if (xmlGameItemD != nullptr) shopItemList = &xmlGameItemD->GetShopItemData();
  if (liveData != nullptr && liveData->Restoring()) RestoreLiveSection();
}

void ShopManager::Update() {
  // Stands before the visibility test because a purchase has to settle even while the shop is
  // closed. Settling empties the pending purchase, so the branch is not taken again for the same
  // one. Without runSetUp_ the grant could change items and stats before the run is set up.
  if (runSetUp_ && paid_.Waiting() && dataC != nullptr && dataC->PaidValuesReady()) {
    SettlePendingPurchase();
  }
  if (shopWindow == nullptr || !shopWindow->activeInHierarchy() || dataC == nullptr) return;
  // Writes a label only when its text differs, so an unchanged wallet does not touch it every
  // frame.
  auto refresh = [](Text* label, const std::string& text) {
    if (label != nullptr && label->text != text) label->text = text;
  };
  refresh(moneyText, fmt::format("{}", dataC->GetMoney()));
  refresh(cashText, dataC->PaidValuesReady() ? fmt::format("{}", dataC->GetCash())
                                             : std::string(DataController::kPaidValuesLoading));
}

void ShopManager::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

// Run set-up.

void ShopManager::ClearShopData() {
  CloseShopWindow();
  // paid_ is left alone here, so a purchase restored in Start is still settled by Update once the
  // row has loaded.
  runSetUp_ = true;
}

void ShopManager::InitShopData() {
  // Restoring again after Start is harmless: Restore resets the pending purchase first, so it is
  // replaced and not doubled.
  if (liveData != nullptr && liveData->Restoring()) RestoreLiveSection();
  CloseShopWindow();
  runSetUp_ = true;
  // Settles at once if the row has already loaded; otherwise Update does it on a later frame.
  if (paid_.Waiting() && dataC != nullptr && dataC->PaidValuesReady()) SettlePendingPurchase();
}

void ShopManager::SaveLiveSection(pugi::xml_node section) const { paid_.Save(section); }

void ShopManager::RestoreLiveSection() { paid_.Restore(liveData->Restore(kLiveSection)); }

// The window.

void ShopManager::OpenShopWindow() {
  SetActive(shopWindow, true);
  SelectShopCategory(0);
}

void ShopManager::CloseShopWindow() {
  // The popups are closed one by one, since hiding the window alone would leave them active and
  // they would show again with it at the next opening.
  SetActive(itemInformationPopup, false);
  SetActive(buyNoticePopup, false);
  SetActive(roomExtendNoticePopup, false);
  SetActive(shopWindow, false);
}

// Gives a pointer into the loader's own list, or null when there is no catalogue or the category
// is out of range. Callers treat null as an empty tab.
const std::vector<GameItem>* ShopManager::CategoryItems(int category) const {
  if (shopItemList == nullptr || category < 0 ||
      category >= static_cast<int>(shopItemList->size())) {
    return nullptr;
  }
  return &(*shopItemList)[static_cast<size_t>(category)];
}

// Needs xmlGameItemD to be set. The reference is to the live player data, so GrantPurchase writes
// through it, while code that only reads wraps it in std::as_const.
PlayerItemGroups& ShopManager::Owned() const { return xmlGameItemD->GetPlayerItemData(); }

void ShopManager::SelectShopCategory(int _categoryNum) {
  if (_categoryNum < 0 || _categoryNum >= kCategoryCount) return;
  shopCategoryNum = _categoryNum;
  for (int j = 0; j < kCategoryCount; ++j) {
    ItemViewParts::ShowChosen(shopCategoryButton[static_cast<size_t>(j)], j == _categoryNum);
  }
  ShowSubTabs();
  SetActive(itemInformationPopup, false);
  InitShopItem();
  ClearFixedInformation();
  // Scrolling comes last, once InitShopItem has refitted the content to the new tab's item count.
  // 1 is the top.
  if (shopGrid != nullptr) shopGrid->SetVerticalNormalizedPosition(1);
}

void ShopManager::ShowSubTabs() {
  ItemViewParts::LayOutSubTabs(shopSubCategoryButton, ItemTabs::SubTabsOf(shopCategoryNum), 0);
  ItemViewParts::ColourSubTabs(shopSubCategoryButton, 0);
}

// The grid scrolls to the first item of the sub-tab's group (or wearer), wherever the
// catalogue's order puts it.
void ShopManager::SelectSubCategoryVerTwo(int _subCategoryNum) {
  std::span<const ItemTabs::SubTab> tabs = ItemTabs::SubTabsOf(shopCategoryNum);
  const std::vector<GameItem>* items = CategoryItems(shopCategoryNum);
  if (items == nullptr || _subCategoryNum < 0 || _subCategoryNum >= static_cast<int>(tabs.size())) {
    return;
  }
  // The sub-tab is chosen and coloured even if no item falls under it; only the scroll below is
  // skipped then.
  shopSubCategoryNum = _subCategoryNum;
  ItemViewParts::ColourSubTabs(shopSubCategoryButton, _subCategoryNum);
  const int target = tabs[static_cast<size_t>(_subCategoryNum)].target;
  auto first = std::ranges::find_if(*items, [&](const GameItem& item) {
    return ItemTabs::UnderSubTab(shopCategoryNum, target, item.Code);
  });
  if (first == items->end() || shopGrid == nullptr) return;
  // The item's index is enough to place it, because the view lays the boxes out in list order.
  // Index 7 is in row 7 / 3 = 2, whose top is at 12 + 2 * 256 = 524.
  shopGrid->SetVerticalNormalizedPosition(
      ItemViewParts::GridPositionOf(*shopGrid, static_cast<int>(first - items->begin()),
                                    kGridColumns, kBoxWidth + kBoxGap, kBoxHeight + kBoxGap));
}

float ShopManager::PreviewScale(std::string_view code) {
  const ItemGroup group = ItemCodes::GroupOf(code);
  return group == kGoodsGroup || group == kFoodsGroup ? kSmallPreview : 1;
}

void ShopManager::FillBox(ItemBox& box, const GameItem& item, const PlayerItem* owned) const {
  SetActive(box.box, true);
  box.item->gameObject->name = item.Code;
  ItemViewParts::ShowItemPicture(box.item, GetItemPrivewSprite(item.Code), PreviewScale(item.Code));
  SetText(box.name, item.Name);
  box.priceIcon->sprite = PriceIconOf(item);
  // An item missing from the player's list counts as out of stock. The price text, the lock and
  // the frame follow this one flag, so they cannot disagree.
  const bool buyable = owned != nullptr && ItemRules::InStock(*owned);
  SetText(box.price, buyable ? PriceText(item) : kLockedPrice);
  SetActive(box.lock, !buyable);
  box.frame->interactable = buyable;
  box.face->color = ViewKit::kWhite;
}

void ShopManager::InitShopItem() {
  const std::vector<GameItem>* items = CategoryItems(shopCategoryNum);
  const size_t count = items != nullptr ? items->size() : 0;
  // The tabs share one set of boxes, and box i shows item i. With 65 boxes and 40 items, boxes 40
  // to 64 are hidden. Items beyond the last box would not be shown, which is why the grid is
  // fitted to the smaller of the two counts.
  for (size_t i = 0; i < shopItem.size(); ++i) {
    if (i >= count) {
      SetActive(shopItem[i].box, false);
      continue;
    }
    const GameItem& item = (*items)[i];
    FillBox(shopItem[i], item, ItemRules::Find(std::as_const(Owned()), item.Code));
  }
  // FillBox has just painted the shown boxes white, so no box is marked any more.
  markedBox_ = -1;
  if (shopGrid != nullptr) {
    ItemViewParts::FitGrid(*shopGrid, static_cast<int>(std::min(count, shopItem.size())),
                           kGridColumns, kBoxWidth + kBoxGap, kBoxHeight + kBoxGap, kGridPadding);
  }
}

void ShopManager::MarkBox(int index) {
  markedBox_ = index;
  for (int i = 0; i < static_cast<int>(shopItem.size()); ++i) {
    shopItem[static_cast<size_t>(i)].face->color = i == index ? ViewKit::kBlush : ViewKit::kWhite;
  }
}

void ShopManager::FillPanel(ItemPanel& panel, const GameItem& item) const {
  ItemViewParts::ShowItem(panel.parts, &item, item.Code, PreviewScale(item.Code));
  UiHelpers::ShowSprite(panel.priceIcon, PriceIconOf(item));
  // Unlike a grid box, a panel keeps the real price when the item is out of stock; only its buy
  // button is disabled.
  SetText(panel.price, PriceText(item));
  // The buy button follows the grid's lock.
  const PlayerItem* owned = ItemRules::Find(std::as_const(Owned()), item.Code);
  if (panel.buy != nullptr)
    panel.buy->interactable = owned != nullptr && ItemRules::InStock(*owned);
}

void ShopManager::InitFixedInformation(int _boxIndex) {
  const std::vector<GameItem>* items = CategoryItems(shopCategoryNum);
  if (items == nullptr || _boxIndex < 0 || _boxIndex >= static_cast<int>(items->size())) return;
  // The refill has to come before MarkBox, as it paints the boxes white and would wipe the new
  // mark.
  InitShopItem();
  MarkBox(_boxIndex);
  const GameItem& item = (*items)[static_cast<size_t>(_boxIndex)];
  // From here on both buy buttons and the information popup refer to this item.
  fixedCode_ = item.Code;
  FillPanel(fixedPanel, item);
  SetActive(fixedPanelHint, false);
  if (detailButton_fixed != nullptr) detailButton_fixed->interactable = true;
}

void ShopManager::ClearFixedInformation() {
  fixedCode_.clear();
  ItemViewParts::ShowItem(fixedPanel.parts, nullptr, "", 1);
  // Set after ShowItem has cleared the parts, so that the empty panel ends up with the dummy
  // picture.
  ItemViewParts::ShowItemPicture(fixedPanel.parts.item, kDummySprite, 1);
  SetText(fixedPanel.price, "");
  UiHelpers::HideImage(fixedPanel.priceIcon);
  if (fixedPanel.buy != nullptr) fixedPanel.buy->interactable = false;
  if (detailButton_fixed != nullptr) detailButton_fixed->interactable = false;
  SetActive(fixedPanelHint, true);
}

// The popup shows the item large: an outfit or a room item as it is drawn, anything else by its
// preview.
void ShopManager::InitInformationPopup() {
  // Reads shopItemList without a null test. The detail button that leads here is enabled by
  // InitFixedInformation, which returns early without a catalogue, and is disabled whenever the
  // panel is cleared. An empty code finds no item and opens nothing.
  const GameItem* item = ItemRules::Find(*shopItemList, fixedCode_);
  if (item == nullptr) return;
  FillPanel(popupPanel, *item);
  std::string full = GetItemSprite(item->Code);
  // Runs after FillPanel so that the full image, at scale 1, replaces the preview. An empty name
  // leaves the preview in place.
  if (!full.empty()) ItemViewParts::ShowItemPicture(popupPanel.parts.item, full, 1);
  SetActive(itemInformationPopup, true);
}

void ShopManager::CloseInformationPopup() { SetActive(itemInformationPopup, false); }

void ShopManager::OpenBuyNoticePopup(std::string_view message) {
  SetActive(buyNoticePopup, true);
  SetText(buyNoticeText, std::string(message));
}

void ShopManager::CloseBuyNoticePopup() { SetActive(buyNoticePopup, false); }

void ShopManager::OpenRoomExtendPopup() { SetActive(roomExtendNoticePopup, true); }

void ShopManager::CloseRoomExtendPopup() { SetActive(roomExtendNoticePopup, false); }

// Look-ups.

std::string ShopManager::GetItemSprite(std::string_view _itemCode) {
  return ItemCodes::FullSpriteName(_itemCode).value_or("");
}

std::string ShopManager::GetItemPrivewSprite(std::string_view _itemCode) {
  return _itemCode.empty() ? "" : ItemCodes::PreviewSpriteName(_itemCode);
}

std::string ShopManager::GetItemStatusText(const GameItem& _selectItem) {
  return ItemCodes::GetItemStatusText(_selectItem);
}

// Names the pointers that the scene and the view have to set. The grid boxes and the two item
// panels are not listed, so a pointer missing there is not reported from here.
void ShopManager::DeclareLinks(LinkList& links) const {
  links.Required({{"googleM", googleM},
                  {"dataC", dataC},
                  {"mainM", mainM},
                  {"invenM", invenM},
                  {"xmlGameItemD", xmlGameItemD},
                  {"liveData", liveData},
                  {"shopWindow", shopWindow},
                  {"closeButton_Shop", closeButton_Shop},
                  {"moneyText", moneyText},
                  {"cashText", cashText},
                  {"shopGrid", shopGrid},
                  {"shopVerticalScrollbar", shopVerticalScrollbar},
                  {"itemInformationPopup_fixed", itemInformationPopup_fixed},
                  {"fixedPanelHint", fixedPanelHint},
                  {"detailButton_fixed", detailButton_fixed},
                  {"itemInformationPopup", itemInformationPopup},
                  {"buyNoticePopup", buyNoticePopup},
                  {"buyNoticeText", buyNoticeText},
                  {"backButton_BuyNoticePopup", backButton_BuyNoticePopup},
                  {"roomExtendNoticePopup", roomExtendNoticePopup},
                  {"noButton_RoomExtendNoticePopup", noButton_RoomExtendNoticePopup}});
  links.Required("shopCategoryButton", shopCategoryButton);
  links.Required("shopSubCategoryButton", shopSubCategoryButton);
}
