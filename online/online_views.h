// The online windows: the temporary-notice popup and the achievement board, built under Canvas.
#pragma once

#include <string>
#include <vector>

#include "online/achievement_table.h"

class GameObject;
class Scene;

// "TmpNoticePop": a hidden modal popup with the children "content" (a label) and "Button".
GameObject* BuildTempNoticeView(Scene& scene, GameObject* canvas);
// "AchievementBoard": a hidden window listing every achievement, one row each.
GameObject* BuildAchievementBoardView(Scene& scene, GameObject* canvas);

inline constexpr const char* kBoardContentPath = "Panel/List/Content";
inline constexpr const char* kBoardCloseButtonPath = "Panel/CloseButton";
// The board lists each achievement once (39 and 40 are one achievement).
std::vector<AchievementEntry> BoardEntries();
// The row of an achievement under the content: "Row_<id>", with the labels "Name" and "State".
std::string BoardRowName(const AchievementEntry& entry);
