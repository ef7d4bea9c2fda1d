// Builds the scene: roots, subsystems in order, the fade image on top, then the links.
#include "app/scene.h"

#include <cstdio>
#include <cstdlib>

#include "app/scene_parts.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/button_manager.h"

namespace {

void BuildRoots(Scene& scene) {
  scene.Create("Managers");
  GameObject* canvas = scene.Create("Canvas");
  canvas->transform = RectTransform::Stretch();
}

// Above every window: the screen-fade image. Off until a fade runs; while on, it takes taps.
#ifndef NDEBUG
// A link a manager needs and the scene did not set would fail later, silently or far from its
// cause: a debug build names every one and stops at once.
void StopOnUnsetLinks(const Scene& scene) {
  const std::vector<std::string> unset = UnsetLinks(scene);
  for (const std::string& line : unset) {
    Log::Error(line);
    std::fprintf(stderr, "unset link: %s\n", line.c_str());
  }
  if (!unset.empty()) std::abort();
}
#endif

void BuildFadeImage(Scene& scene) {
  GameObject* fade = scene.Create("FadeImage", scene.Find("Canvas"));
  fade->transform = RectTransform::Stretch();
  Image* image = fade->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  image->enabled = false;
}

}  // namespace

void NameBackTargets(Scene& scene, std::span<const BackTargetEntry> entries) {
  auto* buttons = scene.FindComponent<ButtonManager>();
  for (const BackTargetEntry& e : entries) {
    GameObject* window = scene.Find(e.window);
    GameObject* button = e.button != nullptr ? scene.Find(e.button) : nullptr;
    if (window == nullptr || (e.button != nullptr && button == nullptr)) {
      Log::Errorf("back target of {} not found", e.window);
      continue;
    }
    buttons->SetBackTarget(window, button != nullptr ? button->GetComponent<Button>() : nullptr);
  }
}

void BuildScene(Scene& scene) {
  BuildRoots(scene);
  BuildStateScene(scene);
  BuildShellScene(scene);
  BuildScheduleScene(scene);
  BuildStoryScene(scene);
  BuildScheduleBoards(scene);
  BuildItemsScene(scene);
  BuildOnlineScene(scene);
  BuildShellOverlays(scene);
  BuildFadeImage(scene);

  LinkStateScene(scene);
  LinkShellScene(scene);
  LinkScheduleScene(scene);
  LinkStoryScene(scene);
  LinkItemsScene(scene);
  LinkOnlineScene(scene);
#ifndef NDEBUG
  StopOnUnsetLinks(scene);
#endif
}
