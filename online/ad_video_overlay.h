// AdVideoOverlay: how the local ad networks play a video in the game: a full-screen overlay that
// counts a few seconds down and reports Finished, or Skipped when its skip button is pressed
// first. It sits on Managers, so its countdown lives while the overlay shows.
#pragma once

#include <functional>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/ad_networks.h"

class Button;
class Text;

class AdVideoOverlay : public Component {
 public:
  static constexpr int kSeconds = 5;

  // Set by its view.
  GameObject* overlay = nullptr;
  Text* countdownText = nullptr;
  Button* skipButton = nullptr;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;

  // Plays one video; `onDone` runs once, when it ends.
  void Play(std::function<void(ShowResult)> onDone);
  void Skip();

 private:
  Routine Countdown();
  void End(ShowResult result);

  std::function<void(ShowResult)> onDone_;
  RoutineHandle countdown_;
};
