// The objects of the items subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "items/inventory_manager.h"
#include "items/items_views.h"
#include "items/shop_manager.h"
#include "online/google_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_game_item_data.h"

void BuildItemsScene(Scene& scene) {
  auto* shop = AddManager<ShopManager>(scene, "ShopManager");
  auto* inventory = AddManager<InventoryManager>(scene, "InventoryManager");
  GameObject* canvas = scene.Find("Canvas");
  BuildDecorationView(scene, canvas, *inventory);
  BuildInventoryView(scene, canvas, *inventory);
  BuildShopView(scene, canvas, *shop);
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
    {"Canvas/InventoryWindow/ItemSellPopup",
     "Canvas/InventoryWindow/ItemSellPopup/Panel/NoButton"},
    {"Canvas/InteriorDecorationPopup", "Canvas/InteriorDecorationPopup/ItemBox/BackButton"},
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
  shop->invenM = inventory;
  shop->xmlGameItemD = items;
  shop->liveData = live;

  inventory->dataC = data;
  inventory->mainM = main;
  inventory->shopM = shop;
  inventory->xmlGameItemD = items;
  inventory->liveData = live;
  for (const char* path : kHiddenWhilePlacing) {
    if (GameObject* o = scene.Find(path)) inventory->hiddenWhilePlacing.push_back(o);
  }

  main->invenM = inventory;
  OnClick(scene, "Canvas/MainWindow/ShopButton", [shop] { shop->OpenShopWindow(); });
  OnClick(scene, "Canvas/MainWindow/InvenButton",
          [inventory] { inventory->OpenInventoryWindow(0); });
  NameBackTargets(scene, kItemsBackTargets);
}
