// InventoryManager: what the heroine owns, and the inventory window.
//
// The owned items are part of the run: they are this manager's section of the commit record,
// with "PlayerItemData.xml" derived from it (written after a commit when it holds something
// else), and Continue takes them from the record. The list itself is the loader's
// (XmlGameItemData), which the main screen draws from.
//
// The window opens in two modes. From the main screen: three tabs (goods, clothes, interior),
// sub-tabs that jump to a wearer or a room group, a vertical grid of goods with a fixed panel,
// and, for clothes and interior, a horizontal grid in a panel slid down so that the heroine and
// her room show above it while she changes. From a date (OpenInventoryWindow_Date): no tabs, the
// giftable goods or the partner's outfits only. A tap on a good shows it in the fixed panel (gift
// and sell there); a tap on an outfit or a room item opens the information popup (use and sell);
// a prop is placed at one of its group's markers over the room.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "items/item_view_parts.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "shell/room_view.h"
#include "state/item_records.h"

class Button;
class DataController;
class Image;
class MainManger;
class PlayerLiveData;
class ScrollRect;
class Scrollbar;
class ShopManager;
class Text;
class XmlGameItemData;

// What the date window hands the inventory when it opens it for a gift or an outfit: the date's
// partner (character 0 to 5) and what the date does after a gift (the partner's reply, with its
// own change of affection) and after the partner changed clothes (the date figure redrawn).
struct DateVisit {
  int partner = 0;
  std::function<void(std::string_view giftCode)> onGift;
  std::function<void()> onPartnerDressed;
};

class InventoryManager : public Component {
 public:
  static constexpr const char* kLiveSection = "InventoryManager";
  static constexpr int kCategoryCount = 3;
  static constexpr int kSubCategoryCount = 7;
  // The slide of the two panels: how far they travel, and in how long.
  static constexpr float kSlideTravel = 675;
  static constexpr float kSlideSeconds = 0.25f;
  // How the taste of the date's partner changes the affection a gift gives.
  static constexpr int kDislikedGift = -5;
  static constexpr int kLikedGift = 10;
  static constexpr int kFavouriteGift = 20;
  static constexpr int kOtherGift = 5;
  // The grids: goods three to a row, outfits and room items in one row.
  static constexpr int kGoodsColumns = 3;
  static constexpr float kBoxGap = 8;
  static constexpr float kGoodsBoxWidth = 196;
  static constexpr float kGoodsBoxHeight = 222;
  static constexpr float kSidewaysBoxWidth = 136;
  static constexpr float kSidewaysBoxHeight = 204;

  static constexpr const char* kDateOnlyWarning =
      "<color=#FF0000>데이트</color>중에 적용할 수 있는\n아이템입니다.";
  static constexpr const char* kDefaultNotSold = "기본 아이템은 팔 수 없어요.";
  static constexpr const char* kPremiumNotSold = "플로르로 산 아이템은 팔 수 없어요.";

  // One box of a grid: its frame (the button), the item's picture (its object named by the
  // item's code) and the labels of name, count, effects and in use.
  struct ItemBox {
    GameObject* box = nullptr;
    Button* frame = nullptr;
    Image* face = nullptr;
    Image* item = nullptr;
    Text* name = nullptr;
    Text* count = nullptr;
    Text* effect = nullptr;
    Text* inUse = nullptr;
  };
  // The fixed panel, the information popup and the placement popup's item: what they show of
  // it, and how many she holds.
  struct ItemPanel {
    ItemViewParts::ItemPanel parts;
    Text* count = nullptr;
  };
  // A grid of boxes and the scroll view it lies in.
  struct Grid {
    ScrollRect* view = nullptr;
    std::vector<ItemBox> boxes;
    bool sideways = false;
  };

  // Links, set in the scene.
  DataController* dataC = nullptr;
  MainManger* mainM = nullptr;
  ShopManager* shopM = nullptr;
  XmlGameItemData* xmlGameItemD = nullptr;
  PlayerLiveData* liveData = nullptr;
  // What the placement view hides of the main screen: the heroine and the six menu buttons.
  std::vector<GameObject*> hiddenWhilePlacing;

  // The window, set by its view.
  GameObject* inventoryWindow = nullptr;
  Button* closeButton_Inventory = nullptr;
  GameObject* inventoryWindowBase = nullptr;
  GameObject* inventoryWindowDeco = nullptr;
  std::array<Button*, kCategoryCount> inventoryCategoryButton{};
  std::array<Button*, kSubCategoryCount> inventorySubCategoryButton{};
  Text* dateTitle = nullptr;
  Text* emptyText = nullptr;
  Grid inventoryVerticalGrid;
  Grid inventoryHorizontalGrid;
  Scrollbar* inventoryVerticalScrollbar = nullptr;
  GameObject* itemInformationPopup_fixed = nullptr;
  ItemPanel fixedPanel;
  GameObject* fixedPanelHint = nullptr;  // shown while the panel is empty
  Button* itemGiftButton_fixed = nullptr;
  Button* itemSellButton_fixed = nullptr;
  GameObject* itemInformationPopup = nullptr;
  ItemPanel popupPanel;
  Button* useButton_ItemInformation = nullptr;
  Button* sellButton_ItemInformation = nullptr;
  Button* backButton_ItemInformation = nullptr;
  GameObject* itemWarningPopup = nullptr;
  Text* itemWarningText = nullptr;
  Button* backButton_ItemWarningPopup = nullptr;
  GameObject* itemSellPopup = nullptr;
  Text* itemSellText = nullptr;
  // The placement view over the main room: its scroll view, the markers and the popup.
  GameObject* interiorDecorationPopup = nullptr;
  ItemPanel selectItmebox_DecoPopup;
  Button* backButton_InteriorDecoPopup = nullptr;
  ScrollRect* decoPosition_scrollRect = nullptr;
  std::array<Button*, kWallPropSlots> decooPosition_wall{};
  std::array<Button*, kDeskPropSlots> decooPosition_table{};
  std::array<Button*, kFloorPropSlots> decooPosition_floor{};

  // The owned items: the loader's list itself.
  PlayerItemGroups* playerItemList = nullptr;
  int invenCategoryNum = 0;
  int invenSubCategoryNum = -1;
  bool isWindowDown = false;
  // The item last chosen in the window.
  std::string currentSelectItemCode;
  // Per date partner (character 0 to 5): the disliked, "" (no gift), liked and favourite gift.
  static constexpr std::array<std::array<std::string_view, 4>, 6> giftGoodFeelingByChar{{
      {"G_112", "", "G_109", "G_103"},
      {"G_110", "", "G_106", "G_105"},
      {"G_106", "", "G_110", "G_101"},
      {"G_108", "", "G_102", "G_111"},
      {"G_101", "", "G_107", "G_112"},
      {"G_109", "", "G_104", "G_108"},
  }};

  void Awake() override;
  void Start() override;
  void DeclareLinks(LinkList& links) const override;

  // Run set-up. New game: the owned items of a new run (those bought with 플로르 stay). Continue:
  // the items as the record has them.
  void ClearInventoryData();
  void InitInventoryData();

  // The window.
  void OpenInventoryWindow(int _openCategoryNum);
  void CloseInventoryWindow();
  // The date window's way in: goods to give (category 0) or the partner's outfits (1).
  void OpenInventoryWindow_Date(int _openCategoryNum, DateVisit visit);
  bool GetIsDateMode() const { return date_.has_value(); }
  void SelectInventoryCategory(int _categoryNum);
  void SelectInventoryCategory_Date(int _categoryNum);
  void SelectInventorySubCategoryVerTwo(int _subCategoryNum);
  void InitInventoryItem();
  void InitInventoryItem_Date();
  void OnClickItemBox(bool sideways, int _boxIndex);
  void InitFixedInformation(std::string_view code);
  void ClearFixedInformation();
  void InitInformationPopup(std::string_view code);
  void CloseInformationPopup();
  void OpenItemWarningPopup();
  void CloseItemWarningPopup();
  // The slide of both panels to the other side from `isDown` (true: they are down and go up),
  // stopping a slide under way; they end exactly at their place.
  void InventoryWindowMove(bool isDown);

  // Using an item: wear or take off an outfit, put a part in use (or its default back), place
  // or remove a prop.
  void SelectInventoryItem(std::string_view code);
  void UseInventoryItemByInfoPopup();
  void OpenInteriorDecorationPopup(std::string_view code);
  void SelectInteriorPosition(int _positionNum);
  void CloseInteriorDecorationPopup();
  void SetMyRoomScrollByDecoScroll();
  // A gift to the date's partner: the good chosen in the fixed panel.
  void OnClickItemGiftButton();
  // The affection the partner's taste gives for a gift (before the partner's reply adds its own).
  int GiftTasteChange(int partner, std::string_view code) const;
  void InitSellInvertoryItemPopup();
  void SellInventoryItemFunc();
  void CloseSellPopup();

 private:
  const ShopItemGroups& Catalogue() const;
  Grid& GridInView();
  void FillGrid(bool dateMode);
  bool ShownInGrid(const PlayerItem& item, bool dateMode) const;
  void FillBox(ItemBox& box, const PlayerItem& item) const;
  void FillPanel(ItemPanel& panel, std::string_view code) const;
  void ShowTabs(bool shown);
  void ShowSubTabs(int category);
  // Both panels `offset` below their place (0: up, kSlideTravel: down).
  void PlacePanels(float offset);
  Routine SlideIE(float from, float to);
  void SetGridPosition(int boxesBefore);
  void MarkBox(int index);
  void RedrawAfterUse(std::string_view code);
  void RedrawClothes();
  void RedrawRoom();
  void ShowMarkers(int group);
  void ShowWarning(std::string_view text);
  void Changed();
  void SaveLiveSection(pugi::xml_node section) const;
  void DeriveLiveSection(pugi::xml_node section);
  PlayerItemGroups ItemsOf(pugi::xml_node section) const;

  std::optional<DateVisit> date_;
  // The items' text of the record the item file last followed.
  std::optional<std::string> derivedText_;
  // The items last saved in the record and their text: most commits change no item.
  mutable std::optional<PlayerItemGroups> savedItems_;
  mutable std::string savedText_;
  RoutineHandle slide_{};
  float baseUpY_ = 0;
  float decoUpY_ = 0;
  int markedBox_ = -1;
};
