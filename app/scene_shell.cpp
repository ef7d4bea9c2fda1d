// The objects of the shell subsystem in the scene, and their links.
#include <array>

#include "app/scene_parts.h"
#include "items/cash_shop_manager.h"
#include "items/inventory_manager.h"
#include "items/shop_manager.h"
#include "online/back_end_coupon.h"
#include "online/back_end_event.h"
#include "online/back_end_notice.h"
#include "online/google_manager.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "schedule/status_display_manager.h"
#include "shell/album_manager.h"
#include "shell/button_manager.h"
#include "shell/ending_manager.h"
#include "shell/exit_game.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/option_manager.h"
#include "shell/run_set_up.h"
#include "shell/save_notices.h"
#include "shell/shell_views.h"
#include "shell/sound_manager.h"
#include "shell/title_manager.h"
#include "shell/tutorial_magager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_album_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_room_item_data.h"
#include "story/event_manager.h"
#include "story/phone_manager.h"
#include "ui/ui_helpers.h"

namespace {

// Clip names by index: the files in resources/sounds/.
constexpr std::array<const char*, Music::kCount> kMusicClips{
    "bgm_title",   "bgm_main",    "bgm_schedule", "bgm_theme_0", "bgm_theme_1",
    "bgm_theme_2", "bgm_theme_3", "bgm_theme_4",  "bgm_theme_5"};
// The position in this list is the index a caller uses, and the number in a file name is one
// higher: index 0 is "1_button" and index 13 is "14_rain". Effect::kCount fixes the length. An
// extra name does not compile, but a missing one leaves a null pointer at the end, which
// BuildSoundManager would pass to the audio device.
constexpr std::array<const char*, Effect::kCount> kEffectClips{
    "1_button",      "2_close_01", "3_coin_01", "4_wind bell", "5_open door",
    "6_close door",  "7_wind",     "8_birds",   "9_effect",    "10_restaurant",
    "11_department", "12_effect",  "13_effect", "14_rain"};
// The update notice shown while the player has not asked to stop seeing it.
constexpr int kUpdateNum = 0;
constexpr const char* kQuestionnaireUrl = "https://petaldays.example.com/survey";

// Makes the sound manager with three child objects, each carrying an AudioSource, and then fills
// its two clip lists. It returns nothing, which is why BuildShellScene looks the manager up again
// for the option view.
void BuildSoundManager(Scene& scene) {
  SoundManager* sound = AddManager<SoundManager>(scene, "SoundManager");
  for (const char* source : {"bgm", "voice", "effect"})
    scene.Create(source, sound->gameObject)->AddComponent<AudioSource>();
  AudioDevice& audio = *scene.platform().audio;
  // Appending in table order keeps the list index equal to the table index, as long as the lists
  // start empty: background_soundD[1] is "bgm_main". Each entry keeps the name beside the clip.
  for (const char* clip : kMusicClips) sound->background_soundD.push_back({audio.Clip(clip), clip});
  for (const char* clip : kEffectClips) sound->effect_soundD.push_back({audio.Clip(clip), clip});
}

// Besides the managers, the title gets several objects that belong to the main screen. They are
// found by path or read from the main manager, so the main and option views have to be built
// before this runs.
void LinkTitle(Scene& scene, TitleManager& t) {
  t.fadeM = scene.FindComponent<FadeManager>();
  t.soundM = scene.FindComponent<SoundManager>();
  t.buttonM = scene.FindComponent<ButtonManager>();
  t.googleM = scene.FindComponent<GoogleManager>();
  t.dataC = scene.FindComponent<DataController>();
  t.mainM = scene.FindComponent<MainManger>();
  t.runSetUp = scene.FindComponent<RunSetUp>();
  // Goes through t.mainM, so it must stay below the line that sets it. The same holds for
  // mainWindow further down.
  t.optionButton_Main = t.mainM->optionButton_Main;
  // The money and cash entries are kept here as whole objects. LinkStateScene gives DataController
  // the Button components of these same two objects, so renaming either in the main window breaks
  // both lookups.
  t.b_Money = scene.Find("Canvas/MainWindow/MoneyButton");
  t.b_Cash = scene.Find("Canvas/MainWindow/CashButton");
  t.b_MainBack = UiHelpers::ComponentOf<Button>(
      scene.Find("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  t.mainWindow = t.mainM->mainWindow;
  t.updateNum = kUpdateNum;
}

// Links the main screen and finishes its view with the room behind the play-out. The fields
// eventM, eventRoom and statusDsiplayM are left out because the story's and the schedule's linkers
// set them.
void LinkMain(Scene& scene, MainManger& m) {
  m.dataC = scene.FindComponent<DataController>();
  m.scheM = scene.FindComponent<ScheduleManager>();
  m.scheDoingM = scene.FindComponent<ScheduleDoingManager>();
  m.endingM = scene.FindComponent<EndingManager>();
  m.googleM = scene.FindComponent<GoogleManager>();
  m.tutorM = scene.FindComponent<TutorialMagager>();
  m.fadeM = scene.FindComponent<FadeManager>();
  m.soundM = scene.FindComponent<SoundManager>();
  m.xmlRoomItemData = scene.FindComponent<XmlRoomItemData>();
  m.xmlGameItemData = scene.FindComponent<XmlGameItemData>();
  m.liveData = scene.FindComponent<PlayerLiveData>();
  // The schedule managers are tested for null here, so the main screen can be linked in a scene
  // that has none. When the planner is there, BuildScheduleScene has already stored the play-out's
  // panel in it, and the value is simply passed on.
  if (m.scheM != nullptr) m.scheduleDoingWindow = m.scheM->scheduleDoingWindow;
  // The room behind the play-out is drawn from the items in use like the main screen's.
  if (m.scheDoingM != nullptr && m.scheDoingM->myRoomBaseImage != nullptr) {
    // This builds objects during linking because it needs both sides: the room goes under an image
    // of the play-out's view, while the result is kept by the main manager. The play-out view must
    // therefore exist already, and running the linker twice would build a second room.
    m.scheRoom = BuildRoomView(scene, m.scheDoingM->myRoomBaseImage, "Room", kMainRoomHeight);
  }
  m.questionnaireUrl = kQuestionnaireUrl;
}

void LinkOption(Scene& scene, OptionManager& o) {
  o.soundM = scene.FindComponent<SoundManager>();
  o.mainM = scene.FindComponent<MainManger>();
  o.googleM = scene.FindComponent<GoogleManager>();
  o.fadeM = scene.FindComponent<FadeManager>();
  o.titleM = scene.FindComponent<TitleManager>();
  // The button belongs to the main screen, but its action belongs to the option manager, so they
  // are joined here. The listener holds a reference to the manager, which must outlive the button.
  // Linking is meant to happen once, since each run adds a listener.
  o.mainM->optionButton_Main->onClick.AddListener([&o] { o.OnClickOpenOptionWindow(); });
  o.couponM = scene.FindComponent<BackEndCoupon>();
  o.noticeM = scene.FindComponent<BackEndNotice>();
  o.eventM = scene.FindComponent<BackEndEvent>();
#ifndef NDEBUG
  // Looked up only when NDEBUG is not defined. In other builds the field keeps its initial value,
  // so code that uses it has to allow for that.
  o.developerTestWindow = scene.Find("Canvas/DeveloperTestWindow");
#endif
}

// The ending manager takes the main window from the main manager, so mainM has to be set before
// mainWindow. That window comes from the shell's builder, not from LinkMain, so the order of the
// two linkers does not matter.
void LinkEnding(Scene& scene, EndingManager& e) {
  e.dataC = scene.FindComponent<DataController>();
  e.scheDataC = scene.FindComponent<ScheduleDataController>();
  e.buttonM = scene.FindComponent<ButtonManager>();
  e.googleM = scene.FindComponent<GoogleManager>();
  e.xmlAlbumData = scene.FindComponent<XmlAlbumData>();
  e.liveData = scene.FindComponent<PlayerLiveData>();
  e.mainM = scene.FindComponent<MainManger>();
  e.mainWindow = e.mainM->mainWindow;
  e.titleM = scene.FindComponent<TitleManager>();
  e.runSetUp = scene.FindComponent<RunSetUp>();
}

void LinkAlbum(Scene& scene, AlbumManager& a) {
  a.xmlAlbumD = scene.FindComponent<XmlAlbumData>();
  a.eventM = scene.FindComponent<EventManager>();
  // The event window is made by BuildStoryScene. The album replays events in it, so the story has
  // to be built before the shell is linked.
  a.eventWindow = a.eventM->eventWindow;
  a.soundM = scene.FindComponent<SoundManager>();
  a.profile_CharacterImage->sprites = &scene.FindComponent<MainManger>()->figureSprites;
  // The album is opened from a button of the title window, and that window has to be built before
  // the path can be found. The listener refers to the album manager itself, so the manager must
  // live as long as the button.
  UiHelpers::ComponentOf<Button>(scene.Find("Canvas/TitleWindow/AlbumButton"))
      ->onClick.AddListener([&a] { a.InitMainAlbumWindow(); });
}

// A step that ignores what the manager's call returns.
template <class M, class R>
std::function<void()> Call(M* manager, R (M::*call)()) {
  // The lambda copies both pointers, so the step stays valid after LinkRunSetUp returns but relies
  // on the manager still being alive. A null manager would go unnoticed here and fail only when
  // the step runs. The cast to void lets one template take calls that return a value and calls
  // that return nothing.
  return [manager, call] { (void)(manager->*call)(); };
}

// Every manager that holds part of a run, in the order New game clears them and Continue
// restores them; a subsystem that adds one adds it here.
void LinkRunSetUp(Scene& scene, RunSetUp& run) {
  // The managers come from the state, schedule, story, items and shell subsystems, so all of those
  // have to be built before the shell is linked.
  auto* data = scene.FindComponent<DataController>();
  auto* plans = scene.FindComponent<ScheduleDataController>();
  auto* planner = scene.FindComponent<ScheduleManager>();
  auto* playOut = scene.FindComponent<ScheduleDoingManager>();
  auto* events = scene.FindComponent<EventManager>();
  auto* inventory = scene.FindComponent<InventoryManager>();
  auto* shop = scene.FindComponent<ShopManager>();
  auto* cashShop = scene.FindComponent<CashShopManager>();
  auto* main = scene.FindComponent<MainManger>();
  auto* phone = scene.FindComponent<PhoneManager>();
  auto* ending = scene.FindComponent<EndingManager>();
  auto* status = scene.FindComponent<StatusDisplayManager>();
  auto* resume = scene.FindComponent<ResumeManager>();
  // Each row holds three calls: clear for a new game, restore for Continue, and the change to the
  // next round. An empty third slot means the next round leaves that manager alone; calling an
  // empty std::function throws, so it has to be tested first. For a next round, five of the
  // thirteen rows act: data, plans, status, résumé and ending. The last three reuse their clear
  // call there. Assigning the whole list replaces the old one, so linking again does not double
  // the steps.
  run.steps = {
      {Call(data, &DataController::ClearDataControllerData),
       Call(data, &DataController::InitDataControllerData),
       Call(data, &DataController::SetNextRoundStatusData)},
      {Call(plans, &ScheduleDataController::ClearScheduleDataControllerData),
       Call(plans, &ScheduleDataController::InitScheduleDataControllerData),
       Call(plans, &ScheduleDataController::SetNextRoundScheduleData)},
      {Call(planner, &ScheduleManager::ClearScheduleMangerData),
       Call(planner, &ScheduleManager::InitScheduleInputWindow),
       {}},
      {Call(playOut, &ScheduleDoingManager::ClearScheduleDoingData),
       Call(playOut, &ScheduleDoingManager::InitScheduleDoingManagerData),
       {}},
      {Call(events, &EventManager::ClearEventData), Call(events, &EventManager::InitEventData), {}},
      // The owned items before the main screen draws the clothes and the room from them; a
      // purchase paid and not yet granted is settled once the items are there.
      {Call(inventory, &InventoryManager::ClearInventoryData),
       Call(inventory, &InventoryManager::InitInventoryData),
       {}},
      {Call(shop, &ShopManager::ClearShopData), Call(shop, &ShopManager::InitShopData), {}},
      {Call(main, &MainManger::ClearMainData), Call(main, &MainManger::InitMainData), {}},
      {Call(phone, &PhoneManager::ClearPhoneData), Call(phone, &PhoneManager::InitPhoneData), {}},
      // The settlement a week end left open comes back.
      {Call(status, &StatusDisplayManager::ClearStatusDisplay),
       Call(status, &StatusDisplayManager::InitStatusDisplay),
       Call(status, &StatusDisplayManager::ClearStatusDisplay)},
      // The résumé's wait goes on from run to run; an application being told is the run's.
      {Call(resume, &ResumeManager::ClearResumeData), Call(resume, &ResumeManager::InitResumeData),
       Call(resume, &ResumeManager::ClearResumeData)},
      // After the résumé's: a cash-shop résumé paid and not yet granted is granted through it.
      {Call(cashShop, &CashShopManager::ClearCashShopData),
       Call(cashShop, &CashShopManager::InitCashShopData),
       {}},
      // A run left on its ending comes back to it; a new run or round has none pending.
      {Call(ending, &EndingManager::ClearPendingEnding),
       Call(ending, &EndingManager::ResumePendingEnding),
       Call(ending, &EndingManager::ClearPendingEnding)},
  };
}

}  // namespace

// Makes all the managers first, since some views are built for two of them: the title view also
// takes ExitGame and the main view also takes the tutorial manager. The opening view fills fields
// of the main manager too. Links between managers wait for LinkShellScene, when the other
// subsystems exist.
void BuildShellScene(Scene& scene) {
  AddManager<FadeManager>(scene, "FadeManager");
  AddManager<ButtonManager>(scene, "ButtonManager");
  BuildSoundManager(scene);
  auto* title = AddManager<TitleManager>(scene, "TitleManager");
  auto* exitGame = AddManager<ExitGame>(scene, "ExitGame");
  auto* main = AddManager<MainManger>(scene, "MainManger");
  auto* tutor = AddManager<TutorialMagager>(scene, "TutorialMagager");
  auto* option = AddManager<OptionManager>(scene, "OptionManager");
  auto* ending = AddManager<EndingManager>(scene, "EndingManager");
  // RunSetUp has no view. Its list of steps stays empty until LinkRunSetUp fills it.
  AddManager<RunSetUp>(scene, "RunSetUp");
  auto* album = AddManager<AlbumManager>(scene, "AlbumManager");

  BuildTitleView(scene, *title, *exitGame);
  BuildMainView(scene, *main, *tutor);
  BuildOptionView(scene, *option, *scene.FindComponent<SoundManager>());
  BuildOpeningView(scene, *main);
  BuildEndingView(scene, *ending);
  BuildAlbumView(scene, *album);
}

// Kept apart from BuildShellScene so that it can run after the other windows are built. The save
// failure comes second and so lies over the set-aside notice. LinkShellScene dereferences
// SaveFailureNotice, so this has to run before linking.
void BuildShellOverlays(Scene& scene) {
  BuildSetAsideView(scene, *AddManager<SetAsideNotice>(scene, "SetAsideNotice"));
  BuildSaveFailureView(scene, *AddManager<SaveFailureNotice>(scene, "SaveFailureNotice"));
}

// The shell's windows and popups with a back target of their own (the title's and the main
// screen's own targets are set as the screens change).
constexpr BackTargetEntry kShellBackTargets[] = {
    {"Canvas/TitleWindow/TitleLogo", nullptr},  // the logo plays to its end
    {"Canvas/TitleWindow/StartPopup", "Canvas/TitleWindow/StartPopup/Panel/CloseButton"},
    {"Canvas/TitleWindow/StartWarningPopup", "Canvas/TitleWindow/StartWarningPopup/Panel/NoButton"},
    {"Canvas/TitleWindow/ExitPopup", "Canvas/TitleWindow/ExitPopup/Panel/NoButton"},
    {"Canvas/TitleWindow/UpdatePopup", "Canvas/TitleWindow/UpdatePopup/Panel/YesButton"},
    {"Canvas/MainWindow/MainTutorial", "Canvas/MainWindow/MainTutorial"},
    {"Canvas/MainWindow/SickWarningPopup", nullptr},  // hospital or home: it must be answered
    {"Canvas/MainWindow/SickOverCostPopup",
     "Canvas/MainWindow/SickOverCostPopup/Panel/CloseButton"},
    {"Canvas/MainWindow/MonthlyRentSelectPopup", nullptr},  // the rent must be paid
    {"Canvas/MainWindow/MonthlyRentResultPopup",
     "Canvas/MainWindow/MonthlyRentResultPopup/Panel/CloseButton"},
    {"Canvas/MainWindow/MonthlyRentInformationPopup",
     "Canvas/MainWindow/MonthlyRentInformationPopup/Panel/CloseButton"},
    {"Canvas/MainWindow/OptionWindow", "Canvas/MainWindow/OptionWindow/Panel/CloseButton"},
    {"Canvas/MainWindow/CouponPreparePopup", "Canvas/MainWindow/CouponPreparePopup/Panel/NoButton"},
    {"Canvas/MainWindow/GameCreaterPopup", "Canvas/MainWindow/GameCreaterPopup/Panel/CloseButton"},
    {"Canvas/OpeningWindow", nullptr},
    {"Canvas/NameInputWindow", nullptr},
    {"Canvas/NameInputWindow/NameInputWarningPopup",
     "Canvas/NameInputWindow/NameInputWarningPopup/Panel/CloseButton"},
    {"Canvas/EndingResultTable", "Canvas/EndingResultTable/PastButton"},
    {"Canvas/SetAsidePopup", "Canvas/SetAsidePopup/Panel/CloseButton"},
    {"Canvas/SaveFailurePopup", nullptr},  // retry or quit: it must be answered
    // Every page of the album closes the whole album, the picture viewer only itself.
    {"Canvas/TitleWindow/AlbumWindow", "Canvas/TitleWindow/AlbumWindow/CloseButton"},
    {"Canvas/TitleWindow/AlbumWindow/ReviewCGWindow",
     "Canvas/TitleWindow/AlbumWindow/ReviewCGWindow"},
};

// Links the fade first and then each shell manager. The helpers read only fields that the builders
// filled, never a link set by another helper, so their order among themselves is free. What they
// do need is every subsystem built beforehand.
void LinkShellScene(Scene& scene) {
  auto* fadeM = scene.FindComponent<FadeManager>();
  // The fade image is found by its path under Canvas and dereferenced at once, so it must exist by
  // now. The button manager then gets the same fade manager that the screens use.
  fadeM->fadeImage = scene.Find("Canvas/FadeImage")->GetComponent<Image>();
  scene.FindComponent<ButtonManager>()->fadeM = fadeM;
  LinkTitle(scene, *scene.FindComponent<TitleManager>());
  LinkMain(scene, *scene.FindComponent<MainManger>());
  LinkOption(scene, *scene.FindComponent<OptionManager>());
  LinkEnding(scene, *scene.FindComponent<EndingManager>());
  LinkRunSetUp(scene, *scene.FindComponent<RunSetUp>());
  LinkAlbum(scene, *scene.FindComponent<AlbumManager>());
  // Of the two notices, only the save failure is given a link here: it needs the live record.
  scene.FindComponent<SaveFailureNotice>()->liveData = scene.FindComponent<PlayerLiveData>();
  NameBackTargets(scene, kShellBackTargets);
}
