// The play-out's skip timer: the offer button, the timer button that switches quick mode, the
// purchase popup and its notice.
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_views.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

const RectTransform kOfferPlace = Px(kMargin, 140, 200, 70);
// Sits to the right of the offer button, which is 200 wide, so an offset of 210 leaves a gap of
// 10.
const RectTransform kTimerPlace = Px(kMargin + 210, 140, 200, 70);

void BuildTimerButton(Scene& scene, GameObject* window, ScheduleDoingManager& m) {
  Image* face = Panel(scene, window, "SkipTimerButton", kTimerPlace, kWhite, 0);
  // Entry 0 is the quick-mode-off picture; the sprite names must already be set on the manager
  // when this runs.
  face->sprite = m.skipButtonSprite[0];
  face->gameObject->AddComponent<Button>()->onClick.AddListener([&m] { m.SetskipMode(); });
  // ShowQuickModePictures tells the pictures apart by order, the face first and the icon second,
  // so another Image placed ahead of this one would receive the icon's sprite.
  Image* icon = Panel(scene, face->gameObject, "Icon", Px(20, 17, 52, 36), kWhite, 0);
  icon->sprite = m.skipIconSpirte[0];
  // The icon lies over the button and must not take its taps.
  icon->raycastTarget = false;
  // SkipTimerCo writes the time left into label 0 of the button, so this has to stay the button's
  // first label.
  Label(scene, face->gameObject, "Time", Px(80, 0, 110, 70), "", kBodySize,
        TextAnchor::MiddleCenter)
      ->bold = true;
  // Hidden until CheckSkipTimerProcess finds the timer running.
  face->gameObject->SetActive(false);
  m.skipTimerButton = face->gameObject;
}

void BuildBuyPopup(Scene& scene, GameObject* window, ScheduleDoingManager& m) {
  GameObject* popup = Popup(scene, window, "BuySkipPopup", Px(60, 330, 600, 560));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Text", Px(40, 50, 520, 150), "", kBodySize)->lineSpacing = 1.3f;
  // The caption repeats kSkipPrice and kSkipPurchaseMinutes from skip_timer.cpp; a change to
  // either has to be made here too.
  TextButton(scene, panel, "BuyCashButton", Px(60, 230, 480, 90), "300 플로르로 20분", true)
      ->onClick.AddListener([&m] { m.OnClickBuyCashSkipButton(); });
  TextButton(scene, panel, "WatchAdButton", Px(60, 335, 480, 90), "광고 보고 5분", false)
      ->onClick.AddListener([&m] { m.OnClickWatchSkipAd(); });
  TextButton(scene, panel, "CloseButton", Px(180, 450, 240, 80), "닫기", false)
      ->onClick.AddListener([&m] { m.OnClickBuySkipPopupCloseButton(); });
  m.buySkipPopup = popup;
}

}  // namespace

void BuildSkipTimerView(Scene& scene, GameObject* window, ScheduleDoingManager& m) {
  m.skipButtonSprite = {"skip_button_off", "skip_button_on"};
  m.skipIconSpirte = {"skip_icon_off", "skip_icon_on"};
  TextButton(scene, window, "SkipOfferButton", kOfferPlace, "빨리 감기", false)
      ->onClick.AddListener([&m] { m.OnClickBuySkipPopupOpenButton(); });
  m.skipOfferButton = window->Find("SkipOfferButton");
  BuildTimerButton(scene, window, m);
  BuildBuyPopup(scene, window, m);
  m.buySkipNoticePopup = BuildClosingMessage(scene, window, {.name = "BuySkipNoticePopup"}).popup;
}
