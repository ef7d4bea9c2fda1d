// One builder and one linker per subsystem. Builders create their managers under Managers and
// their windows under Canvas; linkers set every link field of their own subsystem's managers.
#pragma once

#include <span>

#include "platform/scene.h"

void BuildStateScene(Scene& scene);
void BuildShellScene(Scene& scene);
void BuildScheduleScene(Scene& scene);
// What stands over the play-out and the event window: the dialogue log board.
void BuildScheduleBoards(Scene& scene);
void BuildStoryScene(Scene& scene);
// The phone, a part of the story subsystem: built and linked by the story's builder and linker.
void BuildPhoneScene(Scene& scene);
void BuildItemsScene(Scene& scene);
void BuildOnlineScene(Scene& scene);
// What stands over every window but the fade: the notice of a save that failed.
void BuildShellOverlays(Scene& scene);

void LinkStateScene(Scene& scene);
void LinkShellScene(Scene& scene);
void LinkScheduleScene(Scene& scene);
void LinkStoryScene(Scene& scene);
void LinkPhoneScene(Scene& scene);
void LinkItemsScene(Scene& scene);
void LinkOnlineScene(Scene& scene);

// A window (or popup, or board) and the button the back key presses while it is the topmost
// thing shown, both as paths from the root; a null button: the back key does nothing there.
struct BackTargetEntry {
  const char* window;
  const char* button;
};
// Names each window's back target to the scene's ButtonManager.
void NameBackTargets(Scene& scene, std::span<const BackTargetEntry> entries);

// Creates a manager: a child of Managers, named `name`, with component T.
template <class T>
T* AddManager(Scene& scene, const char* name) {
  return scene.Create(name, scene.Find("Managers"))->AddComponent<T>();
}
