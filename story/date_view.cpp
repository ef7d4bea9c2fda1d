// The date window and the gift reply window over it.
#include "platform/scene.h"
#include "platform/ui.h"
#include "story/event_manager.h"
#include "story/story_views.h"
#include "ui/character_portrait.h"
#include "ui/dialogue_box.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

// Builds the date window and, nested in it, the gift reply window. BuildDateView is the entry
// point: it creates the widgets through the helpers here and stores in EventManager those that the
// manager later fills, switches or shows. Taps go back to the manager through the button
// listeners. Both windows are left inactive, and the manager shows them when a date opens or a
// gift gets its reply.
constexpr float kWidth = 720;
// The partner stands in the middle, a little larger than in the event window.
constexpr Vec2 kFigureCentre{0, 40};
constexpr Vec2 kFigureSize{480, 960};
constexpr float kCardTop = 40;
// Has to hold both of the card's lines: the name starts at 56 and is 60 high, so it ends at 116.
constexpr float kCardHeight = 130;
constexpr float kButtonsTop = 1000;
constexpr float kButtonHeight = 92;
// The two buttons above end at 1000 + 92 = 1092, which leaves a gap of 18.
constexpr float kStartTop = 1110;
constexpr float kStartHeight = 120;
constexpr const char* kCaption = "일요일 오후, 데이트";
constexpr const char* kGiftText = "선물하기";
constexpr const char* kClothText = "옷 갈아입히기";
constexpr const char* kStartText = "데이트 시작";

// Shared by both windows. The sprite is set later: OpenDateWindow picks the place's picture, and
// the reply window copies it from the date window.
Image* Backdrop(Scene& scene, GameObject* window) {
  Image* image = Panel(scene, window, "BackgroundImage", RectTransform::Stretch(), kWhite, 0);
  image->raycastTarget = false;
  return image;
}

CharacterPortrait* Partner(Scene& scene, GameObject* window) {
  return BuildCharacterPortrait(scene, window, "DateCharacter",
                                RectTransform::Box({0.5f, 0.5f}, kFigureCentre, kFigureSize));
}

void BuildCard(Scene& scene, GameObject* window, EventManager& manager) {
  Image* card =
      Panel(scene, window, "DateCard", Px(kMargin, kCardTop, kWidth - 2 * kMargin, kCardHeight),
            WithAlpha(kCream, 0.95f));
  // The card is only for show, so it takes no taps.
  card->raycastTarget = false;
  Label(scene, card->gameObject, "Caption", Px(0, 14, kWidth - 2 * kMargin, 40), kCaption,
        kSmallSize, TextAnchor::MiddleCenter, WithAlpha(kPlum, 0.8f));
  // Empty until OpenDateWindow writes the name of the current partner.
  manager.dateNameText = Label(scene, card->gameObject, "PartnerName",
                               Px(0, 56, kWidth - 2 * kMargin, 60), "", kTitleSize);
  manager.dateNameText->bold = true;
}

void BuildButtons(Scene& scene, GameObject* window, EventManager& manager) {
  // Two equal buttons and three margins (left, between, right) fill the width. With a margin of
  // 30, each would be (720 - 90) / 2 = 315 wide and the second would start at 60 + 315 = 375.
  const float half = (kWidth - 3 * kMargin) / 2;
  manager.dateGiftButton = TextButton(
      scene, window, "GiftButton", Px(kMargin, kButtonsTop, half, kButtonHeight), kGiftText, false);
  // The listeners hold the manager by reference, so it must outlive the buttons.
  manager.dateGiftButton->onClick.AddListener([&manager] { manager.OnClickDateGiftButton(); });
  manager.dateClothButton =
      TextButton(scene, window, "ClothButton",
                 Px(2 * kMargin + half, kButtonsTop, half, kButtonHeight), kClothText, false);
  manager.dateClothButton->onClick.AddListener([&manager] { manager.OnClickDateClothButton(); });
  // The manager keeps this button to switch it off at the first tap and on again when the next
  // date opens.
  manager.dateStartButton = TextButton(scene, window, "StartButton",
                                       Px(kMargin, kStartTop, kWidth - 2 * kMargin, kStartHeight),
                                       kStartText, true, kTitleSize);
  manager.dateStartButton->onClick.AddListener([&manager] { manager.StartDateFunc(); });
}

// The reply: the date's place and the partner again, the reply in a dialogue box whose tap
// closes the window.
void BuildGiftResponseWindow(Scene& scene, GameObject* dateWindow, EventManager& manager) {
  GameObject* w =
      Panel(scene, dateWindow, "GiftResponseWindow", RectTransform::Stretch(), kCream, 0)
          ->gameObject;
  manager.giftResponseWindow = w;
  // Backdrop, figure and box are created from back to front.
  manager.giftResponseBackground = Backdrop(scene, w);
  manager.giftResponseCharacter = Partner(scene, w);
  manager.giftResponseBox = BuildDialogueBox(scene, w);
  manager.giftResponseBox->nextDialougeButton->onClick.AddListener(
      [&manager] { manager.CloseGiftResponseWindow(); });
  w->SetActive(false);
}

}  // namespace

void BuildDateView(Scene& scene, GameObject* canvas, EventManager& manager) {
  GameObject* w =
      Panel(scene, canvas, "DateWindow", RectTransform::Stretch(), kCream, 0)->gameObject;
  manager.dateWindow = w;
  manager.dateBackground = Backdrop(scene, w);
  manager.dateCharacter = Partner(scene, w);
  BuildCard(scene, w, manager);
  BuildButtons(scene, w, manager);
  // Comes last so that the reply window lies over the card and the buttons.
  BuildGiftResponseWindow(scene, w, manager);
  w->SetActive(false);
}
