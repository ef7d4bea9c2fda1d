// The event window's cover: one full-screen image over the window that takes every tap while a
// stage effect runs, clear during the slides and the shake, white for the illustration flash,
// black for the narration fades. Effects overlap, so it counts who holds it: it shows while any
// effect runs or a fade to black holds the screen, and a late effect that ends never uncovers
// what a newer one still needs. While the black holds, the fades alone colour it.
#pragma once

#include "platform/geometry.h"

class Image;

class EventCover {
 public:
  explicit EventCover(Image* image = nullptr) : image_(image) {}

  // A slide, the shake or the flash starts or ends.
  void Take();
  void Give();
  // A fade to black keeps the screen black from its start until a fade back ends.
  void HoldBlack();
  void ReleaseBlack();
  bool black() const { return black_; }
  bool shown() const { return black_ || takers_ > 0; }

  // The colour an effect gives the cover; a fade's is always taken, another's only while no
  // black is held.
  void Paint(Color color, bool fromFade);

 private:
  void Update();
  Image* image_;
  int takers_ = 0;
  bool black_ = false;
};
