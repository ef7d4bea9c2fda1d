// Layout, hit testing, tap routing and drawing of the UI tree.
#include "platform/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {
// The frame of a child placed by `t` inside the parent frame `p`.
WorldFrame ChildFrame(const WorldFrame& p, const RectTransform& t) {
  float ax0 = p.size.x * t.anchorMin.x, ax1 = p.size.x * t.anchorMax.x;
  float ay0 = p.size.y * t.anchorMin.y, ay1 = p.size.y * t.anchorMax.y;
  Vec2 size{ax1 - ax0 + t.sizeDelta.x, ay1 - ay0 + t.sizeDelta.y};
  Vec2 pivot{ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x,
             ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y};
  float ltx = pivot.x - size.x * t.pivot.x * t.localScale.x;
  float lty = pivot.y - size.y * t.pivot.y * t.localScale.y;
  WorldFrame w;
  w.sx = p.sx * t.localScale.x;
  w.sy = p.sy * t.localScale.y;
  w.tx = p.sx * ltx + p.tx;
  w.ty = p.sy * lty + p.ty;
  w.size = size;
  return w;
}
}  // namespace

WorldFrame ComputeWorldFrame(const GameObject* object) {
  if (object == nullptr || object->parent() == nullptr) return {};
  return ChildFrame(ComputeWorldFrame(object->parent()), object->transform);
}

RectF ComputeWorldRect(const GameObject* object) { return ComputeWorldFrame(object).rect(); }

namespace {

void LayoutTree(GameObject* object) {
  if (!object->activeSelf()) return;
  for (size_t i = 0; i < object->childCount(); ++i) LayoutTree(object->GetChild(i));
  for (const auto& c : object->components())
    if (c->enabled) c->OnLayout();
}

RectF Intersect(RectF a, RectF b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsGraphicTarget(const Component* c) {
  if (!c->enabled) return false;
  if (auto* image = dynamic_cast<const Image*>(c)) return image->raycastTarget;
  if (auto* text = dynamic_cast<const Text*>(c)) return text->raycastTarget;
  return dynamic_cast<const InputField*>(c) || dynamic_cast<const Slider*>(c) ||
         dynamic_cast<const Scrollbar*>(c);
}

void HitTree(GameObject* object, const WorldFrame& frame, RectF clip, Vec2 p, GameObject*& hit) {
  if (!object->activeSelf() || object->destroyed()) return;
  RectF rect = frame.rect();
  bool inside = rect.Contains(p) && clip.Contains(p);
  for (const auto& c : object->components()) {
    if (inside && IsGraphicTarget(c.get())) hit = object;
  }
  RectF childClip = clip;
  for (const auto& c : object->components())
    if (auto* s = dynamic_cast<ScrollRect*>(c.get()); s && s->enabled)
      childClip = Intersect(clip, rect);
  for (size_t i = 0; i < object->childCount(); ++i) {
    GameObject* child = object->GetChild(i);
    HitTree(child, ChildFrame(frame, child->transform), childClip, p, hit);
  }
}

template <class T>
T* InSelfOrAncestors(GameObject* object) {
  for (GameObject* o = object; o != nullptr; o = o->parent()) {
    if (T* t = o->GetComponent<T>(); t && t->enabled) return t;
  }
  return nullptr;
}

bool IsInside(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o != nullptr; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

constexpr float kDragThreshold = 12;

void SetSliderFromPointer(Slider& slider, Vec2 p) {
  RectF r = ComputeWorldRect(slider.gameObject);
  if (r.w <= 0) return;
  float f = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
  slider.SetValue(slider.minValue + f * (slider.maxValue - slider.minValue));
}

void SetScrollbarFromPointer(Scrollbar& bar, Vec2 p) {
  RectF r = ComputeWorldRect(bar.gameObject);
  if (r.h <= 0) return;
  bar.SetValue(1 - std::clamp((p.y - r.y) / r.h, 0.0f, 1.0f));
}

InputField* Focused(const PointerState& state) {
  return state.focused != nullptr ? state.focused->GetComponent<InputField>() : nullptr;
}

void PointerDown(Scene& scene, Vec2 p, PointerState& state) {
  GameObject* hit = HitTest(scene, p);
  state = PointerState{hit, nullptr, p, p, false, state.focused};
  InputField* field = hit != nullptr ? InSelfOrAncestors<InputField>(hit) : nullptr;
  if (InputField* focused = Focused(state); focused && focused != field) {
    state.focused = nullptr;
    focused->EndEdit();
  }
  if (hit == nullptr) return;
  if (auto* slider = InSelfOrAncestors<Slider>(hit)) {
    state.dragTarget = slider->gameObject;
    state.dragging = true;
    SetSliderFromPointer(*slider, p);
  } else if (auto* bar = InSelfOrAncestors<Scrollbar>(hit)) {
    state.dragTarget = bar->gameObject;
    state.dragging = true;
    SetScrollbarFromPointer(*bar, p);
  } else if (auto* scroll = InSelfOrAncestors<ScrollRect>(hit)) {
    state.dragTarget = scroll->gameObject;
  }
}

void PointerMove(Vec2 p, PointerState& state) {
  Vec2 delta{p.x - state.lastPosition.x, p.y - state.lastPosition.y};
  state.lastPosition = p;
  if (state.dragTarget == nullptr) return;
  if (auto* slider = state.dragTarget->GetComponent<Slider>())
    return SetSliderFromPointer(*slider, p);
  if (auto* bar = state.dragTarget->GetComponent<Scrollbar>())
    return SetScrollbarFromPointer(*bar, p);
  if (auto* scroll = state.dragTarget->GetComponent<ScrollRect>()) {
    if (!state.dragging &&
        std::hypot(p.x - state.downPosition.x, p.y - state.downPosition.y) >= kDragThreshold) {
      state.dragging = true;
      delta = {p.x - state.downPosition.x, p.y - state.downPosition.y};
    }
    if (state.dragging) scroll->ScrollBy(delta);
  }
}

// A release over the pressed button (or inside it) clicks it, unless the press became a drag.
void PointerUp(Scene& scene, Vec2 p, PointerState& state) {
  GameObject* pressed = state.pressed;
  bool dragged = state.dragging;
  state.pressed = nullptr;
  state.dragTarget = nullptr;
  state.dragging = false;
  if (pressed == nullptr || dragged) return;
  GameObject* released = HitTest(scene, p);
  if (released == nullptr) return;
  if (auto* field = InSelfOrAncestors<InputField>(pressed); field && field->interactable) {
    if (IsInside(released, field->gameObject)) {
      field->Focus();
      state.focused = field->gameObject;
    }
    return;
  }
  Button* button = InSelfOrAncestors<Button>(pressed);
  if (button != nullptr && button->interactable && IsInside(released, button->gameObject))
    button->Invoke();
}

void RouteTyping(const InputQueue& input, PointerState& state) {
  InputField* field = Focused(state);
  if (field == nullptr || !field->isActiveAndEnabled()) return;
  for (int i = 0; i < input.backspaces; ++i) field->Backspace();
  if (!input.typedText.empty()) field->Type(input.typedText);
  field->composition = input.composition;
  if (input.enter) {
    state.focused = nullptr;
    field->EndEdit();
  }
}

}  // namespace

void LayoutPass(Scene& scene) { LayoutTree(scene.root()); }

GameObject* HitTest(Scene& scene, Vec2 p) {
  GameObject* hit = nullptr;
  HitTree(scene.root(), WorldFrame{}, {-1e9f, -1e9f, 2e9f, 2e9f}, p, hit);
  return hit;
}

void RouteInput(Scene& scene, const InputQueue& input, PointerState& state) {
  for (const PointerEvent& e : input.pointer) {
    switch (e.phase) {
      case PointerPhase::Down:
        PointerDown(scene, e.position, state);
        break;
      case PointerPhase::Move:
        PointerMove(e.position, state);
        break;
      case PointerPhase::Up:
        PointerUp(scene, e.position, state);
        break;
    }
  }
  if (input.wheel != 0) {
    if (GameObject* hit = HitTest(scene, input.wheelPosition)) {
      if (auto* scroll = InSelfOrAncestors<ScrollRect>(hit)) {
        const float step = input.wheel * scroll->wheelStep;
        scroll->ScrollBy(scroll->vertical ? Vec2{0, step} : Vec2{step, 0});
      }
    }
  }
  RouteTyping(input, state);
}

namespace {

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void DrawSlider(Renderer& r, RectF rect, const Slider& s, float alpha) {
  float range = s.maxValue - s.minValue;
  float f = range != 0 ? (s.value() - s.minValue) / range : 0;
  RectF track{rect.x, rect.y + rect.h / 2 - 6, rect.w, 12};
  r.FillRect(track, Faded(s.trackColor, alpha), 6);
  r.FillRect({track.x, track.y, track.w * f, track.h}, Faded(s.fillColor, alpha), 6);
  float knob = std::min(rect.h, 44.0f);
  RectF handle{rect.x + rect.w * f - knob / 2, rect.y + rect.h / 2 - knob / 2, knob, knob};
  r.FillRect(handle, Faded(s.fillColor, alpha), knob / 2);
  r.FillRect({handle.x + 4, handle.y + 4, knob - 8, knob - 8}, Faded(s.handleColor, alpha),
             knob / 2 - 4);
}

void DrawScrollbar(Renderer& r, RectF rect, const Scrollbar& s, float alpha) {
  r.FillRect(rect, Faded(s.trackColor, alpha), rect.w / 2);
  float h = std::max(rect.h * std::clamp(s.size, 0.0f, 1.0f), rect.w);
  float y = rect.y + (rect.h - h) * (1 - s.value());
  r.FillRect({rect.x, y, rect.w, h}, Faded(s.handleColor, alpha), rect.w / 2);
}

void DrawField(Renderer& r, RectF rect, const InputField& f, float alpha) {
  constexpr float kPadding = 18;
  RectF inner{rect.x + kPadding, rect.y, rect.w - 2 * kPadding, rect.h};
  TextStyle style;
  style.size = f.fontSize;
  style.alignment = TextAnchor::MiddleLeft;
  style.wrap = false;
  style.richText = false;
  std::string shown = f.text + f.composition;
  if (f.password) {
    // One dot per character, never the typed text.
    const auto characters = std::ranges::count_if(
        shown, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    shown.clear();
    for (long i = 0; i < characters; ++i) shown += "\u2022";
  }
  if (shown.empty() && !f.isFocused()) {
    style.color = Faded(f.textColor, alpha * 0.45f);
    r.DrawText(inner, f.placeholder, style);
    return;
  }
  style.color = Faded(f.textColor, alpha);
  if (f.isFocused()) shown += "|";
  r.DrawText(inner, shown, style);
}

void DrawTree(GameObject* object, const WorldFrame& frame, Renderer& r, float alpha) {
  if (!object->activeSelf() || object->destroyed()) return;
  RectF rect = frame.rect();
  bool clips = false;
  for (const auto& c : object->components()) {
    if (auto* b = dynamic_cast<Button*>(c.get()); b && b->enabled && !b->interactable)
      alpha *= 0.5f;
    if (auto* s = dynamic_cast<ScrollRect*>(c.get()); s && s->enabled) clips = true;
  }
  for (const auto& c : object->components()) {
    if (!c->enabled) continue;
    Component* comp = c.get();
    if (auto* image = dynamic_cast<Image*>(comp)) {
      if (image->sprite.empty())
        r.FillRect(rect, Faded(image->color, alpha), image->cornerRadius);
      else
        r.DrawSprite(rect, image->sprite, Faded(image->color, alpha), image->cornerRadius,
                     image->preserveAspect);
    } else if (auto* text = dynamic_cast<Text*>(comp)) {
      if (text->text.empty()) continue;
      TextStyle style = text->style();
      style.color = Faded(style.color, alpha);
      r.DrawText(rect, text->text, style);
    } else if (auto* field = dynamic_cast<InputField*>(comp)) {
      DrawField(r, rect, *field, alpha);
    } else if (auto* slider = dynamic_cast<Slider*>(comp)) {
      DrawSlider(r, rect, *slider, alpha);
    } else if (auto* bar = dynamic_cast<Scrollbar*>(comp)) {
      DrawScrollbar(r, rect, *bar, alpha);
    }
  }
  if (clips) r.PushClip(rect);
  for (size_t i = 0; i < object->childCount(); ++i) {
    GameObject* child = object->GetChild(i);
    DrawTree(child, ChildFrame(frame, child->transform), r, alpha);
  }
  if (clips) r.PopClip();
}

}  // namespace

void RenderScene(Scene& scene, Renderer& renderer) {
  LayoutPass(scene);
  renderer.BeginFrame(Color::Rgb(0x2b1d27));
  DrawTree(scene.root(), WorldFrame{}, renderer, 1.0f);
  renderer.EndFrame();
}
