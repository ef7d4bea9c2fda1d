// The job application: its window (the shop tabs, the page, the submit button), the popups that
// check, send and tell an application, the wait's popups, and the timer buttons of the main
// screen and the planner.
#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_views.h"
#include "ui/character_portrait.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

constexpr float kWidth = 720;
constexpr float kInfoLeft = 260;
// From the text column's left edge to the window's right margin.
constexpr float kInfoWidth = kWidth - kMargin - kInfoLeft;
constexpr float kDaysTop = 640;
constexpr float kDayRow = 40;
constexpr float kDayGap = 5;
constexpr float kDayColumn = 60;
// Two shifts share what the margins, the day column and the gap of 10 between them leave; the 10
// is repeated where BuildWorkDays places them.
constexpr float kShiftWidth = (kWidth - 2 * kMargin - kDayColumn - 10) / 2;
constexpr const char* kDayWords[7] = {"월", "화", "수", "목", "금", "토", "일"};
constexpr const char* kTimerText = "다음 이력서는 기다려야 받을 수 있어요.\n지금 바로 받을까요?";

Text* Caption(Scene& scene, GameObject* parent, const char* name, float y, const char* text) {
  Text* caption =
      Label(scene, parent, name, Px(kMargin, y, 300, 34), text, kSmallSize, TextAnchor::MiddleLeft);
  caption->bold = true;
  return caption;
}

void BuildTabs(Scene& scene, GameObject* window, ResumeManager& m) {
  // Four tabs with three gaps of 10 fill the width between the margins.
  const float width = (kWidth - 2 * kMargin - 3 * 10) / 4;
  for (int k = 0; k < resume::kShopCount; ++k) {
    Image* face =
        Panel(scene, window, fmt::format("StoreButton{}", k),
              Px(kMargin + static_cast<float>(k) * (width + 10), 132, width, 76), kBlush, 20);
    // ChangeStoreContent finds this child by the name "Active" to mark the shown tab. It covers
    // the whole tab, so it takes no clicks and leaves them to the button beneath.
    Panel(scene, face->gameObject, "Active", RectTransform::Stretch(), kSage, 20)->raycastTarget =
        false;
    // k is captured by value because each tab must keep its own shop number after the loop has
    // moved on.
    face->gameObject->AddComponent<Button>()->onClick.AddListener(
        [&m, k] { m.ChangeStoreContent(k); });
    // Empty until ResumeManager::Start writes the shop's name.
    Text* label =
        Label(scene, face->gameObject, "Text", RectTransform::Stretch(8, 0, 8, 0), "", 22);
    label->lineSpacing = 0.95f;
    m.storeButton[static_cast<size_t>(k)] = face->gameObject;
  }
}

void BuildShopInfo(Scene& scene, GameObject* window, ResumeManager& m) {
  // Built blank: the picture, name and description are filled by ChangeStoreContent each time a
  // shop is shown.
  m.selectStoreImage = Panel(scene, window, "StoreImage", Px(kMargin, 228, 200, 356), kWhite, 20);
  m.selectStoreImage->raycastTarget = false;
  m.storeName = Label(scene, window, "StoreName", Px(kInfoLeft, 228, kInfoWidth, 50), "", 32,
                      TextAnchor::MiddleLeft);
  m.storeName->bold = true;
  m.storeExplain = Label(scene, window, "StoreExplain", Px(kInfoLeft, 284, kInfoWidth, 110), "",
                         kSmallSize, TextAnchor::UpperLeft);
  m.storeExplain->lineSpacing = 1.15f;
  for (size_t i = 0; i < m.characterImgae.size(); ++i) {
    // The portraits stand at x 280 and 410, 34 apart, and end at y 584, level with the bottom of
    // the shop picture.
    m.characterImgae[i] =
        BuildCharacterPortrait(scene, window, fmt::format("Character{}", i),
                               Px(kInfoLeft + 20 + 130 * static_cast<float>(i), 392, 96, 192));
  }
}

void BuildWorkDays(Scene& scene, GameObject* window, ResumeManager& m) {
  Caption(scene, window, "WorkDaysCaption", kDaysTop - 40, "근무 시간");
  for (int d = 0; d < 7; ++d) {
    // Rows are 45 apart, so Sunday, d = 6, starts at 910 and ends at 950.
    const float y = kDaysTop + static_cast<float>(d) * (kDayRow + kDayGap);
    Label(scene, window, fmt::format("DayWord{}", d), Px(kMargin, y, kDayColumn - 8, kDayRow),
          kDayWords[d], kSmallSize);
    for (int half = 0; half < 2; ++half) {
      const float x = kMargin + kDayColumn + static_cast<float>(half) * (kShiftWidth + 10);
      // The pale slot beneath stays visible: ShowWorkDays switches off the shift's image on a free
      // half-day, and this panel then shows where the shift would be.
      Panel(scene, window, fmt::format("Day{}{}", d, half), Px(x, y, kShiftWidth, kDayRow),
            WithAlpha(kWhite, 0.8f), 14)
          ->raycastTarget = false;
      // Numbered as ShowWorkDays reads them: Wednesday afternoon, d = 2 and half = 1, is slot 5.
      Image* shift = Panel(scene, window, fmt::format("WorkTime{}", 2 * d + half),
                           Px(x, y, kShiftWidth, kDayRow), kWhite, 14);
      shift->raycastTarget = false;
      Text* label = Label(scene, shift->gameObject, "Text", RectTransform::Stretch(12, 0, 12, 0),
                          "", 22, TextAnchor::MiddleLeft);
      label->wrap = false;
      m.workTimeImage[static_cast<size_t>(2 * d + half)] = shift->gameObject;
    }
  }
}

void BuildRequirements(Scene& scene, GameObject* window, ResumeManager& m) {
  // Works out to 640 + 315 + 14 = 969. The wage line below then ends at 1153, 19 above the submit
  // button at 1172, so making each day row 3 taller would already run into the button.
  constexpr float kTop = kDaysTop + 7 * (kDayRow + kDayGap) + 14;
  Caption(scene, window, "NeedCaption", kTop, "지원 조건");
  for (size_t i = 0; i < m.needStatus.size(); ++i) {
    // Badges are 148 wide at steps of 164, so the four span 640.
    Image* badge = Panel(scene, window, fmt::format("NeedStatus{}", i),
                         Px(kMargin + 164 * static_cast<float>(i), kTop + 40, 148, 86), kWhite, 0);
    badge->raycastTarget = false;
    // ShowRequirements writes colour and size tags into this text, so it has to be read as rich
    // text.
    Text* text = Label(scene, badge->gameObject, "Text", RectTransform::Stretch(), "", 26);
    text->lineSpacing = 1.05f;
    m.needStatus[i] = badge->gameObject;
  }
  Label(scene, window, "WageCaption", Px(kMargin, kTop + 140, 200, 44), "주급", kBodySize,
        TextAnchor::MiddleLeft)
      ->bold = true;
  // Right-aligned to end 8 before the unit, so wages of different lengths keep their last digit in
  // the same place.
  m.weekIncome = Label(scene, window, "WeekIncome", Px(kWidth - kMargin - 310, kTop + 140, 244, 44),
                       "", kBodySize, TextAnchor::MiddleRight);
  Label(scene, window, "WageUnit", Px(kWidth - kMargin - 58, kTop + 140, 58, 44), "골드",
        kSmallSize, TextAnchor::MiddleRight, kRose)
      ->bold = true;
}

// Creates the window and hands its parts to the manager, which fills them in later. The handlers
// hold the manager by reference, so it must outlive these buttons.
void BuildWindow(Scene& scene, GameObject* canvas, ResumeManager& m) {
  const TitledWindow titled = BuildTitledWindow(scene, canvas, "ResumeWindow", "이력서");
  GameObject* window = titled.window;
  m.resumePopup = window;
  m.heldText = Label(scene, window, "HeldText", Px(160, 88, 400, 36), "", kSmallSize);
  m.heldText->color = WithAlpha(kPlum, 0.7f);
  m.backButton_Resume = titled.backButton;
  m.backButton_Resume->onClick.AddListener([&m] { m.OnClickCloseResumeWindow(); });
  BuildTabs(scene, window, m);
  BuildShopInfo(scene, window, m);
  BuildWorkDays(scene, window, m);
  BuildRequirements(scene, window, m);
  // SubmitFunc only checks and opens the question; the résumé is spent when that is answered yes.
  // SetResumeSubmitButtonState decides whether the button can be pressed.
  m.submitButton =
      TextButton(scene, window, "SubmitButton", Px(160, 1172, 400, 88), "이력서 보내기", true, 32);
  m.submitButton->onClick.AddListener([&m] { m.SubmitFunc(); });
}

// The caller's answer: the name, the caller standing beside the answer, and its button.
GameObject* BuildAnswerPopup(Scene& scene, GameObject* parent, ResumeManager& m) {
  GameObject* popup = Popup(scene, parent, "NoticeMessagePopup",
                            RectTransform::Box({0.5f, 0.5f}, {0, 0}, {620, 620}));
  GameObject* panel = PanelOf(popup);
  // ShowCaller addresses the texts by position, name at 0 and answer at 1, so the name must be
  // created before the answer.
  Text* name = Label(scene, panel, "CallerName", Px(250, 50, 330, 56), "", kTitleSize,
                     TextAnchor::MiddleLeft);
  name->bold = true;
  Text* answer =
      Label(scene, panel, "Text", Px(250, 120, 340, 300), "", kBodySize, TextAnchor::UpperLeft);
  answer->richText = false;  // it names the heroine as the player typed her name
  answer->lineSpacing = 1.25f;
  m.noticeMessagePopup_Standing =
      BuildCharacterPortrait(scene, panel, "Standing", Px(20, 40, 220, 440));
  // Goes through NoticeInputFunc rather than just hiding the popup, as the next step depends on
  // the outcome: the planner notice after a hire, nothing more after a refusal.
  TextButton(scene, panel, "ConfirmButton", RectTransform::Box({0.5f, 1}, {0, -40}, {260, 90}),
             "확인", true)
      ->onClick.AddListener([&m] { m.NoticeInputFunc(); });
  return popup;
}

GameObject* BuildTimerPopup(Scene& scene, GameObject* parent, ResumeManager& m) {
  GameObject* popup = Popup(scene, parent, "ResumeTimerPopup", Px(60, 340, 600, 560));
  GameObject* panel = PanelOf(popup);
  Label(scene, panel, "Text", Px(40, 50, 520, 150), kTimerText, kBodySize)->lineSpacing = 1.3f;
  // The price in the caption is plain text; a change to kPrice has to be made here as well.
  TextButton(scene, panel, "BuyCashButton", Px(60, 230, 480, 90), "2000 플로르로 바로 받기", true)
      ->onClick.AddListener([&m] { m.OnClickBuyCashResume(); });
  // The four hours are likewise written out and must agree with what is taken off the wait for a
  // video.
  TextButton(scene, panel, "WatchAdButton", Px(60, 335, 480, 90), "광고 보고 4시간 줄이기", false)
      ->onClick.AddListener([&m] { m.OnClickWatchResumeAd(); });
  TextButton(scene, panel, "CloseButton", Px(180, 450, 240, 80), "닫기", false)
      ->onClick.AddListener([&m] { m.OnClickResumeTimerCloseButton(); });
  return popup;
}

void BuildPopups(Scene& scene, GameObject* canvas, ResumeManager& m) {
  GameObject* popups = Node(scene, canvas, "ResumePopups", RectTransform::Stretch());
  m.submitWarningPopup = BuildClosingMessage(scene, popups, {.name = "SubmitWarningPopup"}).popup;
  QuestionPopup submit =
      BuildQuestionPopup(scene, popups, {.name = "SubmitResumePopup"}, "취소", "보내기");
  GameObject* submitPopup = submit.popup;
  // Saying no only hides the question. Nothing has been spent or drawn yet, and the next
  // SubmitFunc captures shop and chance anew.
  submit.noButton->onClick.AddListener([submitPopup] { submitPopup->SetActive(false); });
  submit.yesButton->onClick.AddListener([&m] { m.SubmitResumeFunc(); });
  m.submitResumePopup = submitPopup;
  MessagePopup sent = BuildMessagePopup(scene, popups, {.name = "SubmitConfirmPopup"});
  // This button and those of the popups after it move pendingStep on, and ShowStep then swaps the
  // popups. Merely hiding one would leave the step standing, and the submit button stays off until
  // it is back at kNone.
  sent.closeButton->onClick.AddListener([&m] { m.SubmitConfirmFunc(); });
  m.submitConfirmPopup = sent.popup;
  MessagePopup call = BuildMessagePopup(scene, popups, {.name = "NoticeContactPopup"}, "전화 받기");
  call.closeButton->onClick.AddListener([&m] { m.NoticeContactConfirmFunc(); });
  m.noticeContactPopup = call.popup;
  m.noticeMessagePopup = BuildAnswerPopup(scene, popups, m);
  MessagePopup scheduled =
      BuildMessagePopup(scene, popups, {.name = "NoticeScheduleInputPopup", .height = 420});
  scheduled.closeButton->onClick.AddListener([&m] { m.ResumeLastConfirmFunc(); });
  m.noticeScheduleInputPopup = scheduled.popup;
  m.resumeTimerPopup = BuildTimerPopup(scene, popups, m);
  m.resumeTimerNoticePopup =
      BuildClosingMessage(scene, popups, {.name = "ResumeTimerNoticePopup"}).popup;
}

// A timer button: a small pill with the countdown, hidden until a wait runs.
GameObject* TimerButton(Scene& scene, GameObject* parent, RectTransform rect, ResumeManager& m) {
  Button* button = TextButton(scene, parent, "ResumeTimerButton", rect, "", false, 22);
  button->onClick.AddListener([&m] { m.OnClickResumeTimerButton(); });
  // ResumeTimerCo shows the button when a countdown starts, and it is hidden again when the wait
  // ends.
  button->gameObject->SetActive(false);
  return button->gameObject;
}

}  // namespace

// Must run before ResumeManager::Start, which already writes to the tabs and timer buttons made
// here.
void BuildResumeView(Scene& scene, GameObject* canvas, ResumeManager& m) {
  // Indexed by shop, in the order of the tabs.
  m.selectStoreSprite = {"bgi_store1", "bgi_store2", "bgi_store3", "bgi_store4"};
  // The order is fixed by kMet, kUnmet and kEmpty, which ShowRequirements uses as indexes.
  m.needStatusSprite = {"resume_need_met", "resume_need_unmet", "resume_need_empty"};
  BuildWindow(scene, canvas, m);
  BuildPopups(scene, canvas, m);
  // The main and planner windows are looked up by path, so they must already be in the scene.
  m.resumeTimer_main = TimerButton(scene, scene.Find("Canvas/MainWindow"),
                                   RectTransform::Box({0, 1}, {40, -24}, {120, 56}), m);
  m.resumeTimer_sche =
      TimerButton(scene, scene.Find("Canvas/ScheduleInputWindow"), Px(170, 1130, 120, 40), m);
  for (const char* path :
       {"Canvas/MainWindow/ResumeButton", "Canvas/ScheduleInputWindow/ResumeButton"}) {
    BindButton(scene, path, [&m] { m.OnClickOpenResumeWindow(); });
  }
}
