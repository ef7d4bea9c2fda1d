// InventoryManager: the owned items as part of the run (its section of the commit record, the
// derived item file, the run set-up), the look-ups and the redraws of the main screen.
#include "items/inventory_manager.h"

#include "items/item_codes.h"
#include "items/item_record.h"
#include "items/item_rules.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"
#include "state/xml_game_item_data.h"
#include "ui/ui_helpers.h"

namespace {
constexpr const char* kItemsAttribute = "ITEMS";
}  // namespace

void InventoryManager::Awake() {
  if (xmlGameItemD != nullptr) playerItemList = &xmlGameItemD->GetPlayerItemData();
  if (inventoryWindowBase != nullptr) baseUpY_ = inventoryWindowBase->transform.anchoredPosition.y;
  if (inventoryWindowDeco != nullptr) decoUpY_ = inventoryWindowDeco->transform.anchoredPosition.y;
  if (liveData == nullptr) return;
  liveData->AddSection({kLiveSection, [this](pugi::xml_node section) { SaveLiveSection(section); },
                        [this](pugi::xml_node section) { DeriveLiveSection(section); }});
}

void InventoryManager::Start() { ClearFixedInformation(); }

void InventoryManager::Changed() {
  if (liveData != nullptr) liveData->MarkDirty();
}

const ShopItemGroups& InventoryManager::Catalogue() const {
  return xmlGameItemD->GetShopItemData();
}

// The record.

void InventoryManager::SaveLiveSection(pugi::xml_node section) const {
  if (playerItemList != nullptr) {
    if (!savedItems_ || *savedItems_ != *playerItemList) {
      savedItems_ = *playerItemList;
      savedText_ = ItemRecord::OwnedText(*playerItemList);
    }
    XmlFields::AddText(section, kItemsAttribute, savedText_);
  }
}

PlayerItemGroups InventoryManager::ItemsOf(pugi::xml_node section) const {
  return ItemRecord::OwnedFromText(XmlFields::Text(section, kItemsAttribute),
                                   xmlGameItemD->GetPlayerItemData_Base());
}

// The item file follows the committed items, and is written only when it holds something else.
// At start-up (before the session's first commit) the record's items also become the live list,
// which the file, behind or ahead of the record after a kill, may not hold. Most commits change
// no item: the same text needs nothing done.
void InventoryManager::DeriveLiveSection(pugi::xml_node section) {
  if (xmlGameItemD == nullptr) return;
  std::string text = XmlFields::Text(section, kItemsAttribute);
  if (derivedText_ && *derivedText_ == text) return;
  if (auto saved = xmlGameItemD->SavePlayerItemData(ItemsOf(section)); !saved) {
    Log::Errorf("{} not written: {}", XmlGameItemData::kFile, saved.error().message);
    return;
  }
  derivedText_ = std::move(text);
}

// Run set-up.

void InventoryManager::ClearInventoryData() {
  CloseInventoryWindow();
  if (playerItemList == nullptr) return;
  *playerItemList = ItemRules::ResetForNewGame(*playerItemList,
                                               xmlGameItemD->GetPlayerItemData_Base(), Catalogue());
  Changed();
}

// Continue: the record's items; a run from before the items were in the record keeps the file's.
void InventoryManager::InitInventoryData() {
  CloseInventoryWindow();
  if (playerItemList == nullptr) return;
  if (liveData != nullptr && liveData->Restoring()) {
    if (auto section = liveData->Restore(kLiveSection)) *playerItemList = ItemsOf(*section);
  }
  ItemRules::KeepOneInUse(*playerItemList);
  Changed();
}

// The main screen draws what the items in use are.

void InventoryManager::RedrawClothes() {
  if (mainM == nullptr) return;
  mainM->ClearCharacterClothStateData();
  mainM->InitCharacterClothStateDataByInvertory();
  mainM->InitMainCharacterCloth();
}

void InventoryManager::RedrawRoom() {
  if (mainM == nullptr) return;
  mainM->ClearMyRoomState();
  mainM->InitMyRoomStateDataAndState();
}

void InventoryManager::DeclareLinks(LinkList& links) const {
  links.Required({{"dataC", dataC},
                  {"mainM", mainM},
                  {"shopM", shopM},
                  {"xmlGameItemD", xmlGameItemD},
                  {"liveData", liveData},
                  {"inventoryWindow", inventoryWindow},
                  {"closeButton_Inventory", closeButton_Inventory},
                  {"inventoryWindowBase", inventoryWindowBase},
                  {"inventoryWindowDeco", inventoryWindowDeco},
                  {"dateTitle", dateTitle},
                  {"emptyText", emptyText},
                  {"inventoryVerticalScrollbar", inventoryVerticalScrollbar},
                  {"itemInformationPopup_fixed", itemInformationPopup_fixed},
                  {"fixedPanelHint", fixedPanelHint},
                  {"itemGiftButton_fixed", itemGiftButton_fixed},
                  {"itemSellButton_fixed", itemSellButton_fixed},
                  {"itemInformationPopup", itemInformationPopup},
                  {"useButton_ItemInformation", useButton_ItemInformation},
                  {"sellButton_ItemInformation", sellButton_ItemInformation},
                  {"backButton_ItemInformation", backButton_ItemInformation},
                  {"itemWarningPopup", itemWarningPopup},
                  {"itemWarningText", itemWarningText},
                  {"backButton_ItemWarningPopup", backButton_ItemWarningPopup},
                  {"itemSellPopup", itemSellPopup},
                  {"itemSellText", itemSellText},
                  {"interiorDecorationPopup", interiorDecorationPopup},
                  {"backButton_InteriorDecoPopup", backButton_InteriorDecoPopup},
                  {"decoPosition_scrollRect", decoPosition_scrollRect}});
  links.Required("inventoryCategoryButton", inventoryCategoryButton);
  links.Required("inventorySubCategoryButton", inventorySubCategoryButton);
  links.Required("decooPosition_wall", decooPosition_wall);
  links.Required("decooPosition_table", decooPosition_table);
  links.Required("decooPosition_floor", decooPosition_floor);
}
