// Behaviour of the UI components that does not need the scene's passes.
#include "platform/ui.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui_pass.h"

namespace {

size_t CodePointCount(std::string_view s) {
  return static_cast<size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The first `count` code points of s.
std::string CodePointPrefix(std::string_view s, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((s[i] & 0xC0) != 0x80) {
      if (seen == count) return std::string(s.substr(0, i));
      ++seen;
    }
  }
  return std::string(s);
}

}  // namespace

TextStyle Text::style() const {
  TextStyle s;
  s.font = font;
  s.size = fontSize;
  s.color = color;
  s.alignment = alignment;
  s.wrap = wrap;
  s.richText = richText;
  s.lineSpacing = lineSpacing;
  s.bold = bold;
  return s;
}

float Text::preferredHeight() const {
  if (text.empty()) return 0;
  float width = ComputeWorldFrame(gameObject).size.x;
  return scene().platform().text.Measure(text, style(), width).y;
}

void InputField::Focus() { focused_ = true; }

void InputField::EndEdit() {
  if (!focused_) return;
  focused_ = false;
  if (!composition.empty()) {
    std::string pending = std::move(composition);
    composition.clear();
    Type(pending);
  }
  onEndEdit.Invoke(text);
}

void InputField::SetText(std::string value) {
  if (characterLimit > 0 && CodePointCount(value) > static_cast<size_t>(characterLimit))
    value = CodePointPrefix(value, characterLimit);
  if (value == text) return;
  text = std::move(value);
  onValueChanged.Invoke(text);
}

void InputField::Type(std::string_view utf8) { SetText(text + std::string(utf8)); }

void InputField::Backspace() {
  if (text.empty()) return;
  size_t i = text.size() - 1;
  while (i > 0 && (text[i] & 0xC0) == 0x80) --i;
  SetText(text.substr(0, i));
}

void Slider::SetValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

void Scrollbar::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  if (value_ != old) onValueChanged.Invoke(value_);
}

namespace {
// How far the content can move: its height beyond the viewport's.
float ScrollRange(const ScrollRect& s) {
  if (s.content == nullptr) return 0;
  float viewport = ComputeWorldRect(s.gameObject).h;
  float content = ComputeWorldRect(s.content).h;
  return std::max(0.0f, content - viewport);
}

// The same sideways: the content's width beyond the viewport's.
float SideRange(const ScrollRect& s) {
  if (s.content == nullptr) return 0;
  float viewport = ComputeWorldRect(s.gameObject).w;
  float content = ComputeWorldRect(s.content).w;
  return std::max(0.0f, content - viewport);
}
}  // namespace

// The content is anchored at the viewport's top; its y offset runs from 0 (top shown) up to the
// range (bottom shown), stored as a negative anchored position.
float ScrollRect::verticalNormalizedPosition() const {
  float range = ScrollRange(*this);
  if (range <= 0 || content == nullptr) return 1;
  return 1 - std::clamp(-content->transform.anchoredPosition.y / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  if (content == nullptr) return;
  float range = ScrollRange(*this);
  content->transform.anchoredPosition.y = -(1 - std::clamp(v, 0.0f, 1.0f)) * range;
  Clamp();
}

// The content is anchored at the viewport's left; its x offset runs from 0 (left edge shown) to
// minus the range (right edge shown).
float ScrollRect::horizontalNormalizedPosition() const {
  float range = SideRange(*this);
  if (range <= 0 || content == nullptr) return 0;
  return std::clamp(-content->transform.anchoredPosition.x / range, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
  if (content == nullptr) return;
  content->transform.anchoredPosition.x = -std::clamp(v, 0.0f, 1.0f) * SideRange(*this);
  Clamp();
  onHorizontalChanged.Invoke(horizontalNormalizedPosition());
}

void ScrollRect::ScrollBy(Vec2 delta) {
  if (content == nullptr) return;
  if (vertical) content->transform.anchoredPosition.y += delta.y;
  if (horizontal) {
    content->transform.anchoredPosition.x += delta.x;
    Clamp();
    onHorizontalChanged.Invoke(horizontalNormalizedPosition());
    return;
  }
  const float before = verticalScrollbar != nullptr ? verticalScrollbar->value() : 0;
  Clamp();
  // A drag or the wheel moves the scrollbar as if it had been dragged: its listeners follow.
  if (verticalScrollbar != nullptr && verticalScrollbar->value() != before) {
    verticalScrollbar->onValueChanged.Invoke(verticalScrollbar->value());
  }
}

void ScrollRect::Clamp() {
  if (content == nullptr) return;
  float range = ScrollRange(*this);
  float& y = content->transform.anchoredPosition.y;
  y = std::clamp(y, -range, 0.0f);
  // Sideways the content is anchored at the viewport's left edge.
  if (horizontal) {
    float& x = content->transform.anchoredPosition.x;
    x = std::clamp(x, -SideRange(*this), 0.0f);
  }
  if (verticalScrollbar != nullptr) {
    float viewport = ComputeWorldRect(gameObject).h;
    float total = viewport + range;
    verticalScrollbar->size = total > 0 ? viewport / total : 1;
    verticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void VerticalLayout::Apply() {
  float y = paddingTop;
  bool first = true;
  for (GameObject* child : gameObject->children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    if (!first) y += spacing;
    first = false;
    RectTransform& t = child->transform;
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {paddingLeft, y};
    t.sizeDelta.x = -(paddingLeft + paddingRight);
    if (sizeTextChildren && !child->components().empty()) {
      if (auto* text = dynamic_cast<Text*>(child->components().front().get()))
        t.sizeDelta.y = text->preferredHeight();
    }
    y += t.sizeDelta.y * t.localScale.y;
  }
  if (fitHeight) {
    RectTransform& own = gameObject->transform;
    own.sizeDelta.y = y + paddingBottom - 0;
    if (own.anchorMin.y != own.anchorMax.y) own.anchorMax.y = own.anchorMin.y;
  }
}
