// InventoryManager: the window in its two modes, the tabs and sub-tabs, the grids, the fixed
// panel, the information popup and the slide of the panels.
#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_codes.h"
#include "items/item_rules.h"
#include "items/item_tabs.h"
#include "items/item_view_parts.h"
#include "items/shop_manager.h"
#include "platform/ui.h"
#include "state/xml_game_item_data.h"
#include "ui/palette.h"
#include "ui/ui_helpers.h"

using UiHelpers::SetActive;
using UiHelpers::SetText;

namespace {

// Drives one inventory window in a normal mode and a date mode. Selecting a tab stores
// invenCategoryNum first, because the tabs, the grid choice, the filter and the panel buttons read
// it; FillGrid then slides the panels if needed and fills ready-made boxes from the player's item
// list. A filled box carries its item's code as an object name, which a click reads back to fill
// the fixed panel for goods or the popup for outfits and room items. date_ holds the visit while a
// date's view is open, so it is set or reset before a category is selected.
constexpr const char* kInUse = "장착 중";
constexpr const char* kCountSuffix = " 개";
constexpr const char* kDummySprite = "item_dummy";
constexpr const char* kDateGiftTitle = "데이트 선물";
constexpr const char* kDateClothesTitle = "데이트 옷";
constexpr const char* kNothingHeld = "아직 가진 아이템이 없어요.";
constexpr const char* kNothingToGive = "선물할 아이템이 없어요.\n상점에서 골라 보세요.";
constexpr const char* kNothingToDress = "입혀 줄 수 있는 옷이 없어요.";
constexpr int kGoodsColumns = InventoryManager::kGoodsColumns;
// Distance from one box to the next, box size plus gap. Filling and scrolling must use the same
// strides, or a sub-tab would scroll to the wrong box.
constexpr Vec2 kGoodsStride{InventoryManager::kGoodsBoxWidth + InventoryManager::kBoxGap,
                            InventoryManager::kGoodsBoxHeight + InventoryManager::kBoxGap};
// The sideways grid is a single row, so only x matters; y is 0 and is not read.
constexpr Vec2 kSidewaysStride{InventoryManager::kSidewaysBoxWidth + InventoryManager::kBoxGap, 0};
constexpr float kGridPadding = InventoryManager::kBoxGap;

std::string CountText(int count) { return fmt::format("{}{}", count, kCountSuffix); }

}  // namespace

// Tests for goods just as FillGrid does when it decides which view to show; the two must agree, or
// items would be filled into a hidden grid.
InventoryManager::Grid& InventoryManager::GridInView() {
  return invenCategoryNum == kGoodsGroup ? inventoryVerticalGrid : inventoryHorizontalGrid;
}

// Opening and closing.

void InventoryManager::OpenInventoryWindow(int _openCategoryNum) {
  // Comes before the selection, because filling the grid and setting up the buttons depend on the
  // mode.
  date_.reset();
  SetActive(inventoryWindow, true);
  SelectInventoryCategory(_openCategoryNum);
}

void InventoryManager::OpenInventoryWindow_Date(int _openCategoryNum, DateVisit visit) {
  // The window keeps the visit until it closes or opens normally. It must be in place before the
  // selection, since the outfit filter compares each wearer with its partner.
  date_ = std::move(visit);
  SetActive(inventoryWindow, true);
  SelectInventoryCategory_Date(_openCategoryNum);
}

// Closed, the window is ready to open again with its panels up; a date's view ends with it.
void InventoryManager::CloseInventoryWindow() {
  for (GameObject* popup : {itemInformationPopup, itemWarningPopup, itemSellPopup}) {
    SetActive(popup, false);
  }
  SetActive(inventoryWindow, false);
  date_.reset();
  // The slide has to stop before the panels are placed, or its next frame would move them again.
  // The flag and the offset are reset together because FillGrid looks only at the flag to decide
  // whether to slide.
  StopRoutine(slide_);
  isWindowDown = false;
  PlacePanels(0);
}

// Tabs.

void InventoryManager::ShowTabs(bool shown) {
  for (int j = 0; j < kCategoryCount; ++j) {
    Button* tab = inventoryCategoryButton[static_cast<size_t>(j)];
    SetActive(tab, shown);
    ItemViewParts::ShowChosen(tab, j == invenCategoryNum);
  }
  SetActive(dateTitle, !shown);
}

void InventoryManager::ShowSubTabs(int category) {
  ItemViewParts::LayOutSubTabs(inventorySubCategoryButton, ItemTabs::SubTabsOf(category), 0);
  ItemViewParts::ColourSubTabs(inventorySubCategoryButton, category >= 0 ? 0 : -1);
}

void InventoryManager::SelectInventoryCategory(int _categoryNum) {
  // An index out of range changes nothing: the previous tab, grid and selection stay.
  if (_categoryNum < 0 || _categoryNum >= kCategoryCount) return;
  invenCategoryNum = _categoryNum;
  ShowTabs(true);
  ShowSubTabs(_categoryNum);
  FillGrid(false);
  ClearFixedInformation();
}

void InventoryManager::SelectInventoryCategory_Date(int _categoryNum) {
  // A date offers two views only, so any number other than goods, the interior group included,
  // becomes clothes.
  invenCategoryNum = _categoryNum == kGoodsGroup ? kGoodsGroup : kClothesGroup;
  ShowTabs(false);
  SetText(dateTitle, invenCategoryNum == kGoodsGroup ? kDateGiftTitle : kDateClothesTitle);
  ShowSubTabs(-1);
  FillGrid(true);
  ClearFixedInformation();
}

// Goods lie in the vertical grid with the panels up; outfits and room items in the sideways
// grid with the panels down, the room in view above them.
void InventoryManager::FillGrid(bool dateMode) {
  const bool sideways = invenCategoryNum != kGoodsGroup;
  SetActive(inventoryVerticalGrid.view, !sideways);
  SetActive(inventoryVerticalScrollbar, !sideways);
  SetActive(inventoryHorizontalGrid.view, sideways);
  SetActive(itemInformationPopup_fixed, !sideways);
  // Slides only when the orientation changes; going from clothes to interior leaves the panels
  // where they are.
  if (sideways != isWindowDown) {
    // Passes the state before the change: false while the panels are up, which sends them to
    // kSlideTravel, and true while they are down, which brings them back to 0. The flag must
    // therefore be updated after the call.
    InventoryWindowMove(isWindowDown);
    isWindowDown = sideways;
  }
  if (dateMode) {
    InitInventoryItem_Date();
  } else {
    InitInventoryItem();
  }
  // A new fill starts at its first box: position 0 is the left end of the sideways view, 1 the top
  // of the vertical one.
  if (sideways) {
    inventoryHorizontalGrid.view->SetHorizontalNormalizedPosition(0);
  } else {
    inventoryVerticalGrid.view->SetVerticalNormalizedPosition(1);
  }
}

// A sub-tab does not filter the grid, it only scrolls to its first item. _subCategoryNum is the
// button's position, while invenSubCategoryNum keeps the target from the tab table.
void InventoryManager::SelectInventorySubCategoryVerTwo(int _subCategoryNum) {
  std::span<const ItemTabs::SubTab> tabs = ItemTabs::SubTabsOf(invenCategoryNum);
  if (_subCategoryNum < 0 || _subCategoryNum >= static_cast<int>(tabs.size())) return;
  const int target = tabs[static_cast<size_t>(_subCategoryNum)].target;
  invenSubCategoryNum = target;
  ItemViewParts::ColourSubTabs(inventorySubCategoryButton, _subCategoryNum);
  // The boxes before the first of the sub-tab's (all of them when it has none).
  int before = 0;
  // Counts only items that have a box, in list order as the grid was filled. With three shown
  // items ahead of the first match, before is 3; an entry with count 0 among them adds nothing.
  for (const PlayerItem& item : (*playerItemList)[static_cast<size_t>(invenCategoryNum)]) {
    if (!ShownInGrid(item, false)) continue;
    if (ItemTabs::UnderSubTab(invenCategoryNum, target, item.Code)) break;
    ++before;
  }
  SetGridPosition(before);
}

void InventoryManager::SetGridPosition(int boxesBefore) {
  Grid& grid = GridInView();
  const float position = ItemViewParts::GridPositionOf(
      *grid.view, boxesBefore, grid.sideways ? 1 : kGoodsColumns,
      grid.sideways ? kSidewaysStride.x : kGoodsStride.x, kGoodsStride.y);
  if (grid.sideways) {
    grid.view->SetHorizontalNormalizedPosition(position);
  } else {
    grid.view->SetVerticalNormalizedPosition(position);
  }
}

// Grids.

bool InventoryManager::ShownInGrid(const PlayerItem& item, bool dateMode) const {
  // Used-up items may stay in the list with count 0; they get no box.
  if (item.Count <= 0) return false;
  if (!dateMode) return true;
  if (invenCategoryNum == kGoodsGroup) return ItemCodes::IsGiftable(item.Code);
  // On a date only the partner's own outfits: wearer 1 is character 0, wearer 2 character 1.
  return date_ && ItemCodes::WearerOf(item.Code) == date_->partner + 1;
}

void InventoryManager::FillBox(ItemBox& box, const PlayerItem& item) const {
  SetActive(box.box, true);
  // OnClickItemBox takes the code from this name, so it has to be written on each fill.
  box.item->gameObject->name = item.Code;
  ItemViewParts::ShowItemPicture(box.item, ShopManager::GetItemPrivewSprite(item.Code),
                                 ShopManager::PreviewScale(item.Code));
  const GameItem* entry = ItemRules::Find(Catalogue(), item.Code);
  SetText(box.name, entry != nullptr ? entry->Name : item.Code);
  SetText(box.count, CountText(item.Count));
  box.frame->interactable = true;
  // Any nonzero value counts as in use, so a prop at marker 3, holding 13, is marked just like a
  // worn outfit holding 1. Goods are left out whatever their value, as blush in their grid marks
  // the chosen box.
  const bool inUse = ItemCodes::GroupOf(item.Code) != kGoodsGroup && item.InUse != 0;
  box.face->color = inUse ? ViewKit::kBlush : ViewKit::kWhite;
  SetText(box.effect, inUse && entry != nullptr ? ShopManager::GetItemStatusText(*entry) : "");
  SetText(box.inUse, inUse ? kInUse : "");
  SetActive(box.inUse != nullptr ? box.inUse->gameObject->parent() : nullptr, inUse);
}

void InventoryManager::InitInventoryItem() {
  Grid& grid = GridInView();
  size_t filled = 0;
  if (playerItemList != nullptr && invenCategoryNum < static_cast<int>(playerItemList->size())) {
    for (const PlayerItem& item : (*playerItemList)[static_cast<size_t>(invenCategoryNum)]) {
      // Items beyond the number of boxes are not shown. filled moves on only for shown items, so
      // the boxes fill without holes.
      if (filled == grid.boxes.size()) break;
      if (ShownInGrid(item, GetIsDateMode())) FillBox(grid.boxes[filled++], item);
    }
  }
  // Hides boxes left from a longer fill. With no list or no such group, filled stays 0, so all
  // boxes are hidden and the empty text appears.
  for (size_t i = filled; i < grid.boxes.size(); ++i) SetActive(grid.boxes[i].box, false);
  markedBox_ = -1;
  ItemViewParts::FitGrid(*grid.view, static_cast<int>(filled), grid.sideways ? 1 : kGoodsColumns,
                         grid.sideways ? kSidewaysStride.x : kGoodsStride.x, kGoodsStride.y,
                         kGridPadding);
  const char* nothing = !GetIsDateMode()                  ? kNothingHeld
                        : invenCategoryNum == kGoodsGroup ? kNothingToGive
                                                          : kNothingToDress;
  SetText(emptyText, filled == 0 ? nothing : "");
}

// The date grid leaves out what a date cannot use (see ShownInGrid); otherwise it fills as the
// normal grid does.
void InventoryManager::InitInventoryItem_Date() { InitInventoryItem(); }

// The good chosen stands out from the others in its grid.
void InventoryManager::MarkBox(int index) {
  Grid& grid = GridInView();
  // The sideways grid is not recoloured, since its blush tells which items are in use; only the
  // index is stored for it.
  for (int i = 0; i < static_cast<int>(grid.boxes.size()) && !grid.sideways; ++i) {
    grid.boxes[static_cast<size_t>(i)].face->color = i == index ? ViewKit::kBlush : ViewKit::kWhite;
  }
  markedBox_ = index;
}

void InventoryManager::OnClickItemBox(bool sideways, int _boxIndex) {
  Grid& grid = sideways ? inventoryHorizontalGrid : inventoryVerticalGrid;
  if (_boxIndex < 0 || _boxIndex >= static_cast<int>(grid.boxes.size())) return;
  // Copied before the refill below, which may write another code into the same box.
  const std::string code = grid.boxes[static_cast<size_t>(_boxIndex)].item->gameObject->name;
  // Refilling refreshes the goods' counts and paints the faces white, so the mark has to be set
  // afterwards.
  if (!sideways) InitInventoryItem();
  MarkBox(_boxIndex);
  if (sideways) {
    InitInformationPopup(code);
  } else {
    InitFixedInformation(code);
  }
}

// The fixed panel and the information popup.

void InventoryManager::FillPanel(ItemPanel& panel, std::string_view code) const {
  // Needs playerItemList to be set. An item the player does not own leaves the count blank, while
  // its catalogue entry is still looked up.
  const PlayerItem* owned = ItemRules::Find(std::as_const(*playerItemList), code);
  ItemViewParts::ShowItem(panel.parts, ItemRules::Find(Catalogue(), code), code,
                          ShopManager::PreviewScale(code));
  SetText(panel.count, owned != nullptr ? CountText(owned->Count) : "");
}

void InventoryManager::InitFixedInformation(std::string_view code) {
  currentSelectItemCode = std::string(code);
  FillPanel(fixedPanel, code);
  SetActive(fixedPanelHint, false);
  const bool giftable = ItemCodes::IsGiftable(code);
  // The gift button appears for any giftable good but can be pressed only in a date's goods view:
  // G_105 shows it disabled in normal mode, and a good without a reply column hides it.
  SetActive(itemGiftButton_fixed, giftable);
  itemGiftButton_fixed->interactable =
      giftable && GetIsDateMode() && invenCategoryNum == kGoodsGroup;
  SetActive(itemSellButton_fixed, !GetIsDateMode());
  itemSellButton_fixed->interactable = true;
}

void InventoryManager::ClearFixedInformation() {
  currentSelectItemCode.clear();
  ItemViewParts::ShowItem(fixedPanel.parts, nullptr, "", 1);
  // Drawn after ShowItem has been given no entry, so that the dummy picture is the one left in the
  // panel.
  ItemViewParts::ShowItemPicture(fixedPanel.parts.item, kDummySprite, 1);
  SetText(fixedPanel.count, "");
  SetActive(fixedPanelHint, true);
  SetActive(itemGiftButton_fixed, true);
  // With nothing selected the buttons may be visible, but neither can be pressed while
  // currentSelectItemCode is empty.
  itemGiftButton_fixed->interactable = false;
  SetActive(itemSellButton_fixed, !GetIsDateMode());
  itemSellButton_fixed->interactable = false;
}

void InventoryManager::InitInformationPopup(std::string_view code) {
  const PlayerItem* owned = ItemRules::Find(std::as_const(*playerItemList), code);
  // For an item not owned the popup does not open and the earlier selection stays.
  if (owned == nullptr) return;
  currentSelectItemCode = std::string(code);
  FillPanel(popupPanel, code);
  const bool inUse = owned->InUse != 0;
  const bool outfit = ItemCodes::GroupOf(code) == kClothesGroup;
  // A default in use stays: its button only says so.
  const bool keptDefault = inUse && ItemCodes::IsDefault(code);
  // The kept default is tested first, so it wins on a date too. C_101 in use gets the "wearing"
  // label and a disabled button; C_103 in use offers to take it off normally, or to return to the
  // original outfit on a date.
  const char* use = keptDefault       ? (outfit ? "입는 중" : "사용 중")
                    : GetIsDateMode() ? (inUse ? "원래 옷으로" : "입혀 주기")
                    : outfit          ? (inUse ? "벗기" : "입기")
                                      : (inUse ? "빼기" : "놓기");
  SetText(UiHelpers::LabelAt(useButton_ItemInformation->gameObject, 0), use);
  useButton_ItemInformation->interactable = !keptDefault;
  SetActive(sellButton_ItemInformation, !GetIsDateMode());
  SetActive(itemInformationPopup, true);
}

void InventoryManager::CloseInformationPopup() { SetActive(itemInformationPopup, false); }

void InventoryManager::ShowWarning(std::string_view text) {
  SetText(itemWarningText, std::string(text));
  SetActive(itemWarningPopup, true);
}

void InventoryManager::OpenItemWarningPopup() { ShowWarning(kDateOnlyWarning); }

void InventoryManager::CloseItemWarningPopup() { SetActive(itemWarningPopup, false); }

// The slide.

void InventoryManager::InventoryWindowMove(bool isDown) {
  StopRoutine(slide_);
  // Starts from where the panels are now, so a slide reversed halfway turns back without a jump.
  const float from = inventoryWindowBase->transform.anchoredPosition.y - baseUpY_;
  slide_ = StartRoutine(SlideIE(from, isDown ? 0 : kSlideTravel));
}

// The offset is measured from each panel's own raised height, which keeps base and decoration
// moving together.
void InventoryManager::PlacePanels(float offset) {
  inventoryWindowBase->transform.anchoredPosition.y = baseUpY_ + offset;
  inventoryWindowDeco->transform.anchoredPosition.y = decoUpY_ + offset;
}

Routine InventoryManager::SlideIE(float from, float to) {
  float elapsed = 0;
  while (elapsed < kSlideSeconds) {
    // Moves linearly with time: at half of kSlideSeconds the panels are midway between from and
    // to.
    PlacePanels(from + (to - from) * elapsed / kSlideSeconds);
    co_await NextFrame();
    elapsed += deltaTime();
  }
  // The loop ends once the time is reached or passed, without drawing the end point, so the exact
  // target is set here.
  PlacePanels(to);
}
