// ShopManager: the item shop. It sells the catalogue in four tabs (goods, clothes, interior,
// foods) with sub-tabs that jump to a wearer or a room group, a grid of items with their prices
// in 골드 or 플로르 and the stock lock, a fixed panel with the item chosen and its buy button, an
// information popup, the notice of each purchase and the room-extension offer. It also holds the
// look-ups of the catalogue and the item images other windows use.
//
// A purchase in 골드 changes the money and the owned items in one step (one commit). A purchase
// in 플로르 pays the cloud row first: the pending purchase (the item and the row's values once
// paid) is committed, the row is pushed once and checked, and only then is the item granted and
// the pending purchase cleared; a refused push changes nothing. A kill between the push and the
// grant leaves the pending purchase in the record, and once the cloud row has loaded again its
// values tell whether it was paid: the item is granted then, or the pending purchase dropped.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "items/item_view_parts.h"
#include "items/paid_purchase.h"
#include "platform/object.h"
#include "state/data_controller.h"
#include "state/item_records.h"

class Button;
class GoogleManager;
class Image;
class InventoryManager;
class MainManger;
class PlayerLiveData;
class ScrollRect;
class Scrollbar;
class Text;
class XmlGameItemData;

class ShopManager : public Component {
 public:
  static constexpr const char* kLiveSection = "ShopManager";
  static constexpr int kCategoryCount = 4;
  static constexpr int kSubCategoryCount = 7;
  static constexpr int kRoomExtendPrice = 3000;
  // The grid: three boxes to a row.
  static constexpr int kGridColumns = 3;
  static constexpr float kBoxWidth = 188;
  static constexpr float kBoxHeight = 244;
  static constexpr float kBoxGap = 12;

  // The texts of the notices.
  static constexpr const char* kCashLacking = "플로르가 부족합니다.";
  static constexpr const char* kMoneyLacking = "돈이 부족합니다.";
  static constexpr const char* kStockLacking = "아이템의 재고가 부족합니다.";
  static constexpr const char* kBought = "구매 완료";
  static constexpr const char* kFoodBought = "음, 맛있다!";
  static constexpr const char* kPaymentFailed =
      "플로르 결제를 마치지 못했어요.\n아무것도 바뀌지 않았으니 잠시 후에 다시 시도해 주세요.";

  // One box of the grid: its frame (the button), the item's picture (its object named by the
  // item's code), the lock over it, the price icon and the labels.
  struct ItemBox {
    GameObject* box = nullptr;
    Button* frame = nullptr;
    Image* face = nullptr;
    Image* item = nullptr;
    GameObject* lock = nullptr;
    Image* priceIcon = nullptr;
    Text* name = nullptr;
    Text* price = nullptr;
  };
  // The fixed panel and the information popup: the item chosen, its price and the buy button.
  struct ItemPanel {
    ItemViewParts::ItemPanel parts;
    Image* priceIcon = nullptr;
    Text* price = nullptr;
    Button* buy = nullptr;
  };

  // Links, set in the scene.
  GoogleManager* googleM = nullptr;
  DataController* dataC = nullptr;
  MainManger* mainM = nullptr;
  InventoryManager* invenM = nullptr;
  XmlGameItemData* xmlGameItemD = nullptr;
  PlayerLiveData* liveData = nullptr;

  // The window, set by its view.
  GameObject* shopWindow = nullptr;
  Button* closeButton_Shop = nullptr;
  Text* moneyText = nullptr;
  Text* cashText = nullptr;
  std::array<Button*, kCategoryCount> shopCategoryButton{};
  std::array<Button*, kSubCategoryCount> shopSubCategoryButton{};
  ScrollRect* shopGrid = nullptr;
  Scrollbar* shopVerticalScrollbar = nullptr;
  std::vector<ItemBox> shopItem;
  GameObject* itemInformationPopup_fixed = nullptr;
  ItemPanel fixedPanel;
  GameObject* fixedPanelHint = nullptr;  // shown while the panel is empty
  Button* detailButton_fixed = nullptr;
  GameObject* itemInformationPopup = nullptr;
  ItemPanel popupPanel;
  GameObject* buyNoticePopup = nullptr;
  Text* buyNoticeText = nullptr;
  Button* backButton_BuyNoticePopup = nullptr;
  GameObject* roomExtendNoticePopup = nullptr;
  Button* noButton_RoomExtendNoticePopup = nullptr;

  // The catalogue, the loader's own list (read-only during play).
  const ShopItemGroups* shopItemList = nullptr;
  int shopCategoryNum = 0;
  int shopSubCategoryNum = -1;

  void Awake() override;
  void Start() override;
  void DeclareLinks(LinkList& links) const override;
  // Keeps the wallet labels up to date while the window shows, and settles a pending purchase
  // once a run is set up and the cloud row has loaded.
  void Update() override;

  // Run set-up: a new run or a continued one; either way a pending purchase is settled as soon
  // as the cloud row allows.
  void ClearShopData();
  void InitShopData();

  void OpenShopWindow();
  void CloseShopWindow();
  void SelectShopCategory(int _categoryNum);
  void SelectSubCategoryVerTwo(int _subCategoryNum);
  void InitShopItem();
  void InitFixedInformation(int _boxIndex);
  void ClearFixedInformation();
  void InitInformationPopup();
  void CloseInformationPopup();
  // Buys one unit of `code` (the fixed panel's or the popup's item).
  void BuySelectItem(std::string_view code);
  void OpenBuyNoticePopup(std::string_view message);
  void CloseBuyNoticePopup();
  void OpenRoomExtendPopup();
  void CloseRoomExtendPopup();
  void BuyRoomExtend();

  // The full image of an outfit or room item, the preview of any item ("" when none).
  static std::string GetItemSprite(std::string_view _itemCode);
  static std::string GetItemPrivewSprite(std::string_view _itemCode);
  static std::string GetItemStatusText(const GameItem& _selectItem);
  // The item picture of the chosen tab: goods and foods a little smaller.
  static float PreviewScale(std::string_view code);

  // The item shown in the fixed panel ("" when it is empty).
  const std::string& fixedItemCode() const { return fixedCode_; }
  // The purchase paid for in the cloud row and not yet granted, if any.
  const std::optional<PaidPurchase::Pending>& pendingPurchase() const { return paid_.pending(); }

 private:
  const std::vector<GameItem>* CategoryItems(int category) const;
  PlayerItemGroups& Owned() const;
  void FillBox(ItemBox& box, const GameItem& item, const PlayerItem* owned) const;
  void FillPanel(ItemPanel& panel, const GameItem& item) const;
  void ShowSubTabs();
  void MarkBox(int index);
  // Buying, by currency: what is checked first, then the purchase.
  void BuyWithMoney(const GameItem& item);
  void BuyWithCash(const GameItem& item);
  std::optional<const char*> StockRefusal(const GameItem& item) const;
  bool NeedsRoomExtension(const GameItem& item) const;
  // The purchase itself: one more held and bought, and the eight effects of goods and foods.
  void GrantPurchase(const GameItem& item);
  void SettlePendingPurchase();
  void Changed();
  void SaveLiveSection(pugi::xml_node section) const;
  void RestoreLiveSection();

  std::string fixedCode_;
  int markedBox_ = -1;
  PaidPurchase paid_;
  bool runSetUp_ = false;
};
