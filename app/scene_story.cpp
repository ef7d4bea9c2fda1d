// The objects of the story subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/main_manger.h"
#include "state/xml_event_dialouge_data.h"
#include "story/event_manager.h"

void BuildStoryScene(Scene& scene) {
  AddManager<EventManager>(scene, "EventManager");
  BuildPhoneScene(scene);
}

void LinkStoryScene(Scene& scene) {
  auto* events = scene.FindComponent<EventManager>();
  events->xmlEventDialougeData = scene.FindComponent<XmlEventDialougeData>();
  scene.FindComponent<ScheduleDoingManager>()->eventM = events;
  scene.FindComponent<ScheduleManager>()->eventM = events;
  scene.FindComponent<MainManger>()->eventM = events;
  LinkPhoneScene(scene);
}
