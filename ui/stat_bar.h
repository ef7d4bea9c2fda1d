// A bar showing a fraction of full: a track and a fill as wide as the value (0 to 1) from the
// left. The status windows and the stat-change popup draw one value over another with two of
// them: the lower value's bar on top of the higher one's, whose fill tells gain from loss.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/object.h"

class Image;
class Scene;

class StatBar : public Component {
 public:
  Image* fill = nullptr;  // set by the builder; a caller may give it a picture
  void DeclareLinks(LinkList& links) const override;

  // Clamped to 0..1: a value of a full bar or more fills it.
  void SetValue(float fraction);
  float value() const { return value_; }

 private:
  float value_ = 0;
};

// A bar named `name` in `rect` of `parent`: a rounded track of `track` (transparent: none) and
// its fill "Fill" of `fillColor`, empty.
StatBar* BuildStatBar(Scene& scene, GameObject* parent, std::string_view name, RectTransform rect,
                      Color track, Color fillColor);
