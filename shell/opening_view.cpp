// The opening dialogue of a new run and the name input.
#include <utility>

#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/main_manger.h"
#include "shell/shell_views.h"
#include "state/heroine_name.h"
#include "ui/character_portrait.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

// Builds two full-screen windows under the canvas, the opening dialogue and the name input, and
// leaves both hidden. Taps on the dialogue and the confirmed name go to MainManger, which also
// receives pointers to the parts that change. The name window is built second and so lies over the
// dialogue. The opening reads m.roomSprites and points at m.figureSprites, so BuildMainView must
// have filled them on the same manager first.
constexpr const char* kNameTitle = "주인공의 이름을 알려 주세요";
constexpr const char* kNameHint = "이름은 이야기 속에서 계속 불려요.";
constexpr const char* kNamePlaceholder = "이름 입력";
// The field holds a little more than a name may have, so a name too long is seen, counted and
// refused with a word instead of being cut.
constexpr int kFieldLimit = 2 * heroine::kNameLimit;
constexpr Color kTooLong = Color::Rgb(0xF22323);
constexpr const char* kTapHint = "터치해서 계속";

// The whole window is one button, so a tap anywhere moves the dialogue on. For that the text box
// and the speaker tag have their raycastTarget off; otherwise they would swallow taps on the very
// place players touch.
void BuildOpening(Scene& scene, GameObject* canvas, MainManger& m) {
  Image* window =
      Panel(scene, canvas, "OpeningWindow", RectTransform::Stretch(), Color::Rgb(0xF7E3D7), 0);
  m.openingWindow = window->gameObject;
  window->gameObject->AddComponent<Button>()->onClick.AddListener(
      [&m] { m.ClickOpeiningDialouge(); });
  // The heroine's room behind her: the sky through the window, the window and its curtain.
  BuildWindowPicture(scene,
                     Node(scene, window->gameObject, "RoomWindow",
                          RectTransform::Box({0.5f, 0}, {0, 120}, {440, 440})),
                     m.roomSprites);
  // The heroine in her default outfit.
  m.openingCharacterImage =
      BuildCharacterPortrait(scene, window->gameObject, "OpeningCharacterImage",
                             RectTransform::Box({0.5f, 1}, {0, -330}, {420, 640}));
  m.openingCharacterImage->sprites = &m.figureSprites;

  // The heroine's picture starts 330 above the bottom edge and this box reaches up to 340, so the
  // box, drawn later, covers the lowest 10 of her and hides the cut.
  Image* box = Panel(scene, window->gameObject, "OpeningDialouge",
                     RectTransform::Box({0.5f, 1}, {0, -40}, {660, 300}), kCream, kRadius);
  box->raycastTarget = false;
  m.openingDialouge = box->gameObject;
  // The tag sticks out 30 above the box and reaches 34 into it, and the hint ends 52 above the
  // lower edge. The line's margins of 60 at top and bottom keep it clear of both.
  Image* tag = Panel(scene, box->gameObject, "SpeakerTag",
                     RectTransform::Box({0, 0}, {30, -30}, {200, 64}), kRose, 32);
  tag->raycastTarget = false;
  Text* speaker = Label(scene, tag->gameObject, "Speaker", RectTransform::Stretch(), "", kBodySize,
                        TextAnchor::MiddleCenter, kWhite);
  speaker->bold = true;
  Label(scene, box->gameObject, "Line", RectTransform::Stretch(kMargin, 60, kMargin, 60), "", 32,
        TextAnchor::MiddleLeft)
      ->lineSpacing = 1.3f;
  Label(scene, box->gameObject, "TapHint", RectTransform::Box({1, 1}, {-30, -16}, {300, 36}),
        kTapHint, 22, TextAnchor::MiddleRight, kRose);
  window->gameObject->SetActive(false);
}

void BuildNameInput(Scene& scene, GameObject* canvas, MainManger& m) {
  Image* window = Panel(scene, canvas, "NameInputWindow", RectTransform::Stretch(), kCream, 0);
  m.nameInputWindow = window->gameObject;
  Image* card = Panel(scene, window->gameObject, "Card",
                      RectTransform::Box({0.5f, 0.5f}, {0, -60}, {640, 560}), kWhite, kRadius);
  Label(scene, card->gameObject, "Title", RectTransform::Box({0.5f, 0}, {0, 60}, {580, 60}),
        kNameTitle, 36)
      ->bold = true;
  Label(scene, card->gameObject, "Hint", RectTransform::Box({0.5f, 0}, {0, 130}, {580, 44}),
        kNameHint, kSmallSize);
  m.nameInputField = TextField(scene, card->gameObject, "NameInput",
                               RectTransform::Box({0.5f, 0}, {0, 220}, {480, 100}), kCream, 24);
  m.nameInputField->placeholder = kNamePlaceholder;
  m.nameInputField->characterLimit = kFieldLimit;
  m.nameInputField->fontSize = 36;
  Text* count = Label(
      scene, card->gameObject, "NameCount", RectTransform::Box({0.5f, 0}, {180, 326}, {120, 36}),
      fmt::format("0/{}", heroine::kNameLimit), kSmallSize, TextAnchor::MiddleRight);
  // The label's own colour is remembered so that the count can return to it once a long name is
  // shortened.
  const Color countColor = count->color;
  // Label and colour are captured by value because the handler outlives this function. The count
  // uses the trimmed name, so blanks around it do not add up, and a length equal to the limit
  // keeps the normal colour.
  m.nameInputField->onValueChanged.AddListener([count, countColor](const std::string& text) {
    const int length = heroine::NameLength(heroine::TrimName(text));
    count->text = fmt::format("{}/{}", length, heroine::kNameLimit);
    count->color = length > heroine::kNameLimit ? kTooLong : countColor;
  });
  // The text is read at the moment of the press and passed on untrimmed. The red count does not
  // block this button, so InputNameFunc must cope with empty and overlong names.
  TextButton(scene, card->gameObject, "ConfirmButton",
             RectTransform::Box({0.5f, 1}, {0, -60}, {360, 100}), "확인", true)
      ->onClick.AddListener([&m] { m.InputNameFunc(m.nameInputField->text); });

  // The warning is a child of the name window, so hiding that window hides it too.
  m.nameInputWarningPopup = BuildClosingMessage(scene, window->gameObject,
                                                {.name = "NameInputWarningPopup", .height = 340})
                                .popup;
  window->gameObject->SetActive(false);
}

}  // namespace

void BuildOpeningView(Scene& scene, MainManger& m) {
  GameObject* canvas = scene.Find("Canvas");
  BuildOpening(scene, canvas, m);
  BuildNameInput(scene, canvas, m);
}
