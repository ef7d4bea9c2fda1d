// The set-up of a run: the managers that hold a run, in the order New game clears them and
// Continue restores them (DataController, ScheduleDataController, ScheduleManager,
// ScheduleDoingManager, EventManager, InventoryManager, ShopManager, MainManger, PhoneManager,
// StatusDisplayManager, ResumeManager, CashShopManager, EndingManager), each with what it does at
// New game, at Continue and at the next round after an ending. The scene lists every manager that
// holds part of a run here, once; the title, the ending and the tests set a run up through it.
//
// Continue restores each manager's section of the commit record while liveData->Restoring(),
// that is before the session's first commit: the steps run within one frame, in this order.
#pragma once

#include <functional>
#include <vector>

#include "platform/object.h"

class RunSetUp : public Component {
 public:
  struct Step {
    std::function<void()> newGame;       // New game: its part of the run starts afresh
    std::function<void()> continueGame;  // Continue: its part of the run as it was left
    std::function<void()> nextRound;     // after an ending; empty when it has nothing to do then
  };
  // Set in the scene, in the order of the set-up.
  std::vector<Step> steps;

  void NewGame();
  void ContinueGame();
  void NextRound();
};
