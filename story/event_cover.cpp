// The event window's cover.
#include "story/event_cover.h"

#include "platform/ui.h"

// Keeps the cover image enabled while an effect or the black hold needs it; each change of state
// ends in Update.
void EventCover::Take() {
  ++takers_;
  Update();
}

void EventCover::Give() {
  // A surplus Give is ignored, so the next Take still counts from zero.
  if (takers_ > 0) --takers_;
  Update();
}

void EventCover::HoldBlack() {
  black_ = true;
  Update();
}

void EventCover::ReleaseBlack() {
  black_ = false;
  Update();
}

void EventCover::Paint(Color color, bool fromFade) {
  if (image_ == nullptr || (black_ && !fromFade)) return;
  image_->color = color;
}

void EventCover::Update() {
  if (image_ != nullptr) image_->enabled = shown();
}
