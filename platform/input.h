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
