// The cash shop window: title, close button and wallet, the three tabs, a list of rows per tab
// (picture, name, explanation, and a buy button holding the price), the video's count and timer
// on the first tab, and the notice of a purchase.
#include <fmt/format.h>

#include "items/cash_shop_manager.h"
#include "items/item_view_parts.h"
#include "items/items_views.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

constexpr float kWidth = kCanvasWidth - 2 * kMargin;
constexpr float kTabsTop = 176;
constexpr float kListTop = 282;
constexpr float kListHeight = 960;
constexpr float kScrollbarWidth = 10;
constexpr float kRowHeight = 140;
constexpr float kRowGap = 12;
// The list is two scrollbar widths narrower than kWidth, and a row one more, which leaves a gap of
// 10 beside the row.
constexpr float kRowWidth = kWidth - 3 * kScrollbarWidth;
constexpr float kBuyWidth = 196;
constexpr const char* kTitle = "플로르 상점";
constexpr const char* kTabWords[cash_items::kTabCount] = {"플로르", "골드", "특별 상품"};
constexpr const char* kCashIcon = "icon_flor";

void Header(Scene& scene, GameObject* window, CashShopManager& m) {
  Label(scene, window, "Title", Px(kMargin, 24, 360, 64), kTitle, kTitleSize,
        TextAnchor::MiddleLeft)
      ->bold = true;
  m.backButton_CashShop = TextButton(scene, window, "CloseButton",
                                     Px(kCanvasWidth - kMargin - 120, 24, 120, 64), "닫기", false);
  // The handler keeps a reference to the manager, which must therefore live as long as the button
  // can be clicked.
  m.backButton_CashShop->onClick.AddListener([&m] { m.CloseCashShopWindow(); });
  ItemViewParts::WalletPills(scene, window, kMargin, kWidth, &m.moneyText, &m.cashText);
}

void Tabs(Scene& scene, GameObject* window, CashShopManager& m) {
  // Three tabs with two gaps of 10 between them. The 3 is written out, so a change of kTabCount
  // needs a change here as well.
  const float width = (kWidth - 2 * 10) / 3;
  for (int c = 0; c < cash_items::kTabCount; ++c) {
    Button* tab =
        TextButton(scene, window, fmt::format("Tab{}", c),
                   Px(kMargin + static_cast<float>(c) * (width + 10), kTabsTop, width, 80),
                   kTabWords[c], true);
    // c is captured by value, as the loop variable is gone by the time of a click.
    tab->onClick.AddListener([&m, c] { m.SelectShopCategory(c); });
    m.cashShopCategoryButton[static_cast<size_t>(c)] = tab;
  }
}

// The buy button's handler by the row's tab: the store for a pack, the video, or 플로르.
void BindBuy(CashShopManager& m, Button* buy, int tab, int row) {
  // Only the tab and row numbers are kept; the item is looked up in the table at the click.
  buy->onClick.AddListener([&m, tab, row] {
    std::span<const CashItem> items = cash_items::Tab(tab);
    if (row >= static_cast<int>(items.size())) return;
    const CashItem& item = items[static_cast<size_t>(row)];
    if (tab != cash_items::kCashTab) return m.OnClickBuyCashItemButton(item.Code);
    // Reached only for tab 0, where a price of 0 marks the video. It must be tested before the
    // pack handler, which ignores such a row.
    if (item.Price == 0) return m.OnClickCashAdWatchButton();
    m.OnClickBuyCashPackButton(item.Code);
  });
}

CashShopManager::RowBox Row(Scene& scene, GameObject* content, int tab, int i, CashShopManager& m) {
  CashShopManager::RowBox r;
  // Each row lies 152 below the one before, after a first gap of 12: rows 0, 1 and 2 start at 12,
  // 164 and 316.
  Image* card =
      Panel(scene, content, fmt::format("Row{}", i),
            Px(0, kRowGap + static_cast<float>(i) * (kRowHeight + kRowGap), kRowWidth, kRowHeight),
            kWhite, 24);
  r.box = card->gameObject;
  r.image = ItemViewParts::ItemImage(scene, r.box, "Item", {16 + 55, kRowHeight / 2}, 110);
  // The width stops 8 short of the buy button: the text ends at kRowWidth - 220 and the button
  // starts at kRowWidth - 212.
  r.name = Label(scene, r.box, "Name", Px(144, 20, kRowWidth - 144 - kBuyWidth - 24, 48), "",
                 kBodySize, TextAnchor::MiddleLeft);
  r.name->bold = true;
  r.explain = Label(scene, r.box, "Explain", Px(144, 70, kRowWidth - 144 - kBuyWidth - 24, 54), "",
                    22, TextAnchor::UpperLeft);
  r.buy = TextButton(scene, r.box, "BuyButton",
                     Px(kRowWidth - kBuyWidth - 16, (kRowHeight - 76) / 2, kBuyWidth, 76), "", true,
                     kSmallSize);
  // The price is written into the button's own label, found by its object name "Text"; the button
  // is made with an empty caption for this.
  r.price = r.buy->gameObject->Find("Text")->GetComponent<Text>();
  r.price->alignment = TextAnchor::MiddleRight;
  // A won price is padded with spaces to a fixed width and must stay on one line.
  r.price->wrap = false;
  r.cashIcon = Panel(scene, r.buy->gameObject, "CashIcon", Px(14, 20, 36, 36), kWhite, 0);
  r.cashIcon->sprite = kCashIcon;
  r.cashIcon->preserveAspect = true;
  // The icon takes no pointer hits, so a press on it goes to the button beneath.
  r.cashIcon->raycastTarget = false;
  BindBuy(m, r.buy, tab, i);
  // Hidden until InitCashShopItem fills the row and shows its box.
  r.box->SetActive(false);
  return r;
}

// The video row's count under its name, and its timer over its buy button.
void VideoParts(Scene& scene, CashShopManager& m, CashShopManager::RowBox& row) {
  // Takes the place of the explanation, which is empty for the video row. The text here is a
  // placeholder that ShowAdCount replaces when the manager starts.
  m.cashAdCountText = Label(scene, row.box, "AdCount", Px(144, 70, 200, 48), "0 / 5", kSmallSize,
                            TextAnchor::MiddleLeft, kRose);
  m.cashAdCountText->bold = true;
  // A child of the buy button stretched over all of it, so the countdown covers the price label.
  // ShowAdTimer writes to label 0 under this panel, which is the one made next.
  Image* timer = Panel(scene, row.buy->gameObject, "AdTimer", RectTransform::Stretch(), kPlum, 38);
  Label(scene, timer->gameObject, "Text", RectTransform::Stretch(), "", kBodySize,
        TextAnchor::MiddleCenter, kWhite)
      ->bold = true;
  m.cashAdMinutesTimerObj = timer->gameObject;
  m.cashAdMinutesTimerObj->SetActive(false);
}

void Lists(Scene& scene, GameObject* window, CashShopManager& m) {
  for (int tab = 0; tab < cash_items::kTabCount; ++tab) {
    const auto t = static_cast<size_t>(tab);
    ScrollRect* view = ItemViewParts::GridView(
        scene, window, fmt::format("List{}", tab),
        Px(kMargin, kListTop, kWidth - 2 * kScrollbarWidth, kListHeight), false);
    const auto rows = cash_items::Tab(tab).size();
    // Never shorter than the view itself. Six rows need 12 + 6 * 152 = 924 and so get 960; a
    // seventh would need 1076 and make the list scroll.
    view->content->transform.sizeDelta = {
        kWidth - 2 * kScrollbarWidth,
        std::max(kListHeight, kRowGap + static_cast<float>(rows) * (kRowHeight + kRowGap))};
    // Made after the list, which it is given to work on, and set in by 10 at the top and at the
    // bottom.
    m.VerticalScrollbarByCashShop[t] = ScrollBar(
        scene, window, fmt::format("Scrollbar{}", tab),
        Px(kMargin + kWidth - kScrollbarWidth, kListTop + 10, kScrollbarWidth, kListHeight - 20),
        *view);
    m.scrollViewByCashShop[t] = view;
    // One box for each table row, in table order, so that an index means the same row in
    // rowsByCashShop, in the table and in BindBuy.
    for (size_t i = 0; i < rows; ++i) {
      m.rowsByCashShop[t].push_back(Row(scene, view->content, tab, static_cast<int>(i), m));
    }
    // Every list and scrollbar starts hidden; SelectShopCategory shows the pair of the chosen tab.
    view->gameObject->SetActive(false);
    m.VerticalScrollbarByCashShop[t]->gameObject->SetActive(false);
  }
  // Comes after the loop because it needs the box of tab 0's first row, and it relies on that
  // table not being empty.
  VideoParts(scene, m, m.rowsByCashShop[cash_items::kCashTab][0]);
}

}  // namespace

// Fills the manager's window pointers, so it must run before the manager's first Update, which
// reads cashShopWindow without a null check.
void BuildCashShopView(Scene& scene, GameObject* canvas, CashShopManager& m) {
  Image* window = Panel(scene, canvas, "CashShopWindow", RectTransform::Stretch(), kCream, 0);
  m.cashShopWindow = window->gameObject;
  Header(scene, m.cashShopWindow, m);
  Tabs(scene, m.cashShopWindow, m);
  Lists(scene, m.cashShopWindow, m);
  ViewKit::MessagePopup notice =
      BuildMessagePopup(scene, m.cashShopWindow, {"BuyNoticePopup", "", 360});
  m.buyNoticePopup = notice.popup;
  m.buyNoticeText = notice.text;
  notice.closeButton->onClick.AddListener([&m] { m.CloseBuyNoticePopup(); });
  m.cashShopWindow->SetActive(false);
}
