// The item windows' object trees. Each builder creates its window under the canvas, binds its
// buttons to its manager and sets the manager's window fields; the links between managers are set
// in app/scene_items.cpp.
#pragma once

class CashShopManager;
class GameObject;
class InventoryManager;
class Scene;
class ShopManager;

// "Canvas/ShopWindow": the shop with its tabs, grid, fixed panel and popups.
void BuildShopView(Scene& scene, GameObject* canvas, ShopManager& shopM);
// "Canvas/InventoryWindow": the inventory's two sliding panels, its grids, fixed panel and
// popups.
void BuildInventoryView(Scene& scene, GameObject* canvas, InventoryManager& invenM);
// "Canvas/InteriorDecorationPopup": the placement view over the main room, its markers and the
// prop being placed.
void BuildDecorationView(Scene& scene, GameObject* canvas, InventoryManager& invenM);
// "Canvas/CashShopWindow": the cash shop with its wallet, three tabs of rows (the video's count
// and timer on the first), and its notice.
void BuildCashShopView(Scene& scene, GameObject* canvas, CashShopManager& cashShopM);
