// InventoryManager: what an owned item is used for. Outfits are put on and taken off (the
// partners' only on a date), interior parts put in use, props placed at the markers of their
// group over the main room, goods given on a date, and items sold. Each change is a step of the
// run (committed at the end of its frame) and the main screen draws it at once; the status
// effects follow the items in use by themselves.
#include <span>

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_codes.h"
#include "items/item_rules.h"
#include "items/shop_manager.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/xml_game_item_data.h"
#include "ui/ui_helpers.h"

using UiHelpers::SetActive;
using UiHelpers::SetText;

namespace {
constexpr const char* kOwnedPrefix = "보유 갯수 : ";
}  // namespace

void InventoryManager::SelectInventoryItem(std::string_view code) {
  PlayerItem* item = ItemRules::Find(*playerItemList, code);
  if (item == nullptr || item->Count <= 0) return;
  currentSelectItemCode = std::string(code);
  const ItemGroup group = ItemCodes::GroupOf(code);
  if (group == kInteriorGroup && ItemCodes::IsProp(code)) {
    if (!ItemRules::RemoveProp(*playerItemList, code)) return OpenInteriorDecorationPopup(code);
  } else if (group == kInteriorGroup) {
    if (ItemRules::TapWearable(*playerItemList, code) == ItemRules::Use::kNone) return;
  } else if (group == kClothesGroup) {
    const int wearer = ItemCodes::WearerOf(code).value_or(0);
    if (wearer != 0 && (!date_ || wearer != date_->partner + 1)) return OpenItemWarningPopup();
    if (ItemRules::TapWearable(*playerItemList, code) == ItemRules::Use::kNone) return;
  } else {
    return;
  }
  Changed();
  RedrawAfterUse(code);
}

void InventoryManager::RedrawAfterUse(std::string_view code) {
  InitInventoryItem();
  if (ItemCodes::GroupOf(code) == kInteriorGroup) return RedrawRoom();
  RedrawClothes();
  if (ItemCodes::WearerOf(code).value_or(0) != 0 && date_ && date_->onPartnerDressed) {
    date_->onPartnerDressed();
  }
}

void InventoryManager::UseInventoryItemByInfoPopup() {
  CloseInformationPopup();
  SelectInventoryItem(currentSelectItemCode);
}

// Placing a prop.

void InventoryManager::ShowMarkers(int group) {
  struct Markers {
    int group;
    std::span<Button* const> buttons;
  };
  const Markers sets[] = {{kRoomWallProp, decooPosition_wall},
                          {kRoomDeskProp, decooPosition_table},
                          {kRoomFloorProp, decooPosition_floor}};
  for (const Markers& set : sets) {
    for (Button* marker : set.buttons) SetActive(marker, set.group == group);
  }
}

void InventoryManager::OpenInteriorDecorationPopup(std::string_view code) {
  const GameItem* entry = ItemRules::Find(Catalogue(), code);
  const PlayerItem* owned = ItemRules::Find(std::as_const(*playerItemList), code);
  if (entry == nullptr || owned == nullptr) return;
  ItemPanel& box = selectItmebox_DecoPopup;
  box.parts.item->gameObject->name = std::string(code);
  UiHelpers::ShowSprite(box.parts.item, ShopManager::GetItemSprite(code));
  SetText(box.parts.name, entry->Name);
  SetText(box.count, fmt::format("{}{}", kOwnedPrefix, owned->Count));
  ShowMarkers(ItemCodes::RoomGroupOf(code).value_or(0));
  SetActive(interiorDecorationPopup, true);
  SetActive(inventoryWindow, false);
  for (GameObject* o : hiddenWhilePlacing) SetActive(o, false);
  // The markers lie over the room as it is scrolled now.
  if (mainM != nullptr && mainM->myRoomScrollRect != nullptr) {
    decoPosition_scrollRect->SetHorizontalNormalizedPosition(
        mainM->myRoomScrollRect->horizontalNormalizedPosition());
  }
}

void InventoryManager::SelectInteriorPosition(int _positionNum) {
  if (!ItemRules::PlaceProp(*playerItemList, currentSelectItemCode, _positionNum)) {
    Log::Warnf("{} cannot be placed at marker {}", currentSelectItemCode, _positionNum);
    return;
  }
  Changed();
  RedrawRoom();
  CloseInteriorDecorationPopup();
}

void InventoryManager::CloseInteriorDecorationPopup() {
  SetActive(interiorDecorationPopup, false);
  ShowMarkers(0);
  for (GameObject* o : hiddenWhilePlacing) SetActive(o, true);
  SetActive(inventoryWindow, true);
  SelectInventoryCategory(kInteriorGroup);
}

void InventoryManager::SetMyRoomScrollByDecoScroll() {
  if (mainM == nullptr || mainM->myRoomScrollRect == nullptr) return;
  mainM->myRoomScrollRect->SetHorizontalNormalizedPosition(
      decoPosition_scrollRect->horizontalNormalizedPosition());
}

// Gifts.

int InventoryManager::GiftTasteChange(int partner, std::string_view code) const {
  if (partner < 0 || partner >= static_cast<int>(giftGoodFeelingByChar.size())) return 0;
  const auto& taste = giftGoodFeelingByChar[static_cast<size_t>(partner)];
  if (code == taste[0]) return kDislikedGift;
  if (code == taste[2]) return kLikedGift;
  if (code == taste[3]) return kFavouriteGift;
  return kOtherGift;
}

// The good leaves the bag, the partner's taste changes the affection, the inventory closes and
// the date shows the partner's reply (which adds its own change).
void InventoryManager::OnClickItemGiftButton() {
  if (!date_) return OpenItemWarningPopup();
  const std::string code = currentSelectItemCode;
  if (!ItemRules::Give(*playerItemList, code)) return;
  const int partner = date_->partner;
  const int change = GiftTasteChange(partner, code);
  if (change < 0) {
    dataC->SubGoodFeeling(partner, -change);
  } else {
    dataC->AddGoodFeeling(partner, change);
  }
  Changed();
  auto onGift = std::move(date_->onGift);
  CloseInventoryWindow();
  if (onGift) onGift(code);
}

// Selling.

void InventoryManager::InitSellInvertoryItemPopup() {
  const std::string& code = currentSelectItemCode;
  switch (ItemRules::CanSell(*playerItemList, Catalogue(), code)) {
    case ItemRules::SellRefusal::kNotHeld:
      return;
    case ItemRules::SellRefusal::kDefault:
      return ShowWarning(kDefaultNotSold);
    case ItemRules::SellRefusal::kPremium:
      return ShowWarning(kPremiumNotSold);
    case ItemRules::SellRefusal::kNone:
      break;
  }
  const int price = ItemRules::SellPrice(*ItemRules::Find(Catalogue(), code));
  SetText(itemSellText,
          fmt::format("버튼 클릭시 {}원이 회수됩니다.\n정말로 판매 하시겠습니까?", price));
  SetActive(itemSellPopup, true);
}

void InventoryManager::SellInventoryItemFunc() {
  const std::string code = currentSelectItemCode;
  std::optional<int> price = ItemRules::Sell(*playerItemList, Catalogue(), code);
  CloseSellPopup();
  if (!price) return;
  dataC->AddMoney(*price);
  Changed();
  CloseInformationPopup();
  ClearFixedInformation();
  InitInventoryItem();
  RedrawClothes();
  RedrawRoom();
}

void InventoryManager::CloseSellPopup() { SetActive(itemSellPopup, false); }
