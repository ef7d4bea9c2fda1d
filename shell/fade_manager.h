// Fades the whole screen to black and back, so that windows are switched while it is black.
//
// Every screen change goes through SwapOnBlack, the fade triple: a fade to black, a work routine
// whose first step waits for a fade to black of its own before it swaps, and a fade back that
// also waits for one first. All three fades to black end in the same frame; the swap then runs on
// a black screen and the fade back starts in that same frame.
#pragma once

#include <functional>

#include "platform/object.h"
#include "platform/routine.h"

class Image;

class FadeManager : public Component {
 public:
  Image* fadeImage = nullptr;
  float fadeTime = 1;
  void DeclareLinks(LinkList& links) const override;

  // Clear to black; ends with the screen black and the image still on. On a screen already held
  // black it ends at once, so a change started there swaps without a flash.
  Routine CoFadeIn();
  // Waits for a fade to black of its own, then black to clear, and switches the image off.
  Routine CoFadeOut();
  // The same, also showing `_image`: shown before the fade to black, and (for the fade back)
  // once the screen is black, hidden again when it is clear.
  Routine CoFadeIn_Image(GameObject* _image);
  Routine CoFadeOut_Image(GameObject* _image);

  // Whether the fade image is on (a fade runs or the screen is held black).
  bool IsShowing() const;

  // The fade triple, its three routines started by `owner` (they belong to it): `swap` runs once
  // the screen is black. `busy` is true from this call until the swap has run; while it is, a
  // second call does nothing and returns false, so a change is never started twice.
  bool SwapOnBlack(Component& owner, bool& busy, std::function<void()> swap);

 private:
  float Step() const;
  void SetAlpha(float alpha);
  bool HeldBlack() const;
};
