// TutorialMagager: the tips of the first main screen and the first planner, one step per tap.
#pragma once

#include "platform/object.h"

class Button;
class Text;

class TutorialMagager : public Component {
 public:
  GameObject* mainTutoralObject = nullptr;
  GameObject* scheTutoralObject = nullptr;
  GameObject* startTutorialPanel = nullptr;
  GameObject* mainTutroialPanel = nullptr;
  GameObject* resumeObj = nullptr;
  GameObject* scheduleObj = nullptr;
  GameObject* scheTutroialPanel = nullptr;
  GameObject* inputObj = nullptr;
  GameObject* dayObj = nullptr;
  GameObject* scheStartObj = nullptr;
  Button* mainClickImage = nullptr;
  Button* scheClickImage = nullptr;
  Text* resumtTutorial = nullptr;
  Text* scheduleTutorial = nullptr;
  Text* dayTutroial = nullptr;
  Text* startTutroial = nullptr;
  Text* inputTutroial = nullptr;
  int mainTutoCount = 0;
  int scheTutoCount = 0;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;
  // The start of a run: the start panel shows and both step counters go back to 0.
  void StartTutorial();
  void SetMainTutorail();
  // The planner's first opening in a run that began with StartTutorial shows the planner's tips,
  // the first of them at once; each tap then shows the next, and the tap after the last one
  // closes them.
  void OpenScheduleTutorial();
  void SetScheduleTutorial();

 private:
  bool scheduleTipsPending_ = false;
};
