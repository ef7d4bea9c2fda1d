// The objects of the state subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "online/back_end_game_info_test.h"
#include "online/google_manager.h"
#include "platform/scene.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_player_status_data.h"

namespace {
template <class T>
void AddManager(Scene& scene, const char* name) {
  scene.Create(name, scene.Find("Managers"))->AddComponent<T>();
}
}  // namespace

// The save classes come before the live record and DataController, so the files they hold are
// loaded by the time anything reads them.
void BuildStateScene(Scene& scene) {
  AddManager<XmlPlayerStatusData>(scene, "XmlPlayerStatusData");
  AddManager<XmlPlayerScheduleData>(scene, "XmlPlayerScheduleData");
  AddManager<PlayerLiveData>(scene, "PlayerLiveData");
  AddManager<DataController>(scene, "DataController");
}

void LinkStateScene(Scene& scene) {
  auto* status = scene.FindComponent<XmlPlayerStatusData>();
  auto* live = scene.FindComponent<PlayerLiveData>();
  live->xmlPlayerStatData = status;

  auto* data = scene.FindComponent<DataController>();
  data->xmlPlayerStatData = status;
  data->liveData = live;
  data->googleM = scene.FindComponent<GoogleManager>();
  data->backEndGameInfoTest = scene.FindComponent<BackEndGameInfoTest>();
  data->scheM = scene.FindComponent<ScheduleManager>();
  data->scheDataC = scene.FindComponent<ScheduleDataController>();
}
