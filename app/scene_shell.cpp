// The objects of the shell subsystem in the scene, and their links.
#include <array>

#include "app/scene_parts.h"
#include "online/google_manager.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_helpers.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/button_manager.h"
#include "shell/ending_manager.h"
#include "shell/exit_game.h"
#include "shell/fade_manager.h"
#include "shell/main_manger.h"
#include "shell/option_manager.h"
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

namespace {

// Clip names by index: the files in resources/sounds/.
constexpr std::array<const char*, 9> kMusicClips{"bgm_title",   "bgm_main",    "bgm_schedule",
                                                 "bgm_theme_0", "bgm_theme_1", "bgm_theme_2",
                                                 "bgm_theme_3", "bgm_theme_4", "bgm_theme_5"};
constexpr std::array<const char*, 14> kEffectClips{
    "1_button",      "2_close_01", "3_coin_01", "4_wind bell", "5_open door",
    "6_close door",  "7_wind",     "8_birds",   "9_effect",    "10_restaurant",
    "11_department", "12_effect",  "13_effect", "14_rain"};
// The update notice shown while the player has not asked to stop seeing it.
constexpr int kUpdateNum = 0;
constexpr const char* kQuestionnaireUrl = "https://petaldays.example.com/survey";

void BuildSoundManager(Scene& scene) {
  SoundManager* sound = AddManager<SoundManager>(scene, "SoundManager");
  for (const char* source : {"bgm", "voice", "effect"})
    scene.Create(source, sound->gameObject)->AddComponent<AudioSource>();
  AudioDevice& audio = *scene.platform().audio;
  for (const char* clip : kMusicClips) sound->background_soundD.push_back({audio.Clip(clip), clip});
  for (const char* clip : kEffectClips) sound->effect_soundD.push_back({audio.Clip(clip), clip});
}

void LinkTitle(Scene& scene, TitleManager& t) {
  t.fadeM = scene.FindComponent<FadeManager>();
  t.soundM = scene.FindComponent<SoundManager>();
  t.buttonM = scene.FindComponent<ButtonManager>();
  t.googleM = scene.FindComponent<GoogleManager>();
  t.dataC = scene.FindComponent<DataController>();
  t.scheDataC = scene.FindComponent<ScheduleDataController>();
  t.scheM = scene.FindComponent<ScheduleManager>();
  t.scheDoingM = scene.FindComponent<ScheduleDoingManager>();
  t.mainM = scene.FindComponent<MainManger>();
  t.endingM = scene.FindComponent<EndingManager>();
  t.optionButton_Main = t.mainM->optionButton_Main;
  t.b_Money = scene.Find("Canvas/MoneyButton");
  t.b_Cash = scene.Find("Canvas/CashButton");
  t.b_MainBack = UiHelpers::ComponentOf<Button>(
      scene.Find("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  t.mainWindow = t.mainM->mainWindow;
  t.updateNum = kUpdateNum;
}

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
  if (m.scheM != nullptr) m.scheduleDoingWindow = m.scheM->scheduleDoingWindow;
  // The room behind the play-out is drawn from the items in use like the main screen's.
  if (m.scheDoingM != nullptr && m.scheDoingM->myRoomBaseImage != nullptr) {
    m.scheRoom = BuildRoomView(scene, m.scheDoingM->myRoomBaseImage, "Room", kMainRoomHeight);
  }
  m.questionnaireUrl = kQuestionnaireUrl;
}

void LinkOption(Scene& scene, OptionManager& o) {
  o.soundM = scene.FindComponent<SoundManager>();
  o.buttonM = scene.FindComponent<ButtonManager>();
  o.mainM = scene.FindComponent<MainManger>();
  o.googleM = scene.FindComponent<GoogleManager>();
  o.fadeM = scene.FindComponent<FadeManager>();
  o.titleM = scene.FindComponent<TitleManager>();
  o.moneyButton = scene.Find("Canvas/MoneyButton");
  o.cashButton = scene.Find("Canvas/CashButton");
  o.mainM->optionButton_Main->onClick.AddListener([&o] { o.OnClickOpenOptionWindow(); });
}

void LinkEnding(Scene& scene, EndingManager& e) {
  e.dataC = scene.FindComponent<DataController>();
  e.scheDataC = scene.FindComponent<ScheduleDataController>();
  e.soundM = scene.FindComponent<SoundManager>();
  e.buttonM = scene.FindComponent<ButtonManager>();
  e.googleM = scene.FindComponent<GoogleManager>();
  e.xmlAlbumData = scene.FindComponent<XmlAlbumData>();
  e.liveData = scene.FindComponent<PlayerLiveData>();
  e.mainM = scene.FindComponent<MainManger>();
  e.mainWindow = e.mainM->mainWindow;
  e.titleM = scene.FindComponent<TitleManager>();
}

}  // namespace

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

  BuildTitleView(scene, *title, *exitGame);
  BuildMainView(scene, *main, *tutor);
  BuildOptionView(scene, *option, *scene.FindComponent<SoundManager>());
  BuildMoneyButtons(scene);
  BuildOpeningView(scene, *main);
  BuildEndingView(scene, *ending);
}

void BuildShellOverlays(Scene& scene) {
  BuildSetAsideView(scene, *AddManager<SetAsideNotice>(scene, "SetAsideNotice"));
  BuildSaveFailureView(scene, *AddManager<SaveFailureNotice>(scene, "SaveFailureNotice"));
}

void LinkShellScene(Scene& scene) {
  auto* fadeM = scene.FindComponent<FadeManager>();
  fadeM->fadeImage = scene.Find("Canvas/FadeImage")->GetComponent<Image>();
  scene.FindComponent<ButtonManager>()->fadeM = fadeM;
  LinkTitle(scene, *scene.FindComponent<TitleManager>());
  LinkMain(scene, *scene.FindComponent<MainManger>());
  LinkOption(scene, *scene.FindComponent<OptionManager>());
  LinkEnding(scene, *scene.FindComponent<EndingManager>());
  scene.FindComponent<SaveFailureNotice>()->liveData = scene.FindComponent<PlayerLiveData>();
}
