// Layout, hit testing, tap routing and drawing of the UI tree.
#include "platform/ui_pass.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "platform/ui.h"

// Works out where UI objects sit on the canvas, finds the one under the pointer and turns a
// frame's input into calls on the controls. Frames are derived afresh from parent to child, either
// during the hit-test walk or by climbing to the root for a single object. Input goes through
// pointer events in order, then the wheel, then typing. A press fills the PointerState that later
// moves and the release read, and the focused field in it outlives the press. Layout is a separate
// pass over the scene's layout components.
WorldFrame ChildFrame(const WorldFrame& p, const RectTransform& t) {
  float ax0 = p.size.x * t.anchorMin.x, ax1 = p.size.x * t.anchorMax.x;
  float ay0 = p.size.y * t.anchorMin.y, ay1 = p.size.y * t.anchorMax.y;
  // With anchors 0 and 1 the size delta is added to the parent's span: a parent 300 wide and a
  // delta of -20 give 280. With equal anchors the delta is the size itself.
  Vec2 size{ax1 - ax0 + t.sizeDelta.x, ay1 - ay0 + t.sizeDelta.y};
  Vec2 pivot{ax0 + (ax1 - ax0) * t.pivot.x + t.anchoredPosition.x,
             ay0 + (ay1 - ay0) * t.pivot.y + t.anchoredPosition.y};
  // Scaling happens around the pivot, so the edge is found from the scaled size: pivot at 200,
  // size 100, pivot fraction 0.5 and scale 2 put the left edge at 100 and the right one at 300.
  // The stored size stays unscaled because rect() multiplies it by the scale.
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

// The root takes the default frame, the whole canvas at scale 1, so its own transform has no
// effect. HitTest starts from the same frame, which keeps both routes in agreement.
WorldFrame ComputeWorldFrame(const GameObject* object) {
  if (object == nullptr || object->parent() == nullptr) return {};
  return ChildFrame(ComputeWorldFrame(object->parent()), object->transform);
}

RectF ComputeWorldRect(const GameObject* object) { return ComputeWorldFrame(object).rect(); }

namespace {

int Depth(const GameObject* object) {
  int depth = 0;
  for (const GameObject* o = object->parent(); o != nullptr; o = o->parent()) ++depth;
  return depth;
}

// A Button is no target by itself: it is reached through an image or label in its subtree that
// takes raycasts. The casts rely on each role belonging to exactly the class named here.
bool IsGraphicTarget(const Component& c) {
  if (!c.enabled) return false;
  switch (c.uiRole()) {
    case UiRole::kImage:
      return static_cast<const Image&>(c).raycastTarget;
    case UiRole::kText:
      return static_cast<const Text&>(c).raycastTarget;
    case UiRole::kInputField:
    case UiRole::kSlider:
    case UiRole::kScrollbar:
      return true;
    default:
      return false;
  }
}

// The topmost raycast target under p in the subtree: later children are on top of earlier ones
// and every child on top of its parent, so the search goes from the last child back and stops at
// the first target it finds.
GameObject* HitTree(GameObject* object, const WorldFrame& frame, RectF clip, Vec2 p) {
  if (!object->activeSelf() || object->destroyed()) return nullptr;
  const RectF rect = frame.rect();
  // The narrowed clip applies to the children only; the object itself is tested against the clip
  // it inherited.
  const RectF childClip = ClipsChildren(*object) ? clip.Intersection(rect) : clip;
  for (size_t i = object->childCount(); i-- > 0;) {
    GameObject* child = object->GetChild(i);
    // Most of the tree is windows left inactive: skip them before working out their frames.
    if (!child->activeSelf() || child->destroyed()) continue;
    if (GameObject* hit = HitTree(child, ChildFrame(frame, child->transform), childClip, p))
      return hit;
  }
  // Tested after the children, so a child that sticks out of its parent can still be hit where no
  // scroll view clips it.
  if (!rect.Contains(p) || !clip.Contains(p)) return nullptr;
  for (const auto& c : object->components())
    if (IsGraphicTarget(*c)) return object;
  return nullptr;
}

// Passes over a disabled component and keeps climbing, so an enabled one further up can still
// answer.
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

// In canvas units: a press on a scroll view that travels less than this can still click.
constexpr float kDragThreshold = 12;

void SetSliderFromPointer(Slider& slider, Vec2 p) {
  RectF r = ComputeWorldRect(slider.gameObject);
  // Without a width the division below has no meaning, so the value stays as it is.
  if (r.w <= 0) return;
  float f = std::clamp((p.x - r.x) / r.w, 0.0f, 1.0f);
  slider.SetValue(slider.minValue + f * (slider.maxValue - slider.minValue));
}

void SetScrollbarFromPointer(Scrollbar& bar, Vec2 p) {
  RectF r = ComputeWorldRect(bar.gameObject);
  if (r.h <= 0) return;
  // Canvas y grows downwards while value 1 is the top, hence the inversion: a pointer a quarter of
  // the way down gives 0.75.
  bar.SetValue(1 - std::clamp((p.y - r.y) / r.h, 0.0f, 1.0f));
}

InputField* Focused(const PointerState& state) {
  return state.focused != nullptr ? state.focused->GetComponent<InputField>() : nullptr;
}

void PointerDown(Scene& scene, Vec2 p, PointerState& state) {
  GameObject* hit = HitTest(scene, p);
  // Resets everything from the previous press but carries the focus over, since the check below
  // still needs it.
  state = PointerState{hit, nullptr, p, p, false, state.focused};
  InputField* field = hit != nullptr ? InSelfOrAncestors<InputField>(hit) : nullptr;
  // Comes before the null check so that a press on empty canvas ends the edit too.
  if (InputField* focused = Focused(state); focused && focused != field) {
    state.focused = nullptr;
    focused->EndEdit();
  }
  if (hit == nullptr) return;
  // The order decides who gets the drag: a slider inside a scroll view wins over the view. Sliders
  // and scrollbars count as dragging from the press on, so their release never clicks; a scroll
  // view waits for the threshold.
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
      // The first scroll covers the whole way since the press, so the content catches up with the
      // pointer: moves to 5 and then 13 units scroll by 13, not 8.
      delta = {p.x - state.downPosition.x, p.y - state.downPosition.y};
    }
    if (state.dragging) scroll->ScrollBy(delta);
  }
}

// A release over the pressed button (or inside it) clicks it, unless the press became a drag.
void PointerUp(Scene& scene, Vec2 p, PointerState& state) {
  GameObject* pressed = state.pressed;
  bool dragged = state.dragging;
  // Cleared before any early return or click handler, so no path leaves a press half finished.
  state.pressed = nullptr;
  state.dragTarget = nullptr;
  state.dragging = false;
  if (pressed == nullptr || dragged) return;
  GameObject* released = HitTest(scene, p);
  if (released == nullptr) return;
  // An interactable field takes the release even when it lands elsewhere, so a button around the
  // field is not clicked.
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
  // Deletions come before this frame's new text: "ab" with one backspace and a typed "c" becomes
  // "ac".
  for (int i = 0; i < input.backspaces; ++i) field->Backspace();
  if (!input.typedText.empty()) field->Type(input.typedText);
  // Must be set before Enter is handled, because EndEdit adds any text still being composed to the
  // field.
  field->composition = input.composition;
  if (input.enter) {
    state.focused = nullptr;
    field->EndEdit();
  }
}

}  // namespace

bool ClipsChildren(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->uiRole() == UiRole::kScrollRect && c->enabled) return true;
  return false;
}

// Innermost first: the deeper a layout's object, the earlier, so every object is laid out before
// the ones it sits in; at one depth, in creation order.
void LayoutPass(Scene& scene) {
  std::vector<std::pair<int, Component*>> active;
  // The depth is negated so that an ascending sort puts the deepest first: depth 3 becomes -3 and
  // precedes -1. Since the list is gathered before any layout runs, a component activated during
  // the pass waits for the next one.
  for (Component* c : scene.layoutComponents())
    if (c->isActiveAndEnabled()) active.emplace_back(-Depth(c->gameObject), c);
  std::stable_sort(active.begin(), active.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, c] : active) c->OnLayout();
}

GameObject* HitTest(Scene& scene, Vec2 p) {
  // The starting clip spans -1e9 to 1e9 both ways, so in practice only scroll views limit hits.
  return HitTree(scene.root(), WorldFrame{}, {-1e9f, -1e9f, 2e9f, 2e9f}, p);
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
      // Only the nearest enabled view scrolls; at its end the wheel is not passed to an outer one.
      // A view that scrolls both ways takes the wheel vertically.
      if (auto* scroll = InSelfOrAncestors<ScrollRect>(hit)) {
        const float step = input.wheel * scroll->wheelStep;
        scroll->ScrollBy(scroll->vertical ? Vec2{0, step} : Vec2{step, 0});
      }
    }
  }
  RouteTyping(input, state);
}
