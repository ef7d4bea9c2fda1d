// Input gathered for one frame: taps and drags in canvas units, the back key, typed text.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
  PointerPhase phase;
  Vec2 position;  // canvas units
};

class GameObject;

// What the pointer is doing across frames: the object pressed and whether it became a drag.
struct PointerState {
  GameObject* pressed = nullptr;     // the hit object at the last Down
  GameObject* dragTarget = nullptr;  // slider or scroll view being dragged
  Vec2 downPosition;
  Vec2 lastPosition;
  bool dragging = false;
  GameObject* focused = nullptr;  // the input field being edited
};

struct InputQueue {
  std::vector<PointerEvent> pointer;  // in order; a tap is Down then Up at the same place
  float wheel = 0;                    // scroll wheel, positive = up
  Vec2 wheelPosition;
  bool backKeyDown = false;  // Escape or the Android back key went down this frame
  std::string typedText;     // committed UTF-8 text
  std::string composition;   // text being composed by the input method (Korean syllables)
  int backspaces = 0;
  bool enter = false;

  void Tap(Vec2 p) {
    pointer.push_back({PointerPhase::Down, p});
    pointer.push_back({PointerPhase::Up, p});
  }
  void Clear() { *this = InputQueue{}; }
};
