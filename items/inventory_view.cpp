// The inventory window: a tag and a panel that slide together (up for goods, down for outfits and
// room items so that the room shows above them), the tabs, sub-tabs and the two grids, the fixed
// panel and the popups; and the placement view with the markers over the main room.
#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "items/item_view_parts.h"
#include "items/items_views.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;
using IM = InventoryManager;

namespace {

// The panel's top when up; slid down by the travel it stands at the main room's foot.
constexpr float kBaseTop = 233;
// Up, the panel reaches exactly to the canvas foot. Its height stays the same when it slides, so
// the lower part moves down with it.
constexpr float kBaseHeight = kCanvasHeight - kBaseTop;
constexpr float kTabsTop = 10;
constexpr float kSubTabsTop = 96;
// The row starts just under the sub-tabs, which end at 96 + 48 = 144. With the panel slid down by
// 675 it stands at 233 + 675 + 148 = 1056 from the window's top, and its 220 units end at 1276;
// moving it lower pushes the boxes towards the canvas foot.
constexpr float kSidewaysTop = 148;
// Goods start at 100, inside the strip of the sub-tab row (96 to 144), so the two cannot be shown
// together.
constexpr float kGoodsTop = 100;
// The view ends at 630, 16 above the fixed panel. It shows two full rows (8 + 2 * 230 = 468) and
// the top of a third, the rest by scrolling.
constexpr float kGoodsHeight = 530;
constexpr float kPanelTop = 646;
constexpr float kScrollbarWidth = 10;
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr const char* kTag = "가방";
constexpr const char* kPanelHint = "아이템을 눌러 보세요.";
constexpr const char* kPlaceHint = "놓고 싶은 자리를 방에서 눌러 주세요.";
// The main room's place on the main screen, which the markers lie over.
constexpr float kRoomTop = 0.13f;

Text* SmallLabel(Scene& scene, GameObject* parent, const char* name, RectTransform rect) {
  Text* label = Label(scene, parent, name, rect, "", 22);
  label->wrap = false;
  return label;
}

// Builds an empty box; the item is put in later, so the tap handler reports the box's position and
// not an item. Goods wrap after three: box 4 is in column 1, row 1, at x = 8 + 204 = 212 and y = 8
// + 230 = 238. Sideways, the same index stays in row 0 at x = 8 + 4 * 144 = 584.
IM::ItemBox Box(Scene& scene, GameObject* content, int i, bool sideways, IM& m) {
  const float w = sideways ? IM::kSidewaysBoxWidth : IM::kGoodsBoxWidth;
  const float h = sideways ? IM::kSidewaysBoxHeight : IM::kGoodsBoxHeight;
  const int column = sideways ? i : i % IM::kGoodsColumns;
  const int row = sideways ? 0 : i / IM::kGoodsColumns;
  IM::ItemBox b;
  b.face = Panel(
      scene, content, fmt::format("Box{}", i),
      Px(IM::kBoxGap + column * (w + IM::kBoxGap), IM::kBoxGap + row * (h + IM::kBoxGap), w, h),
      kWhite, 18);
  b.box = b.face->gameObject;
  b.frame = b.box->AddComponent<Button>();
  // The index and direction are captured by value, as the handler outlives this call. The manager
  // is captured by reference and has to outlive the button.
  b.frame->onClick.AddListener([&m, sideways, i] { m.OnClickItemBox(sideways, i); });
  const float picture = sideways ? 84 : 118;
  b.item = ItemViewParts::ItemImage(scene, b.box, "Item", {w / 2, 6 + picture / 2}, picture);
  // The lines below the picture are measured from here: 126 for goods, 92 for sideways boxes. The
  // effect text gets what is left down to 2 above the box's edge, 38 and 54 high.
  const float y = 8 + picture;
  b.name = SmallLabel(scene, b.box, "Name", Px(4, y, w - 8, 28));
  b.name->bold = true;
  // Outfits and room items: the count on the left of its line, and "장착 중" on its right
  // while in use; goods: the count under the name.
  b.count = SmallLabel(scene, b.box, "Count",
                       sideways ? Px(8, y + 28, 52, 26) : Px(4, y + 28, w - 8, 26));
  if (sideways) b.count->alignment = TextAnchor::MiddleLeft;
  b.count->color = WithAlpha(kPlum, 0.7f);
  b.effect = Label(scene, b.box, "Effect", Px(4, y + 56, w - 8, h - y - 58), "", 22);
  b.effect->lineSpacing = 0.95f;
  // For a sideways box the badge begins at 136 - 86 = 50, on the count's line, which is why the
  // count there is aligned left. Taps on it are left to the box's frame.
  Image* badge = Panel(scene, b.box, "InUse", Px(w - 86, y + 28, 80, 26), kRose, 13);
  badge->raycastTarget = false;
  b.inUse = Label(scene, badge->gameObject, "Text", RectTransform::Stretch(), "", 22,
                  TextAnchor::MiddleCenter, kWhite);
  b.inUse->bold = true;
  // ItemBox keeps the label and not the badge, so showing the badge means activating the label's
  // parent object; setting the text alone leaves it hidden.
  badge->gameObject->SetActive(false);
  // A box stays hidden until it is given an item, so a spare one neither shows nor takes a tap.
  b.box->SetActive(false);
  return b;
}

// Fills the head of the panel. The tab's index is the category number handed to
// SelectInventoryCategory, so the order of ItemTabs::kCategories has to follow those numbers.
void Tabs(Scene& scene, GameObject* base, IM& m) {
  constexpr float kTabWidth = 150;
  for (int c = 0; c < IM::kCategoryCount; ++c) {
    Button* tab = ItemViewParts::CategoryTab(
        scene, base, fmt::format("Tab{}", c),
        Px(kMargin + static_cast<float>(c) * (kTabWidth + 10), kTabsTop, kTabWidth, 80),
        ItemTabs::kCategories[static_cast<size_t>(c)]);
    tab->onClick.AddListener([&m, c] { m.SelectInventoryCategory(c); });
    m.inventoryCategoryButton[static_cast<size_t>(c)] = tab;
  }
  // The title occupies the same place as the three tabs, which a date does without; whoever shows
  // one has to hide the other.
  m.dateTitle = Label(scene, base, "DateTitle", Px(kMargin, kTabsTop, 460, 80), "", 34,
                      TextAnchor::MiddleLeft);
  m.dateTitle->bold = true;
  m.dateTitle->gameObject->SetActive(false);
  m.closeButton_Inventory = TextButton(
      scene, base, "CloseButton", Px(kCanvasWidth - kMargin - 120, 18, 120, 64), "닫기", false);
  m.closeButton_Inventory->onClick.AddListener([&m] { m.CloseInventoryWindow(); });
  GameObject* row = Node(scene, base, "SubTabs", Px(kMargin, kSubTabsTop, kWidth, 48));
  // One row of seven buttons serves the categories that have sub-tabs, so s is just a position in
  // the row and its meaning depends on the category in view.
  for (int s = 0; s < IM::kSubCategoryCount; ++s) {
    Button* sub = ItemViewParts::SubTabButton(scene, row, fmt::format("SubTab{}", s));
    sub->onClick.AddListener([&m, s] { m.SelectInventorySubCategoryVerTwo(s); });
    m.inventorySubCategoryButton[static_cast<size_t>(s)] = sub;
  }
}

void Grids(Scene& scene, GameObject* base, IM& m) {
  IM::Grid& goods = m.inventoryVerticalGrid;
  goods.view = ItemViewParts::GridView(
      scene, base, "VerticalGrid",
      Px(20, kGoodsTop, kCanvasWidth - 40 - 2 * kScrollbarWidth, kGoodsHeight), false);
  // The bar is tied to the goods view and therefore built after it. It stands in the strip left
  // free at the view's right, with a gap of 10 between them.
  m.inventoryVerticalScrollbar = ScrollBar(
      scene, base, "VerticalScrollbar",
      Px(kCanvasWidth - 20 - kScrollbarWidth, kGoodsTop + 10, kScrollbarWidth, kGoodsHeight - 20),
      *goods.view);
  // As many boxes as a category has items: the goods' 16, the interior's 65.
  for (int i = 0; i < 16; ++i) goods.boxes.push_back(Box(scene, goods.view->content, i, false, m));
  IM::Grid& sideways = m.inventoryHorizontalGrid;
  // Has to agree with the true passed to GridView and Box below: box size, position and the index
  // reported by a tap all depend on the direction.
  sideways.sideways = true;
  sideways.view = ItemViewParts::GridView(
      scene, base, "HorizontalGrid",
      Px(16, kSidewaysTop, kCanvasWidth - 32, IM::kSidewaysBoxHeight + 2 * IM::kBoxGap), true);
  // Clothes and interior share these boxes. The number is set by hand and not read from the
  // catalogue, so it has to be kept in step with the larger of the two categories.
  for (int i = 0; i < 65; ++i) {
    sideways.boxes.push_back(Box(scene, sideways.view->content, i, true, m));
  }
  // One label serves both grids: its place, 188 to 308, lies inside either view. It takes no taps,
  // so a drag over it can still reach the grid.
  m.emptyText = Label(scene, base, "Empty", Px(kMargin, kSidewaysTop + 40, kWidth, 120), "",
                      kBodySize, TextAnchor::MiddleCenter, WithAlpha(kPlum, 0.6f));
  m.emptyText->raycastTarget = false;
}

void FixedPanel(Scene& scene, GameObject* base, IM& m) {
  Image* panel =
      Panel(scene, base, "InfoPanel", Px(kMargin, kPanelTop, kWidth, 376), kWhite, kRadius);
  m.itemInformationPopup_fixed = panel->gameObject;
  m.fixedPanel.parts = ItemViewParts::PanelParts(scene, panel->gameObject, kWidth);
  m.fixedPanel.count =
      Label(scene, panel->gameObject, "Count", Px(24, 206, 172, 36), "", kSmallSize);
  m.fixedPanelHint = Label(scene, panel->gameObject, "Hint", Px(212, 22, kWidth - 236, 48),
                           kPanelHint, kSmallSize, TextAnchor::MiddleLeft, WithAlpha(kPlum, 0.5f))
                         ->gameObject;
  // Opens the question popup and sells nothing yet. The handler passes no code: this button and
  // the one in the information popup both act on currentSelectItemCode, which has to match what
  // the panel shows.
  m.itemSellButton_fixed =
      TextButton(scene, panel->gameObject, "SellButton", Px(24, 288, 200, 66), "판매", false);
  m.itemSellButton_fixed->onClick.AddListener([&m] { m.InitSellInvertoryItemPopup(); });
  m.itemGiftButton_fixed = TextButton(scene, panel->gameObject, "GiftButton",
                                      Px(kWidth - 224, 288, 200, 66), "선물하기", true);
  // Outside a date the handler answers with the warning popup and the good is kept.
  m.itemGiftButton_fixed->onClick.AddListener([&m] { m.OnClickItemGiftButton(); });
}

// The popups hang on the window and not on the sliding panel, so they keep their place when it
// moves. The warning and the sale question are built after the information popup because both can
// open while it is still showing, and later siblings are drawn on top.
void Popups(Scene& scene, GameObject* window, IM& m) {
  m.itemInformationPopup =
      ItemViewParts::InformationPopup(scene, window, 330, 570, m.popupPanel.parts);
  GameObject* panel = PanelOf(m.itemInformationPopup);
  m.sellButton_ItemInformation =
      TextButton(scene, panel, "SellButton", Px(30, 476, 170, 66), "판매", false);
  m.sellButton_ItemInformation->onClick.AddListener([&m] { m.InitSellInvertoryItemPopup(); });
  m.backButton_ItemInformation =
      TextButton(scene, panel, "BackButton", Px(215, 476, 170, 66), "닫기", false);
  m.backButton_ItemInformation->onClick.AddListener([&m] { m.CloseInformationPopup(); });
  // The text is left empty because one button covers several actions: an outfit is put on or taken
  // off, a prop placed or removed. The handler closes this popup first, then uses the selected
  // item.
  m.useButton_ItemInformation =
      TextButton(scene, panel, "UseButton", Px(400, 476, 170, 66), "", true);
  m.useButton_ItemInformation->onClick.AddListener([&m] { m.UseInventoryItemByInfoPopup(); });

  // The text is empty here since the same popup carries the date warning and both refusals to
  // sell.
  ViewKit::MessagePopup warning = BuildMessagePopup(scene, window, {"ItemWarningPopup", "", 340});
  m.itemWarningPopup = warning.popup;
  m.itemWarningText = warning.text;
  m.backButton_ItemWarningPopup = warning.closeButton;
  warning.closeButton->onClick.AddListener([&m] { m.CloseItemWarningPopup(); });

  QuestionPopup sell =
      BuildQuestionPopup(scene, window, {"ItemSellPopup", "", 400}, "취소", "판매");
  m.itemSellPopup = sell.popup;
  m.itemSellText = sell.text;
  // Declining leaves the item selected. Accepting runs the sale through ItemRules::Sell, and the
  // money added is the price that call returns, not the one printed in the question.
  sell.noButton->onClick.AddListener([&m] { m.CloseSellPopup(); });
  sell.yesButton->onClick.AddListener([&m] { m.SellInventoryItemFunc(); });
}

}  // namespace

void BuildInventoryView(Scene& scene, GameObject* canvas, IM& m) {
  // A clear cover over the main screen: the panels take the taps, nothing under them does.
  Image* window =
      Panel(scene, canvas, "InventoryWindow", RectTransform::Stretch(), WithAlpha(kWhite, 0), 0);
  m.inventoryWindow = window->gameObject;
  // Built before the panel so that the panel covers its foot: the tag spans 181 to 261 and the
  // panel starts at 233, hiding the lowest 28, the height of the rounded corners. The text keeps
  // to the part above. Tag and panel are siblings, so a slide has to move both; Awake reads their
  // up places from here, so they must be built up and before it runs.
  Image* tag =
      Panel(scene, m.inventoryWindow, "Deco", Px(kMargin, kBaseTop - 52, 180, 80), kRose, 28);
  tag->raycastTarget = false;
  Label(scene, tag->gameObject, "Text", Px(0, 4, 180, 44), kTag, kBodySize,
        TextAnchor::MiddleCenter, kWhite)
      ->bold = true;
  m.inventoryWindowDeco = tag->gameObject;
  Image* base = Panel(scene, m.inventoryWindow, "Base", Px(0, kBaseTop, kCanvasWidth, kBaseHeight),
                      kCream, kRadius);
  m.inventoryWindowBase = base->gameObject;
  Tabs(scene, m.inventoryWindowBase, m);
  Grids(scene, m.inventoryWindowBase, m);
  FixedPanel(scene, m.inventoryWindowBase, m);
  Popups(scene, m.inventoryWindow, m);
  m.inventoryWindow->SetActive(false);
}

namespace {

// The array's size sets how many markers are made, and a marker's index is the position handed to
// SelectInteriorPosition. Positions count within a group: the third wall marker and the third desk
// marker both report 2. ShowMarkers therefore has to leave just the chosen prop's group visible,
// or a tap would give a number meant for another group.
template <size_t N>
void Markers(Scene& scene, GameObject* content, const char* prefix, int group,
             std::array<Button*, N>& out, IM& m) {
  for (size_t slot = 0; slot < N; ++slot) {
    Image* face =
        Panel(scene, content, fmt::format("{}{}", prefix, slot),
              PropMarkerArea(group, static_cast<int>(slot)), WithAlpha(kWhite, 0.55f), 16);
    Image* edge = Panel(scene, face->gameObject, "Edge", RectTransform::Stretch(),
                        WithAlpha(kRose, 0.35f), 16);
    edge->raycastTarget = false;
    Label(scene, face->gameObject, "Plus", RectTransform::Stretch(), "+", 44,
          TextAnchor::MiddleCenter, kRose)
        ->bold = true;
    Button* marker = face->gameObject->AddComponent<Button>();
    // A copy for the handler, which runs long after the loop variable is gone.
    const int p = static_cast<int>(slot);
    marker->onClick.AddListener([&m, p] { m.SelectInteriorPosition(p); });
    face->gameObject->SetActive(false);
    out[slot] = marker;
  }
}

}  // namespace

// Hangs on the canvas and not on the inventory window, because that window is hidden while a prop
// is placed and would hide this view with it.
void BuildDecorationView(Scene& scene, GameObject* canvas, IM& m) {
  Image* popup = Panel(scene, canvas, "InteriorDecorationPopup", RectTransform::Stretch(),
                       WithAlpha(kWhite, 0), 0);
  m.interiorDecorationPopup = popup->gameObject;
  GameObject* room = Node(scene, m.interiorDecorationPopup, "Markers",
                          Area(0, kRoomTop, 1, kRoomTop + kMainRoomHeight));
  room->AddComponent<Image>()->color = WithAlpha(kPlum, 0.12f);
  auto* scroll = room->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->content = Node(scene, room, "Content", Area(0, 0, 1, 1));
  // Dragging the markers moves the room along, as a fraction of the scroll range: 0.5 puts both at
  // their middle. The other direction is copied once, when the view opens.
  scroll->onHorizontalChanged.AddListener([&m](float) { m.SetMyRoomScrollByDecoScroll(); });
  m.decoPosition_scrollRect = scroll;
  // Each group goes with the same array as in ShowMarkers; a mismatch would show one group's
  // markers for another's props.
  Markers(scene, scroll->content, "Wall", kRoomWallProp, m.decooPosition_wall, m);
  Markers(scene, scroll->content, "Desk", kRoomDeskProp, m.decooPosition_table, m);
  Markers(scene, scroll->content, "Floor", kRoomFloorProp, m.decooPosition_floor, m);

  // Lies outside the scrolled area, so it stays put while the room moves. Picture, name and count
  // are what OpenInteriorDecorationPopup fills in.
  Image* box = Panel(scene, m.interiorDecorationPopup, "ItemBox", Px(kMargin, 940, kWidth, 320),
                     kCream, kRadius);
  IM::ItemPanel& p = m.selectItmebox_DecoPopup;
  p.parts.item = ItemViewParts::ItemImage(scene, box->gameObject, "Item", {114, 114}, 180);
  p.parts.name =
      Label(scene, box->gameObject, "Name", Px(224, 28, 392, 44), "", 32, TextAnchor::MiddleLeft);
  p.parts.name->bold = true;
  p.count = Label(scene, box->gameObject, "Count", Px(224, 78, 392, 36), "", kSmallSize,
                  TextAnchor::MiddleLeft);
  Label(scene, box->gameObject, "Hint", Px(224, 118, 392, 80), kPlaceHint, kSmallSize,
        TextAnchor::UpperLeft, WithAlpha(kPlum, 0.7f));
  m.backButton_InteriorDecoPopup = TextButton(scene, box->gameObject, "BackButton",
                                              Px(kWidth - 200, 228, 176, 64), "취소", false);
  // Cancelling leaves the items as they were. A successful placement ends through the same method,
  // which brings back the hidden main screen objects and the interior category.
  m.backButton_InteriorDecoPopup->onClick.AddListener([&m] { m.CloseInteriorDecorationPopup(); });
  m.interiorDecorationPopup->SetActive(false);
}
