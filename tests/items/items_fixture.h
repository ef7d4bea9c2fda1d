// Helpers for the item tests in the real scene: a run on the main screen, premium currency to
// spend, the boxes of the shop's and the inventory's grids found by the item they show, and a
// purchase made the way a player makes it.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/game_driver.h"

class DataController;
class InventoryManager;
class ShopManager;
struct PlayerItem;

namespace items_test {

inline constexpr const char* kShop = "Canvas/ShopWindow";
inline constexpr const char* kInventory = "Canvas/InventoryWindow";
inline constexpr const char* kInventoryBase = "Canvas/InventoryWindow/Base";
inline constexpr const char* kPlacement = "Canvas/InteriorDecorationPopup";

DataController& Data(GameDriver& d);
ShopManager& Shop(GameDriver& d);
InventoryManager& Inventory(GameDriver& d);
// The owned entry of a code (a copy); an empty entry when the code is not owned.
PlayerItem Owned(GameDriver& d, std::string_view code);

// A new run through the title, its first tips tapped away: the main screen, the cloud row loaded.
void StartOnTheMainScreen(GameDriver& d);
// From the main screen back to the title and a new game over the run, onto its main screen.
void NewGameFromTheMainScreen(GameDriver& d);
// After a restart or a kill: Continue from the title, onto the main screen.
void ContinueOnTheMainScreen(GameDriver& d);
// Premium currency in the cloud row (and the heroine's numbers).
void GiveCash(GameDriver& d, int cash);
// The résumé held spent, as a sending does: the 20-hour wait for the next one runs.
void SpendTheResume(GameDriver& d);

// The path of the box in the grid under `content` that shows `code`; "" when none does.
std::string BoxOf(GameDriver& d, std::string_view content, std::string_view code);
// Opens the shop at the code's tab, scrolls its box into view and taps it.
void ChooseInShop(GameDriver& d, std::string_view code);
// Buys one unit from the shop's fixed panel and returns the notice shown (closed again after).
std::string BuyInShop(GameDriver& d, std::string_view code);
// Opens the inventory at the code's tab, scrolls its box into view and taps it.
void ChooseInInventory(GameDriver& d, std::string_view code);
// Whether the games service holds the achievement of report method `method` as unlocked.
bool Unlocked(GameDriver& d, int method);
// The text of a label as the player reads it (rich-text tags left out).
std::string Shown(GameDriver& d, std::string_view path);

}  // namespace items_test
