// UI components: images, labels, buttons, input fields, sliders, scrollbars, scroll views and a
// vertical list layout. They hold state only; the scene's UI pass (ui_pass.h) lays them out,
// routes taps to them and draws them in tree order.
#pragma once

#include <string>

#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/text_engine.h"

// A picture or a plain coloured panel. A sprite name with no file draws a named placeholder.
class Image : public Cloneable<Image> {
 public:
  static constexpr UiRole kUiRole = UiRole::kImage;
  Image() : Cloneable(kUiRole) {}
  std::string sprite;  // empty: a plain panel of `color`
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  float cornerRadius = 0;
  bool preserveAspect = false;
};

// A text label.
class Text : public Cloneable<Text> {
 public:
  static constexpr UiRole kUiRole = UiRole::kText;
  Text() : Cloneable(kUiRole) {}
  std::string text;
  std::string font;  // empty: the text engine's default face
  int fontSize = 24;
  Color color = Color::Rgb(0);
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  bool bold = false;
  float lineSpacing = 1.0f;
  bool raycastTarget = false;

  TextStyle style() const;
  // Height of the laid-out text at the label's current width.
  float preferredHeight() const;
};

// A tappable control. Invoke runs every click handler in order, as a tap does.
class Button : public Cloneable<Button> {
 public:
  static constexpr UiRole kUiRole = UiRole::kButton;
  Button() : Cloneable(kUiRole) {}
  bool interactable = true;
  Event<> onClick;
  void Invoke() const { onClick.Invoke(); }
};

// A one-line text entry. Tapping it focuses it; typed text (with the input method's composition
// for Korean) goes to the focused field; Enter or a tap elsewhere ends the edit.
class InputField : public Cloneable<InputField> {
 public:
  static constexpr UiRole kUiRole = UiRole::kInputField;
  InputField() : Cloneable(kUiRole) {}
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // in characters (UTF-8 code points); 0 = no limit
  bool password = false;   // shown as dots
  int fontSize = 24;
  Color textColor = Color::Rgb(0);
  bool interactable = true;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }
  void Focus();
  void EndEdit();
  // Sets the text as typing would: cut to the limit, value-changed handlers run on a change.
  void SetText(std::string value);
  void Type(std::string_view utf8);
  void Backspace();
  std::string composition;  // shown after the text while the input method composes

 private:
  bool focused_ = false;
};

// A horizontal slider with a value between minValue and maxValue.
class Slider : public Cloneable<Slider> {
 public:
  static constexpr UiRole kUiRole = UiRole::kSlider;
  Slider() : Cloneable(kUiRole) {}
  float minValue = 0;
  float maxValue = 1;
  Event<float> onValueChanged;
  Color trackColor = Color::Rgb(0xd0d0d0);
  Color fillColor = Color::Rgb(0x808080);
  Color handleColor = Color::Rgb(0xffffff);

  float value() const { return value_; }
  // Handlers run only when the value really changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  float value_ = 0;
};

// A vertical scrollbar: value 1 is the top, 0 the bottom; size is the visible fraction.
class Scrollbar : public Cloneable<Scrollbar> {
 public:
  static constexpr UiRole kUiRole = UiRole::kScrollbar;
  Scrollbar() : Cloneable(kUiRole) {}
  float size = 1;
  Event<float> onValueChanged;
  Color trackColor = Color::Rgb(0xe0e0e0);
  Color handleColor = Color::Rgb(0xa0a0a0);

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  float value_ = 1;
};

// A clipped viewport over a larger content object, moved by dragging or the wheel (sideways
// for a view that only scrolls sideways).
// verticalNormalizedPosition: 1 shows the top of the content, 0 the bottom;
// horizontalNormalizedPosition: 0 shows its left edge, 1 its right edge.
class ScrollRect : public Cloneable<ScrollRect> {
 public:
  static constexpr UiRole kUiRole = UiRole::kScrollRect;
  ScrollRect() : Cloneable(kUiRole) {}
  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  Scrollbar* verticalScrollbar = nullptr;
  float wheelStep = 80;
  // Run when a drag, the wheel or a setter moved the content sideways.
  Event<float> onHorizontalChanged;

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v);
  // Moves the content by a drag or wheel delta (canvas units), kept within its bounds.
  void ScrollBy(Vec2 delta);
  // Keeps the content within bounds and the scrollbar in step; run by the layout pass.
  void Clamp();
  void OnLayout() override { Clamp(); }
};

// Stacks the active children top to bottom (left/right stretched inside the padding) and sets
// its own height to fit them. A child with a Text and no other sizing is as tall as its text.
class VerticalLayout : public Cloneable<VerticalLayout> {
 public:
  float paddingTop = 0;
  float paddingBottom = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float spacing = 0;
  bool fitHeight = true;         // set own height to the children's total
  bool sizeTextChildren = true;  // children whose first component is a Text get its height

  void Apply();
  void OnLayout() override { Apply(); }
};
