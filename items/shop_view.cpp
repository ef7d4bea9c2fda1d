// The shop window: title and wallet, the category tabs and sub-tabs, the grid of items, the
// fixed panel of the item chosen, and its popups (the item's details, the notice of a purchase,
// the room-extension offer).
#include <fmt/format.h>

#include "items/item_view_parts.h"
#include "items/items_views.h"
#include "items/shop_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

// Builds the shop window's widgets once, hidden, and stores them in the ShopManager's fields. Item
// names, pictures and prices stay blank here, because the manager fills them each time a tab or an
// item is chosen. BuildShopView creates the window first and passes it as parent to the helpers
// for the header, tabs, grid, fixed panel and popups. Button listeners hold a reference to the
// manager, so it must outlive the widgets.
constexpr float kWidth = kCanvasWidth - 2 * kMargin;
// The tops below stack the parts by hand, so a change of one height moves the rest: tabs 176 to
// 262, sub-tabs 274 to 322, grid 334 to 894, fixed panel 910 to 1250.
constexpr float kTabsTop = 176;
constexpr float kSubTabsTop = 274;
constexpr float kGridTop = 334;
constexpr float kGridHeight = 560;
constexpr float kPanelTop = 910;
constexpr float kPanelHeight = 340;
constexpr float kScrollbarWidth = 10;
constexpr const char* kTitle = "상점";
constexpr const char* kPanelHint = "갖고 싶은 아이템을 눌러 보세요.";
// The price is written out in this text, so it has to change together with
// ShopManager::kRoomExtendPrice.
constexpr const char* kRoomExtendOffer =
    "침대를 들이려면 방이 더 넓어야 해요.\n3000 플로르로 방을 넓힐까요?\n(넓힌 방은 옆으로 밀어서 "
    "볼 수 "
    "있어요)";

// No sprite is set, since the currency depends on the item and ShopManager picks the icon when it
// fills the box or panel. Raycasts are off so that the icon does not take presses meant for the
// button beneath it.
Image* PriceIcon(Scene& scene, GameObject* parent, RectTransform rect) {
  Image* icon = Panel(scene, parent, "PriceIcon", rect, kWhite, 0);
  icon->preserveAspect = true;
  icon->raycastTarget = false;
  return icon;
}

void Header(Scene& scene, GameObject* window, ShopManager& m) {
  Label(scene, window, "Title", Px(kMargin, 24, 300, 64), kTitle, kTitleSize,
        TextAnchor::MiddleLeft)
      ->bold = true;
  m.closeButton_Shop = TextButton(scene, window, "CloseButton",
                                  Px(kCanvasWidth - kMargin - 120, 24, 120, 64), "닫기", false);
  m.closeButton_Shop->onClick.AddListener([&m] { m.CloseShopWindow(); });
  // The 플로르 pill opens the cash shop over the item shop.
  GameObject* cashPill =
      ItemViewParts::WalletPills(scene, window, kMargin, kWidth, &m.moneyText, &m.cashText);
  // The pill's image has to accept raycasts for the Button added to it to receive presses.
  cashPill->GetComponent<Image>()->raycastTarget = true;
  cashPill->AddComponent<Button>();
}

void Tabs(Scene& scene, GameObject* window, ShopManager& m) {
  // Four tabs with three gaps of 10 fill the row exactly: 4 * width + 30 = kWidth.
  const float width = (kWidth - 3 * 10) / 4;
  for (int c = 0; c < ShopManager::kCategoryCount; ++c) {
    Button* tab = ItemViewParts::CategoryTab(
        scene, window, fmt::format("Tab{}", c),
        Px(kMargin + static_cast<float>(c) * (width + 10), kTabsTop, width, 86),
        ItemTabs::kCategories[static_cast<size_t>(c)]);
    // c is captured by value, so each tab keeps its own number after the loop has moved on.
    tab->onClick.AddListener([&m, c] { m.SelectShopCategory(c); });
    m.shopCategoryButton[static_cast<size_t>(c)] = tab;
  }
  GameObject* row = Node(scene, window, "SubTabs", Px(kMargin, kSubTabsTop, kWidth, 48));
  // The buttons are made once, without text or position, and ShowSubTabs lays them out again for
  // each category.
  for (int s = 0; s < ShopManager::kSubCategoryCount; ++s) {
    Button* sub = ItemViewParts::SubTabButton(scene, row, fmt::format("SubTab{}", s));
    sub->onClick.AddListener([&m, s] { m.SelectSubCategoryVerTwo(s); });
    m.shopSubCategoryButton[static_cast<size_t>(s)] = sub;
  }
}

ShopManager::ItemBox Box(Scene& scene, GameObject* content, int i, ShopManager& m) {
  // Boxes run left to right, then down. Box 7 is in column 1 and row 2, so its corner is at x = 12
  // + 1 * 200 = 212 and y = 12 + 2 * 256 = 524.
  const int column = i % ShopManager::kGridColumns;
  const int row = i / ShopManager::kGridColumns;
  ShopManager::ItemBox b;
  b.face = Panel(scene, content, fmt::format("Box{}", i),
                 Px(ShopManager::kBoxGap + column * (ShopManager::kBoxWidth + ShopManager::kBoxGap),
                    ShopManager::kBoxGap + row * (ShopManager::kBoxHeight + ShopManager::kBoxGap),
                    ShopManager::kBoxWidth, ShopManager::kBoxHeight),
                 kWhite, 20);
  b.box = b.face->gameObject;
  b.frame = b.box->AddComponent<Button>();
  // The listener passes the box's index, which InitFixedInformation uses as the item's index in
  // the category, so box and item order must stay the same.
  b.frame->onClick.AddListener([&m, i] { m.InitFixedInformation(i); });
  b.item = ItemViewParts::ItemImage(scene, b.box, "Item", {ShopManager::kBoxWidth / 2, 82}, 140);
  b.name = Label(scene, b.box, "Name", Px(8, 158, ShopManager::kBoxWidth - 16, 36), "", kSmallSize);
  b.name->wrap = false;
  b.priceIcon = PriceIcon(scene, b.box, Px(20, 198, 34, 34));
  b.price = Label(scene, b.box, "Price", Px(58, 196, ShopManager::kBoxWidth - 72, 38), "",
                  kSmallSize, TextAnchor::MiddleRight);
  Image* lock = Panel(scene, b.box, "Lock", RectTransform::Stretch(), WithAlpha(kPlum, 0.18f), 20);
  // The lock lets presses through to the frame; what stops a sold-out item from being chosen is
  // FillBox making that frame non-interactable.
  lock->raycastTarget = false;
  Image* padlock = Panel(scene, lock->gameObject, "Padlock",
                         Px(ShopManager::kBoxWidth - 52, 10, 40, 40), kWhite, 0);
  padlock->sprite = "icon_lock";
  padlock->preserveAspect = true;
  padlock->raycastTarget = false;
  b.lock = lock->gameObject;
  b.lock->SetActive(false);
  // Boxes start hidden, and FillBox shows just those that have an item.
  b.box->SetActive(false);
  return b;
}

void Grid(Scene& scene, GameObject* window, ShopManager& m) {
  // The grid is two scrollbar widths narrower than the row: 10 for the bar and 10 of space beside
  // it. The bar is also inset by 10 at each end, running from 344 to 884.
  m.shopGrid = ItemViewParts::GridView(
      scene, window, "Grid", Px(kMargin, kGridTop, kWidth - 2 * kScrollbarWidth, kGridHeight),
      false);
  m.shopVerticalScrollbar = ScrollBar(
      scene, window, "Scrollbar",
      Px(kMargin + kWidth - kScrollbarWidth, kGridTop + 10, kScrollbarWidth, kGridHeight - 20),
      *m.shopGrid);
  // As many boxes as the largest category has items (the interior's 65).
  constexpr int kBoxes = 65;
  // Box i has to land at index i of shopItem, because MarkBox and InitShopItem address boxes by
  // that index. The view must therefore be built once per manager, with shopItem empty at the
  // start.
  for (int i = 0; i < kBoxes; ++i) m.shopItem.push_back(Box(scene, m.shopGrid->content, i, m));
}

// The price under the picture.
void PriceParts(Scene& scene, GameObject* panel, ShopManager::ItemPanel& p, Vec2 at) {
  // The icon is 40 high beside a label of 48, so an offset of 4 centres it on the text.
  p.priceIcon = PriceIcon(scene, panel, Px(at.x, at.y + 4, 40, 40));
  p.price = Label(scene, panel, "Price", Px(at.x + 46, at.y, 130, 48), "", kBodySize,
                  TextAnchor::MiddleLeft);
  p.price->bold = true;
}

void FixedPanel(Scene& scene, GameObject* window, ShopManager& m) {
  Image* panel = Panel(scene, window, "InfoPanel", Px(kMargin, kPanelTop, kWidth, kPanelHeight),
                       kWhite, kRadius);
  m.itemInformationPopup_fixed = panel->gameObject;
  m.fixedPanel.parts = ItemViewParts::PanelParts(scene, panel->gameObject, kWidth);
  // The price label ends at 28 + 46 + 130 = 204, just short of the detail button and the hint,
  // which begin at 216.
  PriceParts(scene, panel->gameObject, m.fixedPanel, {28, 216});
  m.fixedPanelHint = Label(scene, panel->gameObject, "Hint", Px(216, 22, kWidth - 240, 160),
                           kPanelHint, kBodySize, TextAnchor::MiddleLeft, WithAlpha(kPlum, 0.6f))
                         ->gameObject;
  m.detailButton_fixed = TextButton(scene, panel->gameObject, "DetailButton", Px(216, 262, 180, 62),
                                    "자세히", false, kSmallSize);
  m.detailButton_fixed->onClick.AddListener([&m] { m.InitInformationPopup(); });
  m.fixedPanel.buy = TextButton(scene, panel->gameObject, "BuyButton",
                                Px(kWidth - 24 - 200, 262, 200, 62), "구매", true);
  // The code is read when the button is pressed, not when the view is built, so it names the item
  // shown at that moment.
  m.fixedPanel.buy->onClick.AddListener([&m] { m.BuySelectItem(m.fixedItemCode()); });
}

void Popups(Scene& scene, GameObject* window, ShopManager& m) {
  // This call also fills popupPanel.parts; the price and the buttons are then added to the panel
  // inside the popup it returns.
  m.itemInformationPopup =
      ItemViewParts::InformationPopup(scene, window, 320, 600, m.popupPanel.parts);
  GameObject* panel = PanelOf(m.itemInformationPopup);
  PriceParts(scene, panel, m.popupPanel, {220, 462});
  Button* close = TextButton(scene, panel, "CloseButton", Px(40, 516, 240, 64), "닫기", false);
  close->onClick.AddListener([&m] { m.CloseInformationPopup(); });
  m.popupPanel.buy = TextButton(scene, panel, "BuyButton", Px(320, 516, 240, 64), "구매", true);
  // Buys by the fixed panel's code, which is the one InitInformationPopup filled this popup from.
  m.popupPanel.buy->onClick.AddListener([&m] { m.BuySelectItem(m.fixedItemCode()); });

  // The text is empty because OpenBuyNoticePopup sets it for each message.
  ViewKit::MessagePopup notice = BuildMessagePopup(scene, window, {"BuyNoticePopup", "", 360});
  m.buyNoticePopup = notice.popup;
  m.buyNoticeText = notice.text;
  m.backButton_BuyNoticePopup = notice.closeButton;
  notice.closeButton->onClick.AddListener([&m] { m.CloseBuyNoticePopup(); });

  QuestionPopup offer = BuildQuestionPopup(
      scene, window, {"RoomExtendNoticePopup", kRoomExtendOffer, 440}, "다음에", "넓히기");
  offer.text->fontSize = kSmallSize + 2;
  m.roomExtendNoticePopup = offer.popup;
  m.noButton_RoomExtendNoticePopup = offer.noButton;
  offer.noButton->onClick.AddListener([&m] { m.CloseRoomExtendPopup(); });
  // BuyRoomExtend closes the offer itself before it checks the wallet, so this listener does not
  // have to.
  offer.yesButton->onClick.AddListener([&m] { m.BuyRoomExtend(); });
}

}  // namespace

void BuildShopView(Scene& scene, GameObject* canvas, ShopManager& m) {
  Image* window = Panel(scene, canvas, "ShopWindow", RectTransform::Stretch(), kCream, 0);
  // Stored before the helpers run, as they take m.shopWindow as their parent.
  m.shopWindow = window->gameObject;
  Header(scene, m.shopWindow, m);
  Tabs(scene, m.shopWindow, m);
  Grid(scene, m.shopWindow, m);
  FixedPanel(scene, m.shopWindow, m);
  Popups(scene, m.shopWindow, m);
  // Stays hidden until OpenShopWindow shows it and selects the first tab, which fills the grid.
  m.shopWindow->SetActive(false);
}
