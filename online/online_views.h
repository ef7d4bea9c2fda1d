// The online windows, built under Canvas: the temporary-notice popup, the notices and events,
// the achievement board, and the stand-ins' video overlay and test-store confirmation.
#pragma once

#include <string>
#include <vector>

#include "online/achievement_table.h"
#include "platform/object.h"

class AdVideoOverlay;
class BackEndEvent;
class BackEndNotice;
class GameObject;
class Scene;
class TestStoreDialog;

// "TmpNoticePop": a hidden modal popup with the children "content" (a label) and "Button".
GameObject* BuildTempNoticeView(Scene& scene, GameObject* canvas);
// "NoticePop": a hidden modal popup with the children "title", "content", "postingDateText"
// (labels), "Button" (the link button with its label), "Image" (the notice's picture, hidden
// until it comes) and "CloseButton".
GameObject* BuildNoticeView(Scene& scene, GameObject* canvas, BackEndNotice& notice);
// "EventPop": a hidden modal popup with "PopUpImageObject" (its "Image" a button that opens the
// content page), "ContentObject" ("Image", "Title", "Content", "StartDate", "EndDate") and
// "CloseButton".
GameObject* BuildEventView(Scene& scene, GameObject* canvas, BackEndEvent& event);
// A blush list "List" placed by `rect` under `parent` that scrolls its rows: returns its
// "Content", where rows of a fixed height go, one under the other.
GameObject* ScrollingList(Scene& scene, GameObject* parent, RectTransform rect, float spacing);
// "AchievementBoard": a hidden window listing every achievement, one row each.
GameObject* BuildAchievementBoardView(Scene& scene, GameObject* canvas);

inline constexpr const char* kBoardContentPath = "Panel/List/Content";
inline constexpr const char* kBoardCloseButtonPath = "Panel/CloseButton";
// The board lists each achievement once (39 and 40 are one achievement).
std::vector<AchievementEntry> BoardEntries();
// The row of an achievement under the content: "Row_<id>", with the labels "Name" and "State".
std::string BoardRowName(const AchievementEntry& entry);

// "AdVideoOverlay": a hidden full-screen video with its "Countdown" and "SkipButton".
void BuildAdVideoOverlayView(Scene& scene, GameObject* canvas, AdVideoOverlay& overlay);
// "TestStoreDialog": a hidden question popup titled "테스트 결제" ("NoButton" cancels, "YesButton"
// buys).
void BuildTestStoreView(Scene& scene, GameObject* canvas, TestStoreDialog& dialog);
