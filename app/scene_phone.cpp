// The phone of the story subsystem in the scene, and its links.
#include "app/scene_parts.h"
#include "online/video_ads_manager.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "shell/button_manager.h"
#include "shell/sound_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_call_dialouge_data.h"
#include "state/xml_player_sns_data.h"
#include "story/phone_manager.h"
#include "story/phone_views.h"
#include "ui/ui_helpers.h"

namespace {

// The store page of the makers' other game, opened from the phone.
constexpr const char* kStoreUrl = "https://petaldays.example.com/other-game";

// The phone's windows and popups: what the back key presses over each. The call window's target
// follows the call (hang up, or decline while it rings); the manager renames it.
constexpr BackTargetEntry kPhoneBackTargets[] = {
    {"Canvas/PhoneWindow", "Canvas/PhoneWindow/CloseButton"},
    {"Canvas/PhoneWindow/ContactWindow", "Canvas/PhoneWindow/ContactWindow/BackButton"},
    {"Canvas/PhoneWindow/SnsWindow", "Canvas/PhoneWindow/SnsWindow/BackButton"},
    {"Canvas/PhoneWindow/CallWindow", "Canvas/PhoneWindow/CallWindow/CloseCallInCall"},
    {"Canvas/PhoneWindow/FortunePopup", "Canvas/PhoneWindow/FortunePopup/Panel/CloseButton"},
    {"Canvas/PhoneWindow/CashCallPopup", "Canvas/PhoneWindow/CashCallPopup/Panel/CloseButton"},
    {"Canvas/PhoneWindow/SnsRefreshAdNoticePopup",
     "Canvas/PhoneWindow/SnsRefreshAdNoticePopup/Panel/NoButton"},
    {"Canvas/PhoneWindow/SnsWarningPopup", "Canvas/PhoneWindow/SnsWarningPopup/Panel/CloseButton"},
};

void LinkPhone(Scene& scene, PhoneManager& phone) {
  phone.dataC = scene.FindComponent<DataController>();
  phone.soundM = scene.FindComponent<SoundManager>();
  phone.buttonM = scene.FindComponent<ButtonManager>();
  phone.xmlCallDialougeData = scene.FindComponent<XmlCallDialougeData>();
  phone.xmlPlayerSnsData = scene.FindComponent<XmlPlayerSnsData>();
  phone.liveData = scene.FindComponent<PlayerLiveData>();
  phone.videoAdM = scene.FindComponent<VideoAdsManager>();
  phone.storeUrl = kStoreUrl;
  phone.dataC->phoneM = &phone;
  scene.FindComponent<ScheduleDoingManager>()->phoneM = &phone;
  scene.FindComponent<ScheduleManager>()->phoneM = &phone;
  UiHelpers::ComponentOf<Button>(scene.Find("Canvas/MainWindow/PhoneButton"))
      ->onClick.AddListener([&phone] { phone.OpenPhoneWindow(); });
}

}  // namespace

void BuildPhoneScene(Scene& scene) {
  BuildPhoneView(scene, *AddManager<PhoneManager>(scene, "PhoneManager"));
}

void LinkPhoneScene(Scene& scene) {
  LinkPhone(scene, *scene.FindComponent<PhoneManager>());
  NameBackTargets(scene, kPhoneBackTargets);
}
