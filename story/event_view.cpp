// The event window.
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/log_test.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "story/story_views.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

// Builds the event window's object tree and gives EventManager the pointers it drives later.
// BuildEventView first fills the picture lists and choice colours, since the choice panel reads a
// colour while it is built. It then adds the layers from back to front: background, room, figures,
// illustration, top bar, dialogue box, choices, popups and the fade cover. The window, the choice
// panel and the replay button start hidden, and most texts start empty because they change with
// the event.
constexpr float kWidth = 720;
// A figure's box: the figures' canvas (300 x 600) at 4/3.
constexpr Vec2 kFigureSize{400, 800};
constexpr float kChoiceWidth = 640;
constexpr float kChoiceHeight = 104;
constexpr float kChoiceTop = 470;
// Measured from top to top, not between edges: the buttons start at 470, 600 and 730, and with a
// height of 104 they leave 26 free between them.
constexpr float kChoiceGap = 130;
// A label of the full 20 characters takes about 560 if each is as wide as the text size, which
// fits the 640 - 2 * 24 = 592 inside the button.
constexpr int kChoiceTextSize = 28;
constexpr const char* kEndReplay = "그만 보기";
constexpr const char* kHintBuyQuestion =
    "마음을 보여줘\n<color=#FF7335>힌트 아이템</color>이 없습니다.\n250 플로르로 하나 "
    "구매하시겠습니까?";

// The order of both lists matters: the manager picks pictures by BackgroundIndex and
// IllustrationIndex, so position i here must be entry i of the script's tables. The illustration
// lists are appended to, so a second run would double them.
void FillPictures(EventManager& manager) {
  for (size_t i = 0; i < manager.bgi_sprite.size(); ++i) {
    manager.bgi_sprite[i] = std::string(event_script::kBackgrounds[i]);
  }
  for (int c = 0; c < event_script::kCharactersWithScripts; ++c) {
    for (std::string_view name : event_script::kIllustrations) {
      manager.illust_sprite[static_cast<size_t>(c)].push_back(
          event_script::IllustrationSprite(c, name));
    }
  }
  manager.choiceLook = {kWhite, kBlush};
}

// A square-cornered picture over the whole window that lets taps through to what lies beneath. The
// fade cover is the one layer that turns taps back on.
Image* Layer(Scene& scene, GameObject* window, const char* name) {
  Image* image = Panel(scene, window, name, RectTransform::Stretch(), kWhite, 0);
  image->raycastTarget = false;
  return image;
}

void BuildTopBar(Scene& scene, GameObject* window, EventManager& manager, LogTest& log) {
  Image* caption =
      Panel(scene, window, "EventNum", Px(kMargin, 40, 300, 80), WithAlpha(kCream, 0.95f), 24);
  caption->raycastTarget = false;
  manager.eventNumText =
      Label(scene, caption->gameObject, "Text", RectTransform::Stretch(), "", kBodySize);
  manager.eventNumText->bold = true;
  // The log button and the end-replay button share this corner, so showing both at once would
  // stack them. The replay button starts hidden.
  const RectTransform corner = Px(kWidth - kMargin - 180, 40, 180, 80);
  manager.logButton = TextButton(scene, window, "LogButton", corner, "기록", false);
  manager.logButton->onClick.AddListener([&log] { log.LogBoardOn(); });
  manager.endReplayButton = TextButton(scene, window, "EndReplayButton", corner, kEndReplay, false);
  manager.endReplayButton->gameObject->SetActive(false);
}

// Three choice buttons down the middle of the screen and the hint button above them.
void BuildChoicePanel(Scene& scene, GameObject* window, EventManager& manager) {
  GameObject* panel = Node(scene, window, "ChoicePanel", RectTransform::Stretch());
  manager.choicePanel = panel;
  for (int b = 0; b < EventManager::kChoiceButtons; ++b) {
    const float top = kChoiceTop + kChoiceGap * static_cast<float>(b);
    // The rose panel is the button itself, centred at (720 - 640) / 2 = 40 from the left. The face
    // laid 3 inside it leaves a rose border, and it ignores taps so that they reach the button.
    Image* edge = Panel(scene, panel, "ChoiceButton" + std::to_string(b),
                        Px((kWidth - kChoiceWidth) / 2, top, kChoiceWidth, kChoiceHeight), kRose);
    manager.choiceButtons[static_cast<size_t>(b)] = edge->gameObject->AddComponent<Button>();
    Panel(scene, edge->gameObject, "Face", RectTransform::Stretch(3, 3, 3, 3),
          manager.choiceLook[0], kRadius - 3)
        ->raycastTarget = false;
    Label(scene, edge->gameObject, "Text", RectTransform::Stretch(24, 0, 24, 0), "",
          kChoiceTextSize);
  }
  // The top is 470 - 110 = 360, so the button ends at 440, 30 above the first choice. As a child
  // of the panel it hides together with the choices.
  Image* hint = Panel(scene, panel, "HintButton",
                      Px(kWidth - kMargin - 200, kChoiceTop - 110, 200, 80), kSage, kRadius);
  manager.hintButton = hint->gameObject->AddComponent<Button>();
  manager.hintButton->onClick.AddListener([&manager] { manager.OnClickHintButton(); });
  Label(scene, hint->gameObject, "Text", Px(16, 0, 90, 80), "힌트", kBodySize,
        TextAnchor::MiddleLeft)
      ->bold = true;
  manager.hintCountText = Label(scene, hint->gameObject, "Count", Px(96, 0, 88, 80), "", kBodySize,
                                TextAnchor::MiddleRight);
  panel->SetActive(false);
}

// The hint's use and buy questions and the notice after them.
void BuildHintPopups(Scene& scene, GameObject* window, EventManager& manager) {
  const QuestionPopup use =
      BuildQuestionPopup(scene, window, {"HintUseChoicePopup", ""}, "아니요", "사용하기");
  manager.hintUseChoicePopup = use.popup;
  manager.hintUseChoiceText = use.text;
  // The popup pointer is captured by value because the local struct is gone once this function
  // returns.
  use.noButton->onClick.AddListener([popup = use.popup] { popup->SetActive(false); });
  use.yesButton->onClick.AddListener([&manager] { manager.UseHintItem(); });
  const QuestionPopup buy = BuildQuestionPopup(
      scene, window, {"HintBuyChoicePopup", kHintBuyQuestion}, "아니요", "구매하기");
  manager.hintBuyChoicePopup = buy.popup;
  buy.noButton->onClick.AddListener([popup = buy.popup] { popup->SetActive(false); });
  buy.yesButton->onClick.AddListener([&manager] { manager.BuyHintItem(); });
  const MessagePopup notice = BuildClosingMessage(scene, window, {"HintNoticePopup", ""});
  manager.hintNoticePopup = notice.popup;
  manager.hintNoticeText = notice.text;
}

}  // namespace

// The listeners keep references to the manager and the log, so both must outlive the scene's
// buttons.
void BuildEventView(Scene& scene, GameObject* canvas, EventManager& manager, LogTest& log) {
  FillPictures(manager);
  GameObject* w =
      Panel(scene, canvas, "EventWindow", RectTransform::Stretch(), kCream, 0)->gameObject;
  manager.eventWindow = w;
  manager.backgroundImage = Layer(scene, w, "BackgroundImage");
  manager.myRoomImage = Node(scene, w, "MyRoomImage", RectTransform::Stretch());
  manager.myRoomImage->SetActive(false);
  // The resting places are the ones PlaceAtRest uses, so a figure starts where it returns after an
  // effect.
  auto figure = [&](const char* name, Vec2 rest) {
    return BuildCharacterPortrait(scene, w, name,
                                  RectTransform::Box({0.5f, 0.5f}, rest, kFigureSize));
  };
  manager.leftCharacter = figure("LeftCharacter", EventManager::kLeftRest);
  manager.rightCharacter = figure("RightCharacter", EventManager::kRightRest);
  manager.illustImage = Layer(scene, w, "IllustImage");
  manager.illustImage->enabled = false;
  BuildTopBar(scene, w, manager, log);
  manager.dialogueBox = BuildDialogueBox(scene, w);
  BuildChoicePanel(scene, w, manager);
  BuildHintPopups(scene, w, manager);
  // The cover lies over everything in the window: while an effect shows it, it takes the taps.
  manager.fadeImage = Layer(scene, w, "FadeImage");
  // Layer switched taps off, and the cover needs them to block the window during a fade.
  manager.fadeImage->raycastTarget = true;
  manager.fadeImage->color = Color{0, 0, 0, 0};
  manager.fadeImage->enabled = false;
  w->SetActive(false);
}
