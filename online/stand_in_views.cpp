// The windows of the local stand-ins: the video overlay of the ad networks and the confirmation
// of the test store.
#include "online/ad_video_overlay.h"
#include "online/online_views.h"
#include "online/test_store_dialog.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

using namespace ViewKit;

namespace {

// Builds the object trees of two windows under a given canvas and stores the parts that change or
// get pressed in the public pointers of the component passed in. Fixed texts and looks are settled
// here, while variable texts start empty. For the test store, the four pointers filled are the
// ones TestStoreDialog declares as required links, so a build that leaves one out breaks that
// declaration.
constexpr const char* kVideoSprite = "ad_video_stand_in";
constexpr const char* kAdBadge = "광고";
constexpr const char* kVideoCaption = "광고를 끝까지 보면 보상을 받아요.";
constexpr const char* kSkip = "건너뛰기";
constexpr const char* kStoreTitle = "테스트 결제";

}  // namespace

void BuildAdVideoOverlayView(Scene& scene, GameObject* canvas, AdVideoOverlay& overlay) {
  Image* screen =
      Panel(scene, canvas, "AdVideoOverlay", RectTransform::Stretch(), WithAlpha(kPlum, 0.94f), 0);
  overlay.overlay = screen->gameObject;
  // The column is laid out by hand: the video spans 300 to 840, the caption 872 to 932, and the
  // button starts at 972. A change of one height means moving what lies below it.
  Image* video = Panel(scene, screen->gameObject, "Video",
                       Px(kMargin, 300, kCanvasWidth - 2 * kMargin, 540), kCream, 0);
  Image* picture = Panel(scene, video->gameObject, "Picture", RectTransform::Stretch(), kWhite, 0);
  picture->sprite = kVideoSprite;
  // The picture keeps its proportions inside the stretched area, so the cream panel shows through
  // where it does not fill it.
  picture->preserveAspect = true;
  // The picture takes no part in hit tests, so it cannot catch a press.
  picture->raycastTarget = false;
  Image* badge = Panel(scene, video->gameObject, "Badge", Px(20, 20, 96, 48), kPlum, 24);
  Label(scene, badge->gameObject, "Text", RectTransform::Stretch(), kAdBadge, kSmallSize,
        TextAnchor::MiddleCenter, kWhite)
      ->bold = true;
  // The 136 is the pill's width of 116 plus a gap of 20 to the right edge, matching the badge's
  // gap of 20 on the left.
  Image* pill = Panel(scene, video->gameObject, "Countdown",
                      Px(kCanvasWidth - 2 * kMargin - 136, 20, 116, 48), kWhite, 24);
  overlay.countdownText = Label(scene, pill->gameObject, "Text", RectTransform::Stretch(), "",
                                kSmallSize, TextAnchor::MiddleCenter, kPlum);
  overlay.countdownText->bold = true;
  Label(scene, screen->gameObject, "Caption", Px(kMargin, 872, kCanvasWidth - 2 * kMargin, 60),
        kVideoCaption, kBodySize, TextAnchor::MiddleCenter, kCream);
  // Half of what remains beside the 260-wide button goes on each side, which centres it.
  overlay.skipButton = TextButton(scene, screen->gameObject, "SkipButton",
                                  Px((kCanvasWidth - 260) / 2, 972, 260, 72), kSkip, false);
  // Switching off the root hides the whole tree until the overlay is activated.
  screen->gameObject->SetActive(false);
}

void BuildTestStoreView(Scene& scene, GameObject* canvas, TestStoreDialog& dialog) {
  // The text is empty because TestStoreDialog::Ask writes it anew for each product.
  QuestionPopup ask = BuildQuestionPopup(
      scene, canvas, {.name = "TestStoreDialog", .text = "", .height = 480, .title = kStoreTitle},
      "취소", "결제");
  dialog.dialog = ask.popup;
  dialog.productText = ask.text;
  // The product title comes from store data, so it is shown literally and any markup characters in
  // it stay visible.
  dialog.productText->richText = false;
  dialog.buyButton = ask.yesButton;
  dialog.cancelButton = ask.noButton;
}
