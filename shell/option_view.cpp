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

// Builds the options window and its coupon and credits popups inside the main window. Buttons lead
// to OptionManager, while the volume sliders and their labels are stored in SoundManager and
// report to it. The main window must exist already, as it is looked up by path. The two popups are
// added after the options window and so open on top of it. Both managers are captured by reference
// and must outlive the widgets.
constexpr const char* kCouponText = "쿠폰 번호를 입력해 주세요.";
constexpr const char* kCouponPlaceholder = "쿠폰 번호";
constexpr int kCouponLimit = 24;
constexpr Color kFieldFace = Color::Rgb(0xFDE7E4);
// The size tags need rich text in the credits label; text outside them takes the label's own font
// size.
constexpr const char* kCredits0 = "<size=40><b>Petal Days</b></size>\nver 1.0.0\n\n";
constexpr const char* kCredits1 =
    "<size=34>만든 사람들</size>\n기획 · 시나리오  한소담\n프로그래밍  윤태오\n일러스트  "
    "서하린\n사운드  민지호\n\n";
// This part ends with one line break and the next begins with one, which together make the blank
// line between the sections.
constexpr const char* kCredits2 = "<size=34>도움 주신 분들</size>\n꽃집 자문  봄날 플라워\n";
constexpr const char* kCredits3 =
    "\n<size=34>후원해 주신 분들</size>\n함께 꽃을 피워 주신 모든 분께 감사드려요.";
constexpr const char* kNewsUrl = "https://petaldays.example.com/news";

// A volume row: caption, slider and its percent label.
void VolumeRow(Scene& scene, GameObject* panel, const char* name, const char* caption, float y,
               Slider** slider, Text** value, std::function<void()> onChange) {
  // The row fills the 640 wide panel: caption from 50 to 200, slider from 200 to 500, percent
  // label from 500 to 600. The slider is 40 high in a row of 60, so it is set 10 lower to sit in
  // the middle.
  Label(scene, panel, fmt::format("{}Caption", name),
        RectTransform::Box({0, 0}, {50, y}, {150, 60}), caption, kBodySize, TextAnchor::MiddleLeft);
  *slider = SliderBar(scene, panel, name, RectTransform::Box({0, 0}, {200, y + 10}, {300, 40}));
  (*slider)->onValueChanged.AddListener([onChange](float) { onChange(); });
  *value = Label(scene, panel, fmt::format("{}Value", name),
                 RectTransform::Box({1, 0}, {-40, y}, {100, 60}), "", kBodySize,
                 TextAnchor::MiddleRight);
}

// Places a button in a grid of two columns: an even index goes left, an odd one right, and every
// second index starts a new row. Index 5 gives x 330 and y 380 + 110 * 2 = 600, so that row ends
// at 690, just above the title button at 720. A fourth row would run into it.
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
  // The credits are just stored here; OpenGameCreaterPopup joins them and writes them into the
  // popup when it opens.
  o.gameCreterText0 = kCredits0;
  o.gameCreterText1 = kCredits1;
  o.gameCreterText2 = kCredits2;
  o.gameCreterText3 = kCredits3;
  o.gameNewsUrl = kNewsUrl;

  o.optionWindow = Popup(scene, mainWindow, "OptionWindow",
                         RectTransform::Box({0.5f, 0.5f}, {0, 0}, {640, 1000}));
  GameObject* panel = PanelOf(o.optionWindow);
  Label(scene, panel, "Title", RectTransform::Box({0.5f, 0}, {0, 40}, {500, 70}), "설정",
        kTitleSize)
      ->bold = true;
  // VolumeRow writes the new slider and label straight into the fields of SoundManager. The
  // handler drops the slider's new value, since the SetVolume methods take no argument. The rows
  // are 70 apart, and the last ends at 340, before the menu grid at 380.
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
  MenuButton(scene, panel, "NoticeButton", "공지사항", 4)->onClick.AddListener([&o] {
    o.OnClickNoticeButton();
  });
  MenuButton(scene, panel, "EventButton", "이벤트", 5)->onClick.AddListener([&o] {
    o.OnClickEventButton();
  });
#ifndef NDEBUG
  // The developer test screen is reached from here in debug builds only.
  TextButton(scene, panel, "DeveloperTestButton", RectTransform::Box({1, 0}, {-30, 40}, {130, 60}),
             "개발자", false, kSmallSize)
      ->onClick.AddListener([&o] { o.OnClickDeveloperTestButton(); });
#endif
  // Back to the title; the title adds its own handler (Continue becomes available).
  Button* toTitle =
      TextButton(scene, panel, "TitleButton", RectTransform::Box({0.5f, 0}, {0, 720}, {540, 90}),
                 "타이틀로 돌아가기", false, 28);
  // This handler is added to a list, so it does not replace others on the same button, nor do
  // later ones replace it.
  toTitle->onClick.AddListener([&o] { o.OnClickGoToTitleButton(); });
  o.backButton_Option =
      TextButton(scene, panel, "CloseButton", RectTransform::Box({0.5f, 1}, {0, -40}, {300, 100}),
                 "닫기", true);
  o.backButton_Option->onClick.AddListener([&o] { o.OnClickCloseOptionWindow(); });

  // A question: the text asks for the code, the field and the outcome stand between it and the
  // buttons; "닫기" closes, the primary "사용하기" uses the code.
  const QuestionPopup coupon = BuildQuestionPopup(
      scene, mainWindow, {.name = "CouponPreparePopup", .text = kCouponText, .height = 480}, "닫기",
      "사용하기");
  // The popup's "no" button serves as its close button, so it is kept under that name and gets its
  // handler further down.
  o.couponPreparePopup = coupon.popup;
  o.backButton_couponPopop = coupon.noButton;
  coupon.yesButton->onClick.AddListener([&o] { o.OnClickUseCouponButton(); });
  // The question's text is moved to a strip at the top, 50 to 110, to make room for the field from
  // 130 to 220 and the outcome from 240 to 300.
  coupon.text->rectTransform() = RectTransform::Box({0.5f, 0}, {0, 50}, {520, 60});
  // From here on panel means the coupon popup's panel; widgets for the options window must be
  // added before this line.
  panel = PanelOf(o.couponPreparePopup);
  o.couponField = TextField(scene, panel, "CouponInput",
                            RectTransform::Box({0.5f, 0}, {0, 130}, {460, 90}), kFieldFace, 24);
  o.couponField->placeholder = kCouponPlaceholder;
  o.couponField->characterLimit = kCouponLimit;
  o.couponResultText =
      Label(scene, panel, "Result", RectTransform::Box({0.5f, 0}, {0, 240}, {520, 60}), "",
            kSmallSize, TextAnchor::MiddleCenter, kRose);
  // The outcome is shown as plain text, so tags in it would appear as written.
  o.couponResultText->richText = false;
  o.backButton_couponPopop->onClick.AddListener([&o] { o.OnClickCouponPopupCloseButton(); });

  // No text is given here, as it is filled in on opening. The popup is made larger to hold the
  // long credits.
  const MessagePopup credits = BuildMessagePopup(
      scene, mainWindow, {.name = "GameCreaterPopup", .height = 960, .width = 640}, "닫기");
  o.gameCreaterPopup = credits.popup;
  // This is the size of the plain lines; the tags raise the game's title to 40 and the section
  // headings to 34.
  credits.text->fontSize = 28;
  o.backButton_GameCreaterPopop = credits.closeButton;
  o.backButton_GameCreaterPopop->onClick.AddListener([&o] { o.OnClickGameCreaterCloseButton(); });
}
