// The pieces the shop's and the inventory's windows are built from, in the game's look: the
// category tabs with their icons, the row of sub-tabs, the scroll view of a grid of items, an
// item's picture, and the fixed panel and the information popup that show an item.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "items/item_tabs.h"
#include "platform/object.h"

class Button;
class Image;
class Scene;
class ScrollRect;
class Text;
struct GameItem;

namespace ItemViewParts {

// A category tab: a rounded face with the category's icon ("Icon") over its word ("Text").
Button* CategoryTab(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                    const ItemTabs::Category& category);
// A tab chosen (a rose face, its word in white, its icon clear) or not (cream, plum, faded).
void ShowChosen(Button* tab, bool chosen);

// The two wallet pills under a shop's title, 골드 and 플로르 ("MoneyPill", "CashPill", each with
// its "Unit" and "Amount"), across `width` from `left`; returns the 플로르 pill.
GameObject* WalletPills(Scene& scene, GameObject* window, float left, float width, Text** money,
                        Text** cash);

// A sub-tab: a small rounded button with one label ("Text").
Button* SubTabButton(Scene& scene, GameObject* parent, std::string_view name);
// Labels the first tabs.size() buttons with the sub-tabs and lays them out left to right from
// `left`, each as wide as its label; hides the other buttons.
void LayOutSubTabs(std::span<Button* const> buttons, std::span<const ItemTabs::SubTab> tabs,
                   float left);
// Marks sub-tab `chosen` (its label black, the others at half strength); -1 marks none.
void ColourSubTabs(std::span<Button* const> buttons, int chosen);

// A scroll view for a grid of boxes, vertical or sideways, with its content object ("Content")
// anchored at its top-left corner.
ScrollRect* GridView(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                     bool sideways);
// Sizes a grid's content to hold `count` boxes of `stride` in rows (or, sideways, in one row).
void FitGrid(ScrollRect& view, int count, int columns, float strideX, float strideY, float padding);
// The grid position of box `index`, 0 to 1 along the grid's scroll direction as the view
// counts it: the first box at the start of the view.
float GridPositionOf(const ScrollRect& view, int index, int columns, float strideX, float strideY);

// An item's picture ("Item" unless named otherwise), `size` square, centred at `centre` and
// scaled about its middle.
Image* ItemImage(Scene& scene, GameObject* parent, std::string_view name, Vec2 centre, float size);
// An item's picture: the sprite drawn whole in the image's box, at `scale` of it.
void ShowItemPicture(Image* image, std::string sprite, float scale);

// What the fixed panels and the information popups show of an item: its picture (named by the
// item's code once shown) and its name, explanation and effects.
struct ItemPanel {
  Image* item = nullptr;
  Text* name = nullptr;
  Text* explain = nullptr;
  Text* effect = nullptr;
};
// A fixed panel's parts in a panel `width` wide: the picture on the left, the texts beside it.
ItemPanel PanelParts(Scene& scene, GameObject* panel, float width);
// A hidden information popup ("ItemInformationPopup", its panel "Panel" `height` high from
// `top`): the picture large at the top and the texts centred under it. Returns the popup.
GameObject* InformationPopup(Scene& scene, GameObject* parent, float top, float height,
                             ItemPanel& parts);
// Shows `item` (its code, preview at `scale`, name, explanation and effects) in the panel; an
// empty picture and texts for none.
void ShowItem(ItemPanel& panel, const GameItem* item, std::string_view code, float scale);

}  // namespace ItemViewParts
