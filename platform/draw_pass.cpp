// The drawing pass: the scene's tree turned into the frame's draw list, from the last object that
// hides all before it, and painted by the renderer (or not, when it shows that frame already).
#include <algorithm>

#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"

namespace {

constexpr Color kBackground = Color::Rgb(0x2b1d27);
// A button that cannot be pressed is drawn at this share of its alpha, with all inside it.
constexpr float kDisabledAlpha = 0.5f;

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The alpha an object and its children are drawn at, from its parent's.
float OwnAlpha(const GameObject& object, float alpha) {
  for (const auto& c : object.components()) {
    if (c->uiRole() != UiRole::kButton || !c->enabled) continue;
    if (!static_cast<const Button&>(*c).interactable) alpha *= kDisabledAlpha;
  }
  return alpha;
}

bool CoversCanvas(RectF r) {
  return r.x <= 0 && r.y <= 0 && r.x + r.w >= kCanvasWidth && r.y + r.h >= kCanvasHeight;
}

// Whether the object's own picture hides everything drawn before it (see BuildDrawList).
bool HidesAllBehind(const GameObject& object, const WorldFrame& frame, float alpha,
                    Renderer& renderer) {
  if (!CoversCanvas(frame.rect())) return false;
  for (const auto& c : object.components()) {
    if (c->uiRole() != UiRole::kImage || !c->enabled) continue;
    const auto& image = static_cast<const Image&>(*c);
    if (image.color.a * alpha < 1 || image.cornerRadius > 0) continue;
    if (image.sprite.empty() || (!image.preserveAspect && renderer.SpriteIsOpaque(image.sprite)))
      return true;
  }
  return false;
}

// The last object in drawing order that hides all before it, searched from the end (the last
// child's subtree first, then the child itself); null when none does.
const GameObject* LastCover(const GameObject& object, const WorldFrame& frame, float alpha,
                            Renderer& renderer) {
  if (!object.activeSelf() || object.destroyed()) return nullptr;
  alpha = OwnAlpha(object, alpha);
  if (!ClipsChildren(object)) {
    for (size_t i = object.childCount(); i-- > 0;) {
      const GameObject* child = object.GetChild(i);
      if (const GameObject* cover =
              LastCover(*child, ChildFrame(frame, child->transform), alpha, renderer))
        return cover;
    }
  }
  return HidesAllBehind(object, frame, alpha, renderer) ? &object : nullptr;
}

bool IsAncestorOf(const GameObject& object, const GameObject* descendant) {
  for (const GameObject* o = descendant; o != nullptr; o = o->parent())
    if (o == &object) return true;
  return false;
}

// Builds the commands of a subtree in drawing order.
class ListBuilder {
 public:
  ListBuilder(std::vector<DrawCommand>& out, const GameObject* start) : out_(out), start_(start) {}

  void Add(const GameObject& object, const WorldFrame& frame, float alpha) {
    if (!object.activeSelf() || object.destroyed()) return;
    // Until the start is reached only its ancestors are walked, to reach it: their own pictures
    // and every subtree before it are hidden.
    const bool reached = start_ == nullptr || &object == start_;
    if (!reached && !IsAncestorOf(object, start_)) return;
    if (&object == start_) start_ = nullptr;
    alpha = OwnAlpha(object, alpha);
    const RectF rect = frame.rect();
    if (reached) AddOwn(object, rect, alpha);
    const bool clips = ClipsChildren(object);
    if (clips) Push({.kind = DrawCommand::Kind::kPushClip, .rect = rect});
    for (size_t i = 0; i < object.childCount(); ++i) {
      const GameObject* child = object.GetChild(i);
      Add(*child, ChildFrame(frame, child->transform), alpha);
    }
    if (clips) Push({.kind = DrawCommand::Kind::kPopClip});
  }

 private:
  void Push(DrawCommand command) { out_.push_back(std::move(command)); }
  void AddOwn(const GameObject& object, RectF rect, float alpha);
  void AddField(RectF rect, const InputField& f, float alpha);
  void AddSlider(RectF rect, const Slider& s, float alpha);
  void AddScrollbar(RectF rect, const Scrollbar& s, float alpha);
  void Fill(RectF rect, Color color, float radius) {
    Push({.kind = DrawCommand::Kind::kFill, .rect = rect, .color = color, .cornerRadius = radius});
  }

  std::vector<DrawCommand>& out_;
  const GameObject* start_;  // not reached yet; null once it is (or when there is none)
};

void ListBuilder::AddOwn(const GameObject& object, RectF rect, float alpha) {
  for (const auto& c : object.components()) {
    if (!c->enabled) continue;
    switch (c->uiRole()) {
      case UiRole::kImage: {
        const auto& image = static_cast<const Image&>(*c);
        if (image.sprite.empty()) {
          Fill(rect, Faded(image.color, alpha), image.cornerRadius);
          break;
        }
        Push({.kind = DrawCommand::Kind::kSprite,
              .rect = rect,
              .color = Faded(image.color, alpha),
              .cornerRadius = image.cornerRadius,
              .preserveAspect = image.preserveAspect,
              .content = image.sprite});
        break;
      }
      case UiRole::kText: {
        const auto& text = static_cast<const Text&>(*c);
        if (text.text.empty()) break;
        TextStyle style = text.style();
        style.color = Faded(style.color, alpha);
        Push(
            {.kind = DrawCommand::Kind::kText, .rect = rect, .content = text.text, .style = style});
        break;
      }
      case UiRole::kInputField:
        AddField(rect, static_cast<const InputField&>(*c), alpha);
        break;
      case UiRole::kSlider:
        AddSlider(rect, static_cast<const Slider&>(*c), alpha);
        break;
      case UiRole::kScrollbar:
        AddScrollbar(rect, static_cast<const Scrollbar&>(*c), alpha);
        break;
      default:
        break;
    }
  }
}

void ListBuilder::AddSlider(RectF rect, const Slider& s, float alpha) {
  float range = s.maxValue - s.minValue;
  float f = range != 0 ? (s.value() - s.minValue) / range : 0;
  RectF track{rect.x, rect.y + rect.h / 2 - 6, rect.w, 12};
  Fill(track, Faded(s.trackColor, alpha), 6);
  Fill({track.x, track.y, track.w * f, track.h}, Faded(s.fillColor, alpha), 6);
  float knob = std::min(rect.h, 44.0f);
  RectF handle{rect.x + rect.w * f - knob / 2, rect.y + rect.h / 2 - knob / 2, knob, knob};
  Fill(handle, Faded(s.fillColor, alpha), knob / 2);
  Fill({handle.x + 4, handle.y + 4, knob - 8, knob - 8}, Faded(s.handleColor, alpha), knob / 2 - 4);
}

void ListBuilder::AddScrollbar(RectF rect, const Scrollbar& s, float alpha) {
  Fill(rect, Faded(s.trackColor, alpha), rect.w / 2);
  float h = std::max(rect.h * std::clamp(s.size, 0.0f, 1.0f), rect.w);
  float y = rect.y + (rect.h - h) * (1 - s.value());
  Fill({rect.x, y, rect.w, h}, Faded(s.handleColor, alpha), rect.w / 2);
}

void ListBuilder::AddField(RectF rect, const InputField& f, float alpha) {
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
    Push({.kind = DrawCommand::Kind::kText,
          .rect = inner,
          .content = f.placeholder,
          .style = style});
    return;
  }
  style.color = Faded(f.textColor, alpha);
  if (f.isFocused()) shown += "|";
  Push({.kind = DrawCommand::Kind::kText, .rect = inner, .content = shown, .style = style});
}

// A panel or picture that paints every pixel of its rectangle over whatever lies there.
bool PaintsOver(const DrawCommand& c, Renderer& renderer) {
  if (c.color.a < 1 || c.cornerRadius > 0) return false;
  if (c.kind == DrawCommand::Kind::kFill) return true;
  return c.kind == DrawCommand::Kind::kSprite && !c.preserveAspect &&
         renderer.SpriteIsOpaque(c.content);
}

// Drops the panels and pictures that a later one painting over its whole rectangle hides (texts
// stay: they may run outside their boxes).
void DropHidden(std::vector<DrawCommand>& commands, Renderer& renderer) {
  const RectF canvas{0, 0, kCanvasWidth, kCanvasHeight};
  std::vector<RectF> clipOf(commands.size());
  std::vector<RectF> clips{canvas};
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (c.kind == DrawCommand::Kind::kPushClip) clips.push_back(clips.back().Intersection(c.rect));
    if (c.kind == DrawCommand::Kind::kPopClip && clips.size() > 1) clips.pop_back();
    clipOf[i] = clips.back();
  }
  std::vector<RectF> paintedOver;
  std::vector<bool> hidden(commands.size());
  for (size_t i = commands.size(); i-- > 0;) {
    const DrawCommand& c = commands[i];
    if (c.kind != DrawCommand::Kind::kFill && c.kind != DrawCommand::Kind::kSprite) continue;
    const RectF shown = c.rect.Intersection(clipOf[i]);
    hidden[i] = std::any_of(paintedOver.begin(), paintedOver.end(),
                            [&](RectF over) { return over.Contains(shown); });
    if (!hidden[i] && PaintsOver(c, renderer)) paintedOver.push_back(shown);
  }
  size_t kept = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    if (hidden[i]) continue;
    if (kept != i) commands[kept] = std::move(commands[i]);
    ++kept;
  }
  commands.resize(kept);
}

}  // namespace

DrawList BuildDrawList(Scene& scene, Renderer& renderer) {
  DrawList list{kBackground, {}};
  const GameObject* start = LastCover(*scene.root(), WorldFrame{}, 1.0f, renderer);
  ListBuilder(list.commands, start).Add(*scene.root(), WorldFrame{}, 1.0f);
  DropHidden(list.commands, renderer);
  return list;
}

void RenderScene(Scene& scene, Renderer& renderer) {
  LayoutPass(scene);
  renderer.Draw(BuildDrawList(scene, renderer));
}

bool RenderSceneIfChanged(Scene& scene, Renderer& renderer) {
  LayoutPass(scene);
  DrawList frame = BuildDrawList(scene, renderer);
  if (renderer.Shows(frame)) return false;
  renderer.Draw(std::move(frame));
  return true;
}
