// AchievementBoard: the games service's achievement list over the game, one row per achievement
// with its name and state; its close button hides it.
#pragma once

#include <vector>

#include "platform/object.h"
#include "platform/services/games_service.h"

class AchievementBoard : public Component {
 public:
  // Link, set in the scene: the board window (online_views.h).
  GameObject* window = nullptr;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;
  // Shows the board with the given states (those the service does not list count as locked).
  void Show(const std::vector<AchievementState>& states);
  void Close();
};
