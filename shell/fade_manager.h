// Fades the whole screen to black and back, so that windows are switched while it is black.
//
// The fade triple every screen change uses, in one handler:
//   StartRoutine(fadeM->CoFadeIn());
//   StartRoutine(Work());           // Work's first step: co_await StartRoutine(fadeM->CoFadeIn());
//   StartRoutine(fadeM->CoFadeOut());
// All three fades to black end in the same frame; the swap then runs on a black screen and the
// fade back starts in that same frame.
#pragma once

#include "platform/object.h"
#include "platform/routine.h"

class Image;

class FadeManager : public Component {
 public:
  Image* fadeImage = nullptr;
  float fadeTime = 1;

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

 private:
  float Step() const;
  void SetAlpha(float alpha);
  bool HeldBlack() const;
};
