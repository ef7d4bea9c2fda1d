// The title window: logo, start popup, new-game warning, exit popup and update notice.
#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/exit_game.h"
#include "shell/shell_views.h"
#include "shell/title_manager.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

// Builds the title window's object tree in code and hands the parts that TitleManager drives later
// to its public pointers. Most buttons are wired to the manager here, but New game and Continue
// get their listeners in TitleManager::Start, so the build has to come before Start. The popups
// and the logo are children of the window, and the logo is added last so that it lies over the
// rest. The exit popup's confirming button goes straight to ExitGame.
constexpr const char* kGameName = "Petal Days";
constexpr const char* kTagline = "꽃집에서 시작하는 나의 4년";
constexpr const char* kVersion = "ver 1.0.0";
constexpr const char* kWarningText =
    "진행 중인 이야기가 있어요.\n새로 시작하면 지금까지의 기록은\n사라져요. 새로 시작할까요?";
constexpr const char* kExitText = "게임을 종료할까요?";
constexpr const char* kUpdateTitle = "업데이트 안내";
constexpr const char* kUpdateText =
    "새로운 꽃집 이야기가 찾아왔어요!\n\n· 엔딩 결과표가 더 보기 쉬워졌어요\n· 월세 안내가 "
    "추가되었어요\n· 자잘한 오류를 고쳤어요";

}  // namespace

// The listeners keep references to t and exitGame, so both objects must live as long as the
// buttons built here.
void BuildTitleView(Scene& scene, TitleManager& t, ExitGame& exitGame) {
  GameObject* canvas = scene.Find("Canvas");
  GameObject* window =
      Panel(scene, canvas, "TitleWindow", RectTransform::Stretch(), kCream, 0)->gameObject;
  t.titleWindow = window;
  // A radius of 330 is half the height of 660, which rounds the band's ends completely. It is
  // decoration, so it is taken out of tap detection.
  Panel(scene, window, "TopBand", RectTransform::Box({0.5f, 0}, {0, -200}, {1000, 660}), kBlush,
        330)
      ->raycastTarget = false;
  Flower(scene, window, {360, 250}, 78, kWhite, kRose);
  Text* name = Label(scene, window, "GameName", RectTransform::Box({0.5f, 0}, {0, 520}, {640, 110}),
                     kGameName, 76);
  name->bold = true;
  Label(scene, window, "Tagline", RectTransform::Box({0.5f, 0}, {0, 610}, {640, 60}), kTagline, 32);
  Panel(scene, window, "Leaf", RectTransform::Box({0.5f, 0}, {0, 680}, {120, 8}), kSage, 4)
      ->raycastTarget = false;

  t.b_Start = TextButton(scene, window, "StartButton",
                         RectTransform::Box({0.5f, 0}, {0, 880}, {440, 110}), "시작하기", true, 36);
  t.b_Start->onClick.AddListener([&t] { t.OnClickStartButton(); });
  // The album opens from here (its window links the button).
  TextButton(scene, window, "AlbumButton", RectTransform::Box({0.5f, 0}, {-115, 1020}, {210, 80}),
             "앨범", false);
  // Besides being tapped, this button is given to ButtonManager as the title's current back
  // button, so its listener also decides what going back does here.
  t.backButton_Title =
      TextButton(scene, window, "BackButton", RectTransform::Box({0.5f, 0}, {115, 1020}, {210, 80}),
                 "종료", false);
  t.backButton_Title->onClick.AddListener([&t] { t.OnClickOpenExitPopup(); });
  Label(scene, window, "Version", RectTransform::Box({0.5f, 1}, {0, -40}, {400, 40}), kVersion, 22);

  // New game and Continue.
  t.startPopup =
      Popup(scene, window, "StartPopup", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {600, 520}));
  // The popup object is the full-screen blocker; the contents belong in its inner panel, whose box
  // their positions are measured from.
  GameObject* panel = PanelOf(t.startPopup);
  Label(scene, panel, "Title", RectTransform::Box({0.5f, 0}, {0, 50}, {520, 60}), "게임 시작",
        kTitleSize)
      ->bold = true;
  // No listener is added to this button or to Continue here. TitleManager::Start does that, and a
  // second one would start the run twice on one tap.
  t.b_NewGame = TextButton(scene, panel, "NewGameButton",
                           RectTransform::Box({0.5f, 0}, {0, 170}, {440, 100}), "새로 시작", true);
  t.b_ContinueGame =
      TextButton(scene, panel, "ContinueButton",
                 RectTransform::Box({0.5f, 0}, {0, 290}, {440, 100}), "이어하기", false);
  TextButton(scene, panel, "CloseButton", RectTransform::Box({0.5f, 1}, {0, -30}, {200, 70}),
             "닫기", false, kSmallSize)
      ->onClick.AddListener([&t] { t.OnClickCloseStartPopup(); });

  // The captions come in the order no, yes. Only the popup pointer is kept in the manager, since
  // the two buttons need nothing after they are wired.
  const QuestionPopup warning = BuildQuestionPopup(
      scene, window, {.name = "StartWarningPopup", .text = kWarningText, .height = 420}, "취소",
      "새로 시작");
  t.startWarningPopup = warning.popup;
  warning.noButton->onClick.AddListener([&t] { t.OnClickStartWarningNo(); });
  warning.yesButton->onClick.AddListener([&t] { t.OnClickStartWarningYes(); });

  const QuestionPopup exit = BuildQuestionPopup(
      scene, window, {.name = "ExitPopup", .text = kExitText, .height = 420}, "아니요", "종료");
  t.exitPopup = exit.popup;
  t.exitPopup_NoButton = exit.noButton;
  exit.noButton->onClick.AddListener([&t] { t.OnClickExitPopup_NoButton(); });
  exit.yesButton->onClick.AddListener([&exitGame] { exitGame.ExitGameFunc(); });

  // The update notice: not shown again, or closed.
  const QuestionPopup update = BuildQuestionPopup(scene, window,
                                                  {.name = "UpdatePopup",
                                                   .text = kUpdateText,
                                                   .height = 640,
                                                   .width = 620,
                                                   .title = kUpdateTitle},
                                                  "다시 보지 않기", "확인");
  t.updatePopup = update.popup;
  // The notice is a list of several lines, which reads better from a common left edge than
  // centred.
  update.text->alignment = TextAnchor::UpperLeft;
  update.noButton->onClick.AddListener([&t] { t.OnClickNoRepeatButton(); });
  update.yesButton->onClick.AddListener([&t] { t.OnClickCloseUpdatePopup(); });

  // The logo, above everything on the title: backdrop, logo, and the black cover (third image).
  Image* logo = Panel(scene, window, "TitleLogo", RectTransform::Stretch(), kCream, 0);
  t.titleLogObj = logo->gameObject;
  Panel(scene, logo->gameObject, "Logo", RectTransform::Box({0.5f, 0.5f}, {0, -40}, {320, 320}),
        kBlush, 160)
      ->raycastTarget = false;
  Label(scene, logo->gameObject, "Studio", RectTransform::Box({0.5f, 0.5f}, {0, 190}, {600, 60}),
        "Petal Days Studio", 32);
  // SetLogoCoverAlpha takes the image at index 2: TitleLogo is 0, Logo is 1 and this is 2, while
  // the Studio label is a text and does not count. Another panel added before it would be faded in
  // its place. It starts opaque, as the reveal does.
  Panel(scene, logo->gameObject, "Cover", RectTransform::Stretch(), Color{0, 0, 0, 1}, 0)
      ->raycastTarget = false;
  // The logo stays hidden until the manager's routine shows it.
  t.titleLogObj->SetActive(false);
}
