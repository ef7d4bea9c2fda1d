// The objects of the items subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "items/cash_shop_manager.h"
#include "items/inventory_manager.h"
#include "items/items_views.h"
#include "items/shop_manager.h"
#include "online/google_manager.h"
#include "online/online_services.h"
#include "online/video_ads_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_game_item_data.h"

// Creates the shop, inventory and cash shop managers with their views, and later connects them to
// the rest of the game. The work is split in two because the links reach into other subsystems:
// building needs only the Canvas root, while linking finds components by type and needs all of
// them to exist. The links are plain pointers to components the scene holds, and the click
// handlers capture such pointers as well. The tables between the two functions hold the paths that
// linking looks up, so they must follow any renaming in the views.
void BuildItemsScene(Scene& scene) {
  auto* shop = AddManager<ShopManager>(scene, "ShopManager");
  auto* inventory = AddManager<InventoryManager>(scene, "InventoryManager");
  GameObject* canvas = scene.Find("Canvas");
  BuildDecorationView(scene, canvas, *inventory);
  BuildInventoryView(scene, canvas, *inventory);
  BuildShopView(scene, canvas, *shop);
  BuildCashShopView(scene, canvas, *AddManager<CashShopManager>(scene, "CashShopManager"));
}

namespace {

// The shop's and the inventory's windows and popups: what the back key presses over each.
constexpr BackTargetEntry kItemsBackTargets[] = {
    {"Canvas/ShopWindow", "Canvas/ShopWindow/CloseButton"},
    {"Canvas/ShopWindow/ItemInformationPopup",
     "Canvas/ShopWindow/ItemInformationPopup/Panel/CloseButton"},
    {"Canvas/ShopWindow/BuyNoticePopup", "Canvas/ShopWindow/BuyNoticePopup/Panel/CloseButton"},
    {"Canvas/ShopWindow/RoomExtendNoticePopup",
     "Canvas/ShopWindow/RoomExtendNoticePopup/Panel/NoButton"},
    {"Canvas/InventoryWindow", "Canvas/InventoryWindow/Base/CloseButton"},
    {"Canvas/InventoryWindow/ItemInformationPopup",
     "Canvas/InventoryWindow/ItemInformationPopup/Panel/BackButton"},
    {"Canvas/InventoryWindow/ItemWarningPopup",
     "Canvas/InventoryWindow/ItemWarningPopup/Panel/CloseButton"},
    {"Canvas/InventoryWindow/ItemSellPopup", "Canvas/InventoryWindow/ItemSellPopup/Panel/NoButton"},
    {"Canvas/InteriorDecorationPopup", "Canvas/InteriorDecorationPopup/ItemBox/BackButton"},
    {"Canvas/CashShopWindow", "Canvas/CashShopWindow/CloseButton"},
    {"Canvas/CashShopWindow/BuyNoticePopup",
     "Canvas/CashShopWindow/BuyNoticePopup/Panel/CloseButton"},
};

// Where the cash shop opens, and at which tab: the main screen's two wallet pills and the item
// shop's 플로르 pill.
struct CashShopOpener {
  // Full path of the object whose Button gets the click handler.
  const char* path;
  // Tab handed to the cash shop when this button is clicked.
  int tab;
};
// A further way into the cash shop needs only a row here, as linking walks the whole table.
constexpr CashShopOpener kCashShopOpeners[] = {
    {"Canvas/MainWindow/CashButton", cash_items::kCashTab},
    {"Canvas/MainWindow/MoneyButton", cash_items::kGoldTab},
    {"Canvas/ShopWindow/CashPill", cash_items::kCashTab},
};

// What the placement view hides of the main screen: the heroine and the menu under the room.
constexpr const char* kHiddenWhilePlacing[] = {
    "Canvas/MainWindow/MyRoom/Content/Heroine",
    "Canvas/MainWindow/ScheduleButton",
    "Canvas/MainWindow/ResumeButton",
    "Canvas/MainWindow/StatusButton",
    "Canvas/MainWindow/ShopButton",
    "Canvas/MainWindow/InvenButton",
    "Canvas/MainWindow/PhoneButton",
};

// A path that finds nothing is skipped without a message, but an object that is found must carry a
// Button.
void OnClick(Scene& scene, const char* path, std::function<void()> handler) {
  if (GameObject* o = scene.Find(path)) o->GetComponent<Button>()->onClick.AddListener(handler);
}

}  // namespace

void LinkItemsScene(Scene& scene) {
  auto* shop = scene.FindComponent<ShopManager>();
  auto* inventory = scene.FindComponent<InventoryManager>();
  auto* data = scene.FindComponent<DataController>();
  auto* main = scene.FindComponent<MainManger>();
  auto* items = scene.FindComponent<XmlGameItemData>();
  auto* live = scene.FindComponent<PlayerLiveData>();

  shop->googleM = scene.FindComponent<GoogleManager>();
  shop->dataC = data;
  shop->mainM = main;
  // The shop and the inventory point at each other, so both must exist before either link is set.
  shop->invenM = inventory;
  shop->xmlGameItemD = items;
  shop->liveData = live;

  inventory->dataC = data;
  inventory->mainM = main;
  inventory->shopM = shop;
  inventory->xmlGameItemD = items;
  inventory->liveData = live;
  // These objects belong to the main screen, not to this subsystem. A path that finds nothing is
  // left out, so the list holds no null entries.
  for (const char* path : kHiddenWhilePlacing) {
    if (GameObject* o = scene.Find(path)) inventory->hiddenWhilePlacing.push_back(o);
  }

  auto* cash = scene.FindComponent<CashShopManager>();
  cash->dataC = data;
  cash->mainM = main;
  cash->videoAdM = scene.FindComponent<VideoAdsManager>();
  // The store stays owned by OnlineServices and only its address is kept here. OnlineServices is
  // used at once, so the online subsystem must already be built.
  cash->store = &scene.FindComponent<OnlineServices>()->store();
  cash->liveData = live;
  cash->resumeM = scene.FindComponent<ResumeManager>();
  for (const CashShopOpener& opener : kCashShopOpeners) {
    // The manager pointer and the tab are captured by value, so each handler keeps its own tab
    // after the loop has moved on.
    OnClick(scene, opener.path, [cash, tab = opener.tab] { cash->OpenCashShopWinodw(tab); });
  }

  // The main screen needs the inventory as well, and this link is set from here, where the
  // inventory is already at hand.
  main->invenM = inventory;
  OnClick(scene, "Canvas/MainWindow/ShopButton", [shop] { shop->OpenShopWindow(); });
  // The inventory opens from the main screen at index 0.
  OnClick(scene, "Canvas/MainWindow/InvenButton",
          [inventory] { inventory->OpenInventoryWindow(0); });
  // Each window and button in the table must exist by now. An entry with a missing window or named
  // button is logged and skipped as a whole, so that window gets no back target.
  NameBackTargets(scene, kItemsBackTargets);
}
