// The options window (inside the main window) with its coupon and credits popups.
#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/option_manager.h"
#include "shell/shell_views.h"
#include "shell/sound_manager.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

constexpr const char* kCouponText = "쿠폰 기능은 지금 준비 중이에요.\n조금만 기다려 주세요!";
constexpr const char* kCredits0 = "<size=40><b>Petal Days</b></size>\nver 1.0.0\n\n";
constexpr const char* kCredits1 =
    "<size=34>만든 사람들</size>\n기획 · 시나리오  한소담\n프로그래밍  윤태오\n일러스트  "
    "서하린\n사운드  민지호\n\n";
constexpr const char* kCredits2 = "<size=34>도움 주신 분들</size>\n꽃집 자문  봄날 플라워\n";
constexpr const char* kCredits3 =
    "\n<size=34>후원해 주신 분들</size>\n함께 꽃을 피워 주신 모든 분께 감사드려요.";
constexpr const char* kNewsUrl = "https://petaldays.example.com/news";

// A volume row: caption, slider and its percent label.
void VolumeRow(Scene& scene, GameObject* panel, const char* name, const char* caption, float y,
               Slider** slider, Text** value, std::function<void()> onChange) {
  Label(scene, panel, fmt::format("{}Caption", name),
        RectTransform::Box({0, 0}, {50, y}, {150, 60}), caption, kBodySize, TextAnchor::MiddleLeft);
  *slider = SliderBar(scene, panel, name, RectTransform::Box({0, 0}, {200, y + 10}, {300, 40}));
  (*slider)->onValueChanged.AddListener([onChange](float) { onChange(); });
  *value = Label(scene, panel, fmt::format("{}Value", name),
                 RectTransform::Box({1, 0}, {-40, y}, {100, 60}), "", kBodySize,
                 TextAnchor::MiddleRight);
}

Button* MenuButton(Scene& scene, GameObject* panel, const char* name, const char* text, int index) {
  float x = index % 2 == 0 ? 50 : 330;
  float y = 380 + 110.0f * (index / 2);
  return TextButton(scene, panel, name, RectTransform::Box({0, 0}, {x, y}, {260, 90}), text, false,
                    28);
}

}  // namespace

void BuildOptionView(Scene& scene, OptionManager& o, SoundManager& sound) {
  GameObject* mainWindow = scene.Find("Canvas/MainWindow");
  o.mainWindow = mainWindow;
  o.gameCreterText0 = kCredits0;
  o.gameCreterText1 = kCredits1;
  o.gameCreterText2 = kCredits2;
  o.gameCreterText3 = kCredits3;
  o.gameNewsUrl = kNewsUrl;

  o.optionWindow = Popup(scene, mainWindow, "OptionWindow",
                         RectTransform::Box({0.5f, 0.5f}, {0, 0}, {640, 900}));
  GameObject* panel = PanelOf(o.optionWindow);
  Label(scene, panel, "Title", RectTransform::Box({0.5f, 0}, {0, 40}, {500, 70}), "설정",
        kTitleSize)
      ->bold = true;
  VolumeRow(scene, panel, "BackgroundSlider", "배경음", 140, &sound.background_slider,
            &sound.backgroundValue, [&sound] { sound.SetBackgroundVolume(); });
  VolumeRow(scene, panel, "EffectSlider", "효과음", 210, &sound.effect_slider, &sound.effectValue,
            [&sound] { sound.SetEffectVolume(); });
  VolumeRow(scene, panel, "VoiceSlider", "음성", 280, &sound.voice_slider, &sound.voiceValue,
            [&sound] { sound.SetVoiceVolume(); });
  MenuButton(scene, panel, "AchievementButton", "업적", 0)->onClick.AddListener([&o] {
    o.OnClickAchievementButton();
  });
  MenuButton(scene, panel, "CouponButton", "쿠폰", 1)->onClick.AddListener([&o] {
    o.OnClickCouponButton();
  });
  MenuButton(scene, panel, "CreditsButton", "만든 사람들", 2)->onClick.AddListener([&o] {
    o.OnClickGameCreaterButton();
  });
  MenuButton(scene, panel, "NewsButton", "새 소식", 3)->onClick.AddListener([&o] {
    o.OpenGameNewPopup();
  });
  // Back to the title; the title adds its own handler (Continue becomes available).
  Button* toTitle =
      TextButton(scene, panel, "TitleButton", RectTransform::Box({0.5f, 0}, {0, 620}, {540, 90}),
                 "타이틀로 돌아가기", false, 28);
  toTitle->onClick.AddListener([&o] { o.OnClickGoToTitleButton(); });
  o.backButton_Option =
      TextButton(scene, panel, "CloseButton", RectTransform::Box({0.5f, 1}, {0, -40}, {300, 100}),
                 "닫기", true);
  o.backButton_Option->onClick.AddListener([&o] { o.OnClickCloseOptionWindow(); });

  const MessagePopup coupon = BuildMessagePopup(
      scene, mainWindow, {.name = "CouponPreparePopup", .text = kCouponText, .height = 380});
  o.couponPreparePopup = coupon.popup;
  o.backButton_couponPopop = coupon.closeButton;
  o.backButton_couponPopop->onClick.AddListener([&o] { o.OnClickCouponPopupCloseButton(); });

  const MessagePopup credits = BuildMessagePopup(
      scene, mainWindow, {.name = "GameCreaterPopup", .height = 960, .width = 640}, "닫기");
  o.gameCreaterPopup = credits.popup;
  credits.text->fontSize = 28;
  o.backButton_GameCreaterPopop = credits.closeButton;
  o.backButton_GameCreaterPopop->onClick.AddListener([&o] { o.OnClickGameCreaterCloseButton(); });
}
