// The objects of the schedule subsystem in the scene, and their links.
#include "app/scene_parts.h"
#include "online/admob_ad_manager.h"
#include "online/google_manager.h"
#include "online/video_ads_manager.h"
#include "platform/scene.h"
#include "schedule/change_staus_display.h"
#include "schedule/log_test.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "schedule/schedule_views.h"
#include "schedule/status_display_manager.h"
#include "schedule/time_leap.h"
#include "shell/button_manager.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/shell_views.h"
#include "shell/sound_manager.h"
#include "shell/tutorial_magager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_album_data.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"
#include "ui/character_portrait.h"

// The plan store comes first: the planner's first frame reads the menu through it.
void BuildScheduleScene(Scene& scene) {
  // The managers are made before any view because the view builders below take them by reference.
  // Later code reaches them by type through FindComponent, not through these local pointers, so
  // each manager type should stand in the scene once.
  AddManager<ScheduleDataController>(scene, "ScheduleDataController");
  auto* planner = AddManager<ScheduleManager>(scene, "ScheduleManager");
  auto* playOut = AddManager<ScheduleDoingManager>(scene, "ScheduleDoingManager");
  auto* log = AddManager<LogTest>(scene, "LogTest");
  auto* statPopup = AddManager<ChangeStausDisplay>(scene, "ChangeStausDisplay");
  auto* status = AddManager<StatusDisplayManager>(scene, "StatusDisplayManager");
  auto* timeLeap = AddManager<TimeLeap>(scene, "TimeLeap");
  auto* resume = AddManager<ResumeManager>(scene, "ResumeManager");
  GameObject* canvas = scene.Find("Canvas");
  BuildScheduleInputView(scene, canvas, *planner);
  // Reads planner->scheduleInputWindow, so the planner's view has to be built on the line before.
  // The tutorial manager is created by BuildShellScene and dereferenced here, which means the
  // shell's builder must run ahead of this one.
  BuildScheduleTutorialView(scene, planner->scheduleInputWindow,
                            *scene.FindComponent<TutorialMagager>());
  // Takes the log manager along with the play-out, although the log board itself waits for
  // BuildScheduleBoards. The two calls after it are handed playOut->scheduleDoingPanel, so moving
  // either above this line would pass them a panel that is not there yet.
  BuildScheduleDoingView(scene, canvas, *playOut, *log);
  BuildSkipTimerView(scene, playOut->scheduleDoingPanel, *playOut);
  BuildChangeStausDisplayView(scene, playOut->scheduleDoingPanel, *statPopup);
  BuildStatusDisplayView(scene, canvas, *status);
  BuildTimeLeapView(scene, canvas, *timeLeap);
  BuildResumeView(scene, canvas, *resume);
  // Set here, not in the linker: the main screen's linker (which runs first) reads it.
  planner->scheduleDoingWindow = playOut->scheduleDoingPanel;
}

void BuildScheduleBoards(Scene& scene) {
  // The LogTest manager comes from BuildScheduleScene and is only looked up here. Building the
  // board in a separate, later step lets it lie over windows that other subsystems add to Canvas
  // in between.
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
    {"Canvas/ScheduleDoingWindow/BuySkipPopup",
     "Canvas/ScheduleDoingWindow/BuySkipPopup/Panel/CloseButton"},
    {"Canvas/ScheduleDoingWindow/BuySkipNoticePopup",
     "Canvas/ScheduleDoingWindow/BuySkipNoticePopup/Panel/CloseButton"},
    {"Canvas/LogPanel", "Canvas/LogPanel/Panel/CloseButton"},
    {"Canvas/StatusWindow", "Canvas/StatusWindow/Panel/CloseButton"},
    {"Canvas/CalculateWindow", "Canvas/CalculateWindow/Panel/CloseButton"},
    {"Canvas/TimeLeapWindow", "Canvas/TimeLeapWindow/BackButton"},
    {"Canvas/TimeLeapWindow/TimeLeapLackPopup",
     "Canvas/TimeLeapWindow/TimeLeapLackPopup/Panel/CloseButton"},
    {"Canvas/ResumeWindow", "Canvas/ResumeWindow/BackButton"},
    {"Canvas/ResumePopups/SubmitWarningPopup",
     "Canvas/ResumePopups/SubmitWarningPopup/Panel/CloseButton"},
    {"Canvas/ResumePopups/SubmitResumePopup",
     "Canvas/ResumePopups/SubmitResumePopup/Panel/NoButton"},
    // Once the résumé is sent, the back key goes on with the popups that tell the outcome.
    {"Canvas/ResumePopups/SubmitConfirmPopup",
     "Canvas/ResumePopups/SubmitConfirmPopup/Panel/CloseButton"},
    {"Canvas/ResumePopups/NoticeContactPopup",
     "Canvas/ResumePopups/NoticeContactPopup/Panel/CloseButton"},
    {"Canvas/ResumePopups/NoticeMessagePopup",
     "Canvas/ResumePopups/NoticeMessagePopup/Panel/ConfirmButton"},
    {"Canvas/ResumePopups/NoticeScheduleInputPopup",
     "Canvas/ResumePopups/NoticeScheduleInputPopup/Panel/CloseButton"},
    {"Canvas/ResumePopups/ResumeTimerPopup",
     "Canvas/ResumePopups/ResumeTimerPopup/Panel/CloseButton"},
    {"Canvas/ResumePopups/ResumeTimerNoticePopup",
     "Canvas/ResumePopups/ResumeTimerNoticePopup/Panel/CloseButton"},
};

}  // namespace

// Wires the schedule managers to each other and to the other subsystems by looking each one up by
// type. It reads fields and dereferences managers of the shell as well, so the builders of all the
// subsystems named here have to finish first. A few links run the other way and are set on the
// shell's main manager.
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

  // The plan store gets the tables and the live record directly, and the other schedule managers
  // get the store. They therefore share one set of plans: the planner, the play-out, the stat
  // popup, the time leap and the résumé all point at this same object.
  store->dataC = data;
  store->xmlScheData = scene.FindComponent<XmlScheduleData>();
  store->xmlScheStoreData = scene.FindComponent<XmlScheduleStoreData>();
  store->xmlPlayScheData = scene.FindComponent<XmlPlayerScheduleData>();
  store->liveData = live;

  // The planner's links to the event and phone managers are not set here. LinkStoryScene and
  // LinkPhone fill eventM and phoneM from their side, so those two stay unset until the story's
  // linker has run.
  planner->fadeM = fadeM;
  planner->soundM = soundM;
  planner->scheDataC = store;
  planner->dataC = data;
  planner->buttonM = scene.FindComponent<ButtonManager>();
  planner->mainM = mainM;
  // The planner and the play-out point at each other, this way here and back through
  // playOut->scheM below. Both objects exist before either link is set, so the order of the two
  // assignments is free.
  planner->scheDoingM = playOut;
  planner->videoAdM = scene.FindComponent<VideoAdsManager>();
  planner->liveData = live;

  // As with the planner, the play-out's eventM, eventWindow and phoneM come from the story's
  // linkers and not from this block.
  playOut->googleM = scene.FindComponent<GoogleManager>();
  playOut->fadeM = fadeM;
  playOut->soundM = soundM;
  playOut->mainM = mainM;
  playOut->scheDataC = store;
  playOut->dataC = data;
  playOut->scheM = planner;
  playOut->liveData = live;
  playOut->admobM = scene.FindComponent<AdmobAdManager>();
  playOut->logBoard = log;
  auto* statPopup = scene.FindComponent<ChangeStausDisplay>();
  // The play-out holds the stat popup, while the popup gets only the data and the plan store and
  // no link back to the play-out.
  playOut->statusDisplay = statPopup;
  statPopup->dataC = data;
  statPopup->scheDataC = store;
  auto* status = scene.FindComponent<StatusDisplayManager>();
  status->dataC = data;
  status->liveData = live;
  // Sets a field on the shell's manager. LinkMain does not fill statusDsiplayM, so the main screen
  // has no status display to call until this line has run.
  mainM->statusDsiplayM = status;
  auto* timeLeap = scene.FindComponent<TimeLeap>();
  timeLeap->googleM = scene.FindComponent<GoogleManager>();
  timeLeap->dataC = data;
  timeLeap->scheDataC = store;
  timeLeap->scheM = planner;
  auto* resume = scene.FindComponent<ResumeManager>();
  resume->scheDataC = store;
  resume->dataC = data;
  resume->mainM = mainM;
  resume->scheM = planner;
  resume->xmlAlbumData = scene.FindComponent<XmlAlbumData>();
  resume->liveData = live;
  resume->admobM = scene.FindComponent<AdmobAdManager>();
  // Copies the planner's colours entry by entry at link time, so a colour changed in the planner
  // afterwards does not reach the résumé. The résumé's array sets the bound: with 3 entries, k
  // runs 0, 1, 2, and the planner's array must have at least that many.
  for (size_t k = 0; k < resume->storeInputColor.size(); ++k) {
    resume->storeInputColor[k] = planner->dayByScheduleColor[k];
  }
  // The portraits get the address of the main manager's figureSprites, not a list of their own.
  // Whatever that member holds later is what they see, and the main manager has to live as long as
  // they do.
  resume->noticeMessagePopup_Standing->sprites = &mainM->figureSprites;
  for (CharacterPortrait* portrait : resume->characterImgae)
    portrait->sprites = &mainM->figureSprites;
  // Despite its name, this field receives the whole main window object, not a button.
  playOut->backMainButton = mainM->mainWindow;
  playOut->speakerLeftImage->sprites = &mainM->figureSprites;
  playOut->speakerRightImage->sprites = &mainM->figureSprites;

  log->dataC = data;
  log->liveData = live;
  // The table holds paths from the root and includes Canvas/LogPanel, so the windows and the log
  // board have to be built before the names are handed over.
  NameBackTargets(scene, kScheduleBackTargets);
}
