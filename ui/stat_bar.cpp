// The fraction bar.
#include "ui/stat_bar.h"

#include <algorithm>

#include "platform/links.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/view_kit.h"

namespace {
// Shows a fraction by moving the right anchor of a fill inside its box, so the width follows the
// box; the builder attaches the fill before it sets zero, because a value set without a fill is
// only stored.
constexpr float kBarRadius = 6;
}  // namespace

void StatBar::SetValue(float fraction) {
  value_ = std::clamp(fraction, 0.0f, 1.0f);
  if (fill == nullptr) return;
  // The fill has no size of its own, so the anchor alone sets its width: 0.25 in a box 200 wide
  // draws 50.
  fill->rectTransform().anchorMax.x = value_;
  fill->enabled = value_ > 0;
}

StatBar* BuildStatBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                      Color track, Color fillColor) {
  GameObject* box = ViewKit::Node(scene, parent, name, rect);
  if (track.a > 0) {
    Image* back = box->AddComponent<Image>();
    back->color = track;
    back->cornerRadius = kBarRadius;
    back->raycastTarget = false;
  }
  StatBar* bar = box->AddComponent<StatBar>();
  bar->fill = ViewKit::Panel(scene, box, "Fill", ViewKit::Area(0, 0, 0, 1), fillColor, kBarRadius);
  bar->fill->raycastTarget = false;
  bar->SetValue(0);
  return bar;
}

void StatBar::DeclareLinks(LinkList& links) const { links.Required({{"fill", fill}}); }
