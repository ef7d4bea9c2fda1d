// What one frame draws, as a list the renderer paints in order: the UI pass builds it from the
// scene, so two frames that would look alike can be told apart without painting either.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/text_engine.h"

// One thing drawn, in canvas units.
struct DrawCommand {
  enum class Kind : uint8_t { kFill, kSprite, kText, kPushClip, kPopClip };
  Kind kind = Kind::kFill;
  RectF rect;
  Color color;  // the panel's colour, the sprite's tint; texts take theirs from the style
  float cornerRadius = 0;
  bool preserveAspect = false;
  std::string content;  // the sprite's name or the text
  TextStyle style;      // texts only
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
  Color background;  // behind everything, where no opaque panel covers the canvas
  std::vector<DrawCommand> commands;
  friend bool operator==(const DrawList&, const DrawList&) = default;
};
