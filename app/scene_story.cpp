// The objects of the story subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "items/inventory_manager.h"
#include "online/google_manager.h"
#include "platform/scene.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/room_view.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_event_dialouge_data.h"
#include "story/event_manager.h"
#include "story/story_views.h"
#include "ui/character_portrait.h"

// The event window lies over the play-out it takes the screen from; the log board, built after
// it, over both.
void BuildStoryScene(Scene& scene) {
  auto* events = AddManager<EventManager>(scene, "EventManager");
  BuildDateView(scene, scene.Find("Canvas"), *events);
  BuildEventView(scene, scene.Find("Canvas"), *events, *scene.FindComponent<LogTest>());
  BuildPhoneScene(scene);
}

namespace {

// Over the event window the back key does nothing, except that it ends an album replay and
// answers the hint's popups; over the date window it starts the date, its only way out.
constexpr BackTargetEntry kStoryBackTargets[] = {
    {"Canvas/DateWindow", "Canvas/DateWindow/StartButton"},
    {"Canvas/DateWindow/GiftResponseWindow",
     "Canvas/DateWindow/GiftResponseWindow/NextDialougeButton"},
    {"Canvas/EventWindow", "Canvas/EventWindow/EndReplayButton"},
    {"Canvas/EventWindow/HintUseChoicePopup",
     "Canvas/EventWindow/HintUseChoicePopup/Panel/NoButton"},
    {"Canvas/EventWindow/HintBuyChoicePopup",
     "Canvas/EventWindow/HintBuyChoicePopup/Panel/NoButton"},
    {"Canvas/EventWindow/HintNoticePopup", "Canvas/EventWindow/HintNoticePopup/Panel/CloseButton"},
};

}  // namespace

void LinkStoryScene(Scene& scene) {
  auto* events = scene.FindComponent<EventManager>();
  auto* mainM = scene.FindComponent<MainManger>();
  auto* playOut = scene.FindComponent<ScheduleDoingManager>();
  events->xmlEventDialougeData = scene.FindComponent<XmlEventDialougeData>();
  events->dataC = scene.FindComponent<DataController>();
  events->albumM = scene.FindComponent<AlbumManager>();
  events->scheDoingM = playOut;
  events->mainM = mainM;
  events->fadeM = scene.FindComponent<FadeManager>();
  events->soundM = scene.FindComponent<SoundManager>();
  events->logBoard = scene.FindComponent<LogTest>();
  events->liveData = scene.FindComponent<PlayerLiveData>();
  events->inventoryM = scene.FindComponent<InventoryManager>();
  events->googleM = scene.FindComponent<GoogleManager>();
  events->dateCharacter->sprites = &mainM->figureSprites;
  events->giftResponseCharacter->sprites = &mainM->figureSprites;
  events->leftCharacter->sprites = &mainM->figureSprites;
  events->rightCharacter->sprites = &mainM->figureSprites;
  // The room behind events is drawn from the items in use like the main screen's.
  mainM->eventRoom = BuildRoomView(scene, events->myRoomImage, "Room");
  playOut->eventM = events;
  playOut->eventWindow = events->eventWindow;
  scene.FindComponent<ScheduleManager>()->eventM = events;
  mainM->eventM = events;
  NameBackTargets(scene, kStoryBackTargets);
  LinkPhoneScene(scene);
}
