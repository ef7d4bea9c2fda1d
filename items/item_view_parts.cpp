// The shared pieces of the item windows.
#include "items/item_view_parts.h"

#include <algorithm>
#include <cmath>

#include "items/item_codes.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "ui/ui_helpers.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace ItemViewParts {

namespace {

constexpr float kFadedIcon = 0.45f;
constexpr float kFadedLabel = 0.5f;
constexpr float kTabIconSize = 44;
constexpr float kSubTabHeight = 48;
constexpr float kSubTabGap = 8;
constexpr int kSubTabTextSize = 22;
// A sub-tab's width: padding plus room for each character of its label.
constexpr float kSubTabPadding = 24;
constexpr float kSubTabCharWidth = 22;

// Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two bits are 10.
// "창문" is six bytes long and counts as 2.
int CharacterCount(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

// The children must keep the names "Icon" and "Text", because ShowChosen finds them by name to
// recolour them. The new tab carries no chosen state until ShowChosen is called.
Button* CategoryTab(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                    const ItemTabs::Category& category) {
  Image* face = Panel(scene, parent, name, rect, kCream, 22);
  Button* button = face->gameObject->AddComponent<Button>();
  Image* icon =
      Panel(scene, face->gameObject, "Icon",
            RectTransform::Box({0.5f, 0}, {0, 6}, {kTabIconSize, kTabIconSize}), kWhite, 0);
  icon->sprite = category.icon;
  icon->preserveAspect = true;
  // The icon lies over the face, so it is taken out of hit testing and a tap on it reaches the
  // tab's button.
  icon->raycastTarget = false;
  Label(scene, face->gameObject, "Text", RectTransform::Stretch(4, 48, 4, 2), category.word,
        kSmallSize);
  return button;
}

// A null tab is ignored, and a part whose component is not found is skipped while the others are
// still coloured.
void ShowChosen(Button* tab, bool chosen) {
  if (tab == nullptr) return;
  GameObject* o = tab->gameObject;
  if (auto* face = o->GetComponent<Image>()) face->color = chosen ? kRose : WithAlpha(kCream, 0.9f);
  if (auto* icon = UiHelpers::ComponentOf<Image>(o->Find("Icon"))) {
    icon->color = WithAlpha(kWhite, chosen ? 1 : kFadedIcon);
  }
  if (Text* word = UiHelpers::ComponentOf<Text>(o->Find("Text"))) {
    word->color = chosen ? kWhite : kPlum;
    word->bold = chosen;
  }
}

// Both out pointers are written without a check, so neither money nor cash may be null.
GameObject* WalletPills(Scene& scene, GameObject* window, float left, float width, Text** money,
                        Text** cash) {
  struct Pill {
    const char* name;
    const char* unit;
    float x;
    Text** amount;
  };
  GameObject* cashPill = nullptr;
  // The width is split in half with 8 taken off on each side of the middle. With left 30 and width
  // 600, the pills are 292 wide and start at 30 and 338, which leaves a gap of 16 and ends at 630.
  for (const Pill& p : {Pill{"MoneyPill", "골드", left, money},
                        Pill{"CashPill", "플로르", left + width / 2 + 8, cash}}) {
    Image* pill = Panel(scene, window, p.name, Px(p.x, 104, width / 2 - 8, 56), kWhite, 28);
    pill->raycastTarget = false;
    Label(scene, pill->gameObject, "Unit", Px(20, 0, 100, 56), p.unit, kSmallSize,
          TextAnchor::MiddleLeft, kRose)
        ->bold = true;
    *p.amount = Label(scene, pill->gameObject, "Amount", Px(100, 0, width / 2 - 132, 56), "0",
                      kBodySize, TextAnchor::MiddleRight);
    // Overwritten on each pass, so the last pill in the list is the one returned; the cash pill
    // has to stay last.
    cashPill = pill->gameObject;
  }
  return cashPill;
}

// Created hidden, with an empty label and a placeholder width of 100. LayOutSubTabs later gives it
// its text, its width and its place.
Button* SubTabButton(Scene& scene, GameObject* parent, std::string_view name) {
  Image* face = Panel(scene, parent, name, Px(0, 0, 100, kSubTabHeight), kWhite, kSubTabHeight / 2);
  Button* button = face->gameObject->AddComponent<Button>();
  Label(scene, face->gameObject, "Text", RectTransform::Stretch(), "", kSubTabTextSize)->wrap =
      false;
  face->gameObject->SetActive(false);
  return button;
}

void LayOutSubTabs(std::span<Button* const> buttons, std::span<const ItemTabs::SubTab> tabs,
                   float left) {
  float x = left;
  // Runs over the buttons, not the tabs, so tabs beyond the number of buttons are not shown; the
  // caller has to create enough for the longest row.
  for (size_t i = 0; i < buttons.size(); ++i) {
    GameObject* o = buttons[i]->gameObject;
    o->SetActive(i < tabs.size());
    if (i >= tabs.size()) continue;
    // The width is estimated from the character count, not measured. "책상&의자" has 5 characters, so
    // it gets 24 + 22 * 5 = 134, and the next tab starts 142 after it with the gap of 8.
    const float width = kSubTabPadding + kSubTabCharWidth * CharacterCount(tabs[i].label);
    o->transform = Px(x, 0, width, kSubTabHeight);
    UiHelpers::SetText(UiHelpers::ComponentOf<Text>(o->Find("Text")), tabs[i].label);
    x += width + kSubTabGap;
  }
}

// The chosen value is the button's position in the row, not the target of its sub-tab.
void ColourSubTabs(std::span<Button* const> buttons, int chosen) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    const bool on = static_cast<int>(i) == chosen;
    GameObject* o = buttons[i]->gameObject;
    if (auto* face = o->GetComponent<Image>()) face->color = on ? kSage : kWhite;
    if (Text* label = UiHelpers::ComponentOf<Text>(o->Find("Text"))) {
      label->color = on ? kPlum : WithAlpha(kPlum, kFadedLabel);
      label->bold = on;
    }
  }
}

ScrollRect* GridView(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                     bool sideways) {
  Image* viewport = Panel(scene, parent, name, rect, WithAlpha(kWhite, 0.55f), 20);
  auto* view = viewport->gameObject->AddComponent<ScrollRect>();
  view->vertical = !sideways;
  view->horizontal = sideways;
  // The content has no size yet; FitGrid has to be called once the number of boxes is known.
  view->content = Node(scene, viewport->gameObject, "Content", Px(0, 0, 0, 0));
  return view;
}

// Reads the viewport's computed rectangle, so the view must already have its size. Sideways, the
// columns and strideY play no part, since there is a single row.
void FitGrid(ScrollRect& view, int count, int columns, float strideX, float strideY,
             float padding) {
  const RectF viewport = ComputeWorldRect(view.gameObject);
  RectTransform& content = view.content->transform;
  if (view.horizontal) {
    // The content is never made smaller than the viewport, even for a few boxes or none; the same
    // holds for the height below.
    content.sizeDelta = {std::max(viewport.w, 2 * padding + count * strideX), viewport.h};
  } else {
    // Rounds up so that a part-filled last row counts: 7 boxes in 3 columns give (7 + 2) / 3 = 3
    // rows. The lower bound of 1 prevents a division by zero.
    const int rows = (count + columns - 1) / std::max(columns, 1);
    content.sizeDelta = {viewport.w, std::max(viewport.h, 2 * padding + rows * strideY)};
  }
  // Comes after the resize, because a scroll position from a longer list may lie beyond the end of
  // a shorter one.
  view.Clamp();
}

// Uses the content size that FitGrid set, so call that first. The padding is left out of the
// position.
float GridPositionOf(const ScrollRect& view, int index, int columns, float strideX, float strideY) {
  const RectF viewport = ComputeWorldRect(view.gameObject);
  const Vec2 content = view.content->transform.sizeDelta;
  if (view.horizontal) {
    const float range = content.x - viewport.w;
    return range > 0 ? std::clamp(index * strideX / range, 0.0f, 1.0f) : 0;
  }
  const float range = content.y - viewport.h;
  const int row = index / std::max(columns, 1);
  // The vertical position runs from 1 at the top to 0 at the bottom, hence the subtraction. With a
  // viewport of 600, a content of 1000, 3 columns and a stride of 200, box 4 is in row 1: 200 /
  // 400 gives 0.5. Content that fits entirely stays at the top, 1.
  return range > 0 ? 1 - std::clamp(row * strideY / range, 0.0f, 1.0f) : 1;
}

Image* ItemImage(Scene& scene, GameObject* parent, std::string_view name, Vec2 centre, float size) {
  RectTransform rect = RectTransform::Box({0, 0}, centre, {size, size});
  // Moving the pivot to the middle makes the given position the picture's centre, and the scale
  // set by ShowItemPicture then grows it evenly to all sides.
  rect.pivot = {0.5f, 0.5f};
  Image* image = Panel(scene, parent, name, rect, kWhite, 0);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

ItemPanel PanelParts(Scene& scene, GameObject* panel, float width) {
  ItemPanel p;
  p.item = ItemImage(scene, panel, "Item", {110, 112}, 168);
  p.name =
      Label(scene, panel, "Name", Px(214, 22, width - 238, 48), "", 32, TextAnchor::MiddleLeft);
  p.name->bold = true;
  p.explain = Label(scene, panel, "Explain", Px(214, 72, width - 238, 110), "", kSmallSize,
                    TextAnchor::UpperLeft);
  p.explain->lineSpacing = 1.2f;
  p.effect = Label(scene, panel, "Effect", Px(214, 186, width - 238, 80), "", kSmallSize,
                   TextAnchor::UpperLeft);
  return p;
}

GameObject* InformationPopup(Scene& scene, GameObject* parent, float top, float height,
                             ItemPanel& parts) {
  constexpr float kWidth = 600;
  constexpr float kPicture = 220;
  GameObject* popup = Popup(scene, parent, "ItemInformationPopup", Px(60, top, kWidth, height));
  GameObject* panel = PanelOf(popup);
  // Reuses the fixed panel's parts and then replaces their rectangles and alignment; the bold name
  // and the explanation's line spacing carry over.
  parts = PanelParts(scene, panel, kWidth);
  parts.item->rectTransform() = RectTransform::Box({0, 0}, {kWidth / 2, 140}, {kPicture, kPicture});
  // Assigning a whole new rectangle above discarded the pivot that ItemImage had set, so it is set
  // again.
  parts.item->rectTransform().pivot = {0.5f, 0.5f};
  parts.name->rectTransform() = Px(30, 262, kWidth - 60, 48);
  parts.name->alignment = TextAnchor::MiddleCenter;
  parts.explain->rectTransform() = Px(40, 314, kWidth - 80, 90);
  parts.explain->alignment = TextAnchor::UpperCenter;
  parts.effect->rectTransform() = Px(40, 406, kWidth - 80, 60);
  parts.effect->alignment = TextAnchor::UpperCenter;
  return popup;
}

// The picture follows the code and the texts follow the item, so a code with a null item still
// shows a picture beside empty texts. Because the picture's object is renamed here, it can no
// longer be found as "Item"; use the pointer in the panel.
void ShowItem(ItemPanel& panel, const GameItem* item, std::string_view code, float scale) {
  panel.item->gameObject->name = std::string(code);
  ShowItemPicture(panel.item, code.empty() ? "" : ItemCodes::PreviewSpriteName(code), scale);
  UiHelpers::SetText(panel.name, item != nullptr ? item->Name : "");
  UiHelpers::SetText(panel.explain, item != nullptr ? item->ItemExplain : "");
  UiHelpers::SetText(panel.effect, item != nullptr ? ItemCodes::GetItemStatusText(*item) : "");
}

void ShowItemPicture(Image* image, std::string sprite, float scale) {
  if (image == nullptr) return;
  UiHelpers::ShowSprite(image, std::move(sprite));
  // Set on every call, so the scale of the item shown before does not linger.
  image->rectTransform().localScale = {scale, scale};
}

}  // namespace ItemViewParts
