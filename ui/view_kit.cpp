// The windows' building blocks.
#include "ui/view_kit.h"

#include <string>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ViewKit {

// Builds the windows' controls in layers: a rectangle places a node, the node gets an image or a
// label, and buttons, fields, popups and windows add components or children to that. Rectangles
// measure from the parent's top-left corner, with y growing downwards. Popups and titled windows
// come back switched off, so the caller has to show them. Child names matter, since panels and
// buttons are looked up by name or path later, after they have been built.
RectTransform Area(float left, float top, float right, float bottom) {
  RectTransform t;
  t.anchorMin = {left, top};
  t.anchorMax = {right, bottom};
  t.pivot = {0, 0};
  t.anchoredPosition = {0, 0};
  t.sizeDelta = {0, 0};
  return t;
}

RectTransform Px(float x, float y, float w, float h) {
  return RectTransform::Box({0, 0}, {x, y}, {w, h});
}

Color WithAlpha(Color c, float alpha) { return Color{c.r, c.g, c.b, alpha}; }

GameObject* Node(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect) {
  GameObject* o = scene.Create(std::string(name), parent);
  o->transform = rect;
  return o;
}

Image* Panel(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
             Color color, float radius) {
  Image* image = Node(scene, parent, name, rect)->AddComponent<Image>();
  image->color = color;
  image->cornerRadius = radius;
  return image;
}

Text* Label(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
            std::string_view text, int size, TextAnchor align, Color color) {
  Text* label = Node(scene, parent, name, rect)->AddComponent<Text>();
  label->text = std::string(text);
  label->font = kFont;
  label->fontSize = size;
  label->alignment = align;
  label->color = color;
  return label;
}

Button* TextButton(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                   std::string_view text, bool primary, int size) {
  Image* face = Panel(scene, parent, name, rect, primary ? kRose : kCream, kRadius);
  Button* button = face->gameObject->AddComponent<Button>();
  // A secondary button gets its outline from two layers: "Edge" covers the face and "Inner", inset
  // by 3 on each side, leaves a 3 wide rim of it visible. The inner radius is 3 smaller so the rim
  // keeps its width round the corners. Neither layer takes taps, which leaves them to the face
  // that carries the button.
  if (!primary) {
    Image* edge = Panel(scene, face->gameObject, "Edge", RectTransform::Stretch(), kBlush, kRadius);
    edge->raycastTarget = false;
    Image* inner = Panel(scene, face->gameObject, "Inner", RectTransform::Stretch(3, 3, 3, 3),
                         kCream, kRadius - 3);
    inner->raycastTarget = false;
  }
  Text* label = Label(scene, face->gameObject, "Text", RectTransform::Stretch(12, 0, 12, 0), text,
                      size, TextAnchor::MiddleCenter, primary ? kWhite : kPlum);
  label->bold = primary;
  return button;
}

Scrollbar* ScrollBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect) {
  Scrollbar* bar = Node(scene, parent, name, rect)->AddComponent<Scrollbar>();
  bar->trackColor = kScrollTrack;
  bar->handleColor = kScrollHandle;
  return bar;
}

Scrollbar* ScrollBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                     ScrollRect& view) {
  Scrollbar* bar = ScrollBar(scene, parent, name, rect);
  // The listener holds the view by reference, so the view has to outlive the bar. This line
  // carries the bar's movement to the view; the next one gives the view its bar for the other
  // direction.
  bar->onValueChanged.AddListener([&view](float v) { view.SetVerticalNormalizedPosition(v); });
  view.verticalScrollbar = bar;
  return bar;
}

Slider* SliderBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect) {
  Slider* slider = Node(scene, parent, name, rect)->AddComponent<Slider>();
  slider->trackColor = kSliderTrack;
  slider->fillColor = kSliderFill;
  slider->handleColor = kWhite;
  return slider;
}

InputField* TextField(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                      Color face, float radius) {
  InputField* field =
      Panel(scene, parent, name, rect, face, radius)->gameObject->AddComponent<InputField>();
  field->textColor = kPlum;
  return field;
}

GameObject* Popup(Scene& scene, GameObject* parent, std::string_view name,
                  RectTransform panelRect) {
  // The blocker stays a raycast target, unlike the decorative images here, which is what keeps
  // taps from reaching the windows behind it.
  Image* blocker = Panel(scene, parent, name, RectTransform::Stretch(), kDim, 0);
  Panel(scene, blocker->gameObject, "Panel", panelRect, kCream, kRadius);
  blocker->gameObject->SetActive(false);
  return blocker->gameObject;
}

// Relies on the child name that Popup gives its panel, so the two must change together; `popup`
// must not be null.
GameObject* PanelOf(GameObject* popup) { return popup->Find("Panel"); }

TitledWindow BuildTitledWindow(Scene& scene, GameObject* parent, std::string_view name,
                               std::string_view title) {
  GameObject* window = Panel(scene, parent, name, RectTransform::Stretch(), kCream, 0)->gameObject;
  Text* label = Label(scene, window, "Title", Px(160, 28, 400, 68), title, kTitleSize);
  label->bold = true;
  // The x is worked back from the right: the button ends kMargin short of kCanvasWidth.
  Button* back = TextButton(scene, window, "BackButton",
                            Px(kCanvasWidth - kMargin - 110, 30, 110, 62), "닫기", false);
  window->SetActive(false);
  return {window, label, back};
}

// The button must exist by the time this runs; otherwise the handler is dropped and only the error
// log tells. Handlers add up, so binding the same path twice runs both on one tap.
void BindButton(Scene& scene, std::string_view path, std::function<void()> onTap) {
  GameObject* object = scene.Find(path);
  Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
  if (button == nullptr) {
    Log::Errorf("no button at {} to bind", path);
    return;
  }
  button->onClick.AddListener(std::move(onTap));
}

void Flower(Scene& scene, GameObject* parent, Vec2 centre, float r, Color petals, Color heart) {
  // Stretched over the parent, so that `centre` means the same point inside this node.
  GameObject* flower = Node(scene, parent, "Flower", RectTransform::Stretch());
  // Five petals around the heart, the first one up.
  constexpr float kOffsets[5][2] = {
      {0, -1}, {0.95f, -0.31f}, {0.59f, 0.81f}, {-0.59f, 0.81f}, {-0.95f, -0.31f}};
  auto disc = [&](const char* name, Vec2 at, float size, Color color) {
    Image* image =
        Panel(scene, flower, name, RectTransform::Box({0, 0}, at, {size, size}), color, size / 2);
    // Moves the pivot to the middle so that `at` is the disc's centre and not its corner.
    image->rectTransform().pivot = {0.5f, 0.5f};
    image->raycastTarget = false;
  };
  for (const auto& o : kOffsets) {
    // With r = 10 and centre (50, 50) the first petal sits at (50, 40) and is 13 across;
    // neighbours are about 11.7 apart, so they overlap.
    disc("Petal", {centre.x + o[0] * r, centre.y + o[1] * r}, r * 1.3f, petals);
  }
  // Comes after the petals to lie over them, and its radius of 0.45 r covers the gap they leave,
  // which reaches 0.35 r from the centre.
  disc("Heart", centre, r * 0.9f, heart);
}

}  // namespace ViewKit
