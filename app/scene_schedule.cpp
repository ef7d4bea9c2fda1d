// The objects of the schedule subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "online/google_manager.h"
#include "online/video_ads_manager.h"
#include "platform/scene.h"
#include "schedule/log_test.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "schedule/schedule_views.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/shell_views.h"
#include "shell/sound_manager.h"
#include "shell/tutorial_magager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"
#include "ui/character_portrait.h"

// The plan store comes first: the planner's first frame reads the menu through it.
void BuildScheduleScene(Scene& scene) {
  AddManager<ScheduleDataController>(scene, "ScheduleDataController");
  auto* planner = AddManager<ScheduleManager>(scene, "ScheduleManager");
  auto* playOut = AddManager<ScheduleDoingManager>(scene, "ScheduleDoingManager");
  auto* log = AddManager<LogTest>(scene, "LogTest");
  GameObject* canvas = scene.Find("Canvas");
  BuildScheduleInputView(scene, canvas, *planner);
  BuildScheduleTutorialView(scene, planner->scheduleInputWindow,
                            *scene.FindComponent<TutorialMagager>());
  BuildScheduleDoingView(scene, canvas, *playOut, *log);
  // Set here, not in the linker: the main screen's linker (which runs first) reads it.
  planner->scheduleDoingWindow = playOut->scheduleDoingPanel;
}

void BuildScheduleBoards(Scene& scene) {
  BuildLogBoardView(scene, scene.Find("Canvas"), *scene.FindComponent<LogTest>());
}

namespace {

// The planner, its popups, the play-out and its log board: what the back key presses over each.
constexpr BackTargetEntry kScheduleBackTargets[] = {
    {"Canvas/ScheduleInputWindow", "Canvas/ScheduleInputWindow/BackButton"},
    {"Canvas/ScheduleInputWindow/NoticePopup",
     "Canvas/ScheduleInputWindow/NoticePopup/Panel/CloseButton"},
    {"Canvas/ScheduleInputWindow/StartWarningPopup",
     "Canvas/ScheduleInputWindow/StartWarningPopup/Panel/CloseButton"},
    {"Canvas/ScheduleInputWindow/StartNoticePopup",
     "Canvas/ScheduleInputWindow/StartNoticePopup/Panel/NoButton"},
    {"Canvas/ScheduleInputWindow/OverCostPopup", nullptr},  // both answers start the part
    {"Canvas/ScheduleInputWindow/DeleteStorePopup",
     "Canvas/ScheduleInputWindow/DeleteStorePopup/Panel/NoButton"},
    {"Canvas/ScheduleInputWindow/ScheduleInputInformationPopup",
     "Canvas/ScheduleInputWindow/ScheduleInputInformationPopup/Panel/CloseButton"},
    {"Canvas/ScheduleInputWindow/ScheduleTutorial", "Canvas/ScheduleInputWindow/ScheduleTutorial"},
    {"Canvas/ScheduleDoingWindow", nullptr},  // a part plays to its end
    {"Canvas/LogPanel", "Canvas/LogPanel/Panel/CloseButton"},
};

}  // namespace

void LinkScheduleScene(Scene& scene) {
  auto* data = scene.FindComponent<DataController>();
  auto* live = scene.FindComponent<PlayerLiveData>();
  auto* store = scene.FindComponent<ScheduleDataController>();
  auto* planner = scene.FindComponent<ScheduleManager>();
  auto* playOut = scene.FindComponent<ScheduleDoingManager>();
  auto* log = scene.FindComponent<LogTest>();
  auto* fadeM = scene.FindComponent<FadeManager>();
  auto* soundM = scene.FindComponent<SoundManager>();
  auto* mainM = scene.FindComponent<MainManger>();

  store->dataC = data;
  store->xmlScheData = scene.FindComponent<XmlScheduleData>();
  store->xmlScheStoreData = scene.FindComponent<XmlScheduleStoreData>();
  store->xmlPlayScheData = scene.FindComponent<XmlPlayerScheduleData>();
  store->liveData = live;

  planner->fadeM = fadeM;
  planner->soundM = soundM;
  planner->scheDataC = store;
  planner->dataC = data;
  planner->buttonM = scene.FindComponent<ButtonManager>();
  planner->mainM = mainM;
  planner->scheDoingM = playOut;
  planner->videoAdM = scene.FindComponent<VideoAdsManager>();
  planner->liveData = live;

  playOut->googleM = scene.FindComponent<GoogleManager>();
  playOut->fadeM = fadeM;
  playOut->soundM = soundM;
  playOut->mainM = mainM;
  playOut->scheDataC = store;
  playOut->dataC = data;
  playOut->scheM = planner;
  playOut->liveData = live;
  playOut->logBoard = log;
  playOut->backMainButton = mainM->mainWindow;
  playOut->speakerLeftImage->sprites = &mainM->figureSprites;
  playOut->speakerRightImage->sprites = &mainM->figureSprites;

  log->dataC = data;
  log->liveData = live;
  NameBackTargets(scene, kScheduleBackTargets);
}
