// TimeLeap: the time-leap window of the planner. The player chooses to leap back one to four
// weeks (never more than the weeks finished), sees the week she returns to, and confirms: one
// time-leap item a week, checked first and spent only once the rollback has succeeded. A flower
// pendulum swings while the window shows.
#pragma once

#include <array>

#include "platform/object.h"
#include "schedule/activity_codes.h"

class Button;
class DataController;
class GoogleManager;
class ScheduleDataController;
class ScheduleManager;
class Text;

class TimeLeap : public Component {
 public:
  // The pendulum: its angle in degrees (0 hanging straight down) and the way it swings.
  struct Swing {
    float angle = 0;
    bool positive = true;
  };
  // One frame of the swing: fast through the middle, slowing towards ±39 degrees, where it
  // turns. A long frame (the game coming back from the background) is taken as 0.1 s and the
  // angle kept within the turns, so the swing never runs away.
  static Swing SpinPendulum(Swing swing, float dt);
  static constexpr float rotateValue = 40;

  // Links, set in the scene.
  GoogleManager* googleM = nullptr;
  DataController* dataC = nullptr;
  ScheduleDataController* scheDataC = nullptr;
  ScheduleManager* scheM = nullptr;

  // The window, set by the view: its close button, the popup for too few items, the pendulum
  // (the bob and the dots of its rod), the count's buttons and text (the confirm button's second
  // text is the items held) and the 14 preview slots (each an image and a text).
  GameObject* timeleapPopup = nullptr;
  Button* backButton_Timeleap = nullptr;
  GameObject* timeleapLackPopup = nullptr;
  GameObject* timeleapPendulum = nullptr;
  std::array<GameObject*, 6> pendulumRod{};
  Button* b_Increase = nullptr;
  Button* b_Decrease = nullptr;
  Button* b_Confirm = nullptr;
  Text* t_Count = nullptr;
  Text* previewWeek = nullptr;  // the week returned to
  std::array<GameObject*, schedule::kSlotCount> workTimeImage{};
  void DeclareLinks(LinkList& links) const override;

  int leapCount = 0;
  Swing swing;

  void Update() override;

  // Opens or refreshes the window (the planner's time-leap button).
  void InitDisplayCount();
  void CloseTimeleapWindow();
  void IncreaseCount();
  void DecreaseCount();
  // The confirm button: a leap of `n` weeks.
  void UseTimeLeap(int n);
  // The longest leap now: min(4, finished weeks); 0 when there is nothing to leap over.
  int MaxLeap() const;

 private:
  void ShowCount();
  void InitScheduleBoard(int n);
  void PlacePendulum();
  void ShowLack(const std::string& text);
};
