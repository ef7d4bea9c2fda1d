// The planner window: week row, the 14 slots (weekend panel apart), sums, tabs, the menu, Start,
// and the popups.
#include <string>

#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_manager.h"
#include "schedule/schedule_views.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

constexpr float kWidth = 720;
// A row and its gap make a pitch of 74, so the weekday rows start at 200, 274, 348, 422 and 496.
constexpr float kRowHeight = 66;
constexpr float kRowGap = 8;
constexpr float kWeekdayTop = 200;
constexpr float kDayColumn = 90;  // width of the day words
// Half of what the margins, the day column and the gap of 16 between the two slots leave: 307 -
// kMargin. The same 16 is written out in DayRows and WeekRow and must change with it.
constexpr float kSlotWidth = (kWidth - 2 * kMargin - kDayColumn - 16) / 2;

// Indexed by day, 0 for Monday to 6 for Sunday, which is also a slot number divided by two.
constexpr const char* kDayWords[7] = {"월", "화", "수", "목", "금", "토", "일"};

// Shown by SetMenuToDay when a pick finds no empty slot in the pending part.
constexpr const char* kNoticeText =
    "이번 주 스케줄이 모두 채워졌어요.\n빼고 싶은 스케줄을 먼저 눌러 주세요.";
constexpr const char* kWarningText =
    "아직 비어 있는 칸이 있어요.\n모든 칸을 채운 뒤에 시작해 주세요.";
constexpr const char* kStartText = "이대로 스케줄을 시작할까요?";
// Promises that the part starts either way, so both answers must keep ending in StartPart.
constexpr const char* kOverCostText =
    "골드가 모자라요.\n광고를 보고 용돈을 받을까요?\n(어느 쪽이든 스케줄은 시작돼요)";

// A question whose "no" closes it.
QuestionPopup Question(Scene& scene, GameObject* window, const PopupLook& look,
                       std::string_view noText, std::string_view yesText) {
  // Only "no" is bound here. The caller binds "yes", and that handler has to hide the popup
  // itself, as CheckScheduleDoingConfirmFunc and DeleteFixedSchedule do.
  const QuestionPopup question = BuildQuestionPopup(scene, window, look, noText, yesText);
  GameObject* popup = question.popup;
  question.noButton->onClick.AddListener([popup] { popup->SetActive(false); });
  return question;
}

// One slot of the week: a tappable plate with an icon and a one-line name, both blank at first. A
// tap asks the manager to remove what the slot holds.
GameObject* Slot(Scene& scene, GameObject* parent, int index, float x, float y,
                 ScheduleManager& manager) {
  Image* face = Panel(scene, parent, fmt::format("Slot{}", index), Px(x, y, kSlotWidth, kRowHeight),
                      kWhite, 18);
  Button* button = face->gameObject->AddComponent<Button>();
  // An empty slot has nothing to remove, so the button starts disabled. CheckScheduleCodeForDelete
  // tests the slot's removable flag again in case of a tap.
  button->interactable = false;
  button->onClick.AddListener([&manager, index] { manager.CheckScheduleCodeForDelete(index); });
  Image* icon = Panel(scene, face->gameObject, "Icon", Px(12, 11, 44, 44), kWhite, 22);
  // Lets a tap on the icon reach the slot's button.
  icon->raycastTarget = false;
  icon->gameObject->SetActive(false);
  // Starts right of the icon at 64 and leaves 12 free at the right edge, hence the width less 76.
  Text* label = Label(scene, face->gameObject, "Label", Px(64, 0, kSlotWidth - 76, kRowHeight), "",
                      kBodySize, TextAnchor::MiddleLeft);
  label->wrap = false;
  return face->gameObject;
}

// One row per day: the day word, then the morning and afternoon slots.
void DayRows(Scene& scene, GameObject* parent, int firstDay, int days, float top,
             ScheduleManager& manager) {
  // d places the row and day names it. The weekend call passes firstDay 5, so its rows start at
  // its own top yet stand for days 5 and 6.
  for (int d = 0; d < days; ++d) {
    const int day = firstDay + d;
    const float y = top + static_cast<float>(d) * (kRowHeight + kRowGap);
    Panel(scene, parent, fmt::format("Day{}", day), Px(kMargin, y, kDayColumn - 10, kRowHeight),
          day >= 5 ? kSage : kBlush, 18);
    Label(scene, parent, fmt::format("DayWord{}", day), Px(kMargin, y, kDayColumn - 10, kRowHeight),
          kDayWords[day], kBodySize);
    for (int half = 0; half < 2; ++half) {
      // Two slots a day, morning first: Wednesday afternoon is 2 * 2 + 1 = 5.
      // ScheduleManager::SetShceduleData copies the slots out in this same order.
      const int slot = 2 * day + half;
      const float x = kMargin + kDayColumn + static_cast<float>(half) * (kSlotWidth + 16);
      // The weekday call fills entries 0 to 9 and the weekend call 10 to 13, so the array is
      // complete only after both.
      manager.weekButton[static_cast<size_t>(slot)] = Slot(scene, parent, slot, x, y, manager);
    }
  }
}

void WeekRow(Scene& scene, GameObject* window, ScheduleManager& manager) {
  manager.pastButton =
      TextButton(scene, window, "PastButton", Px(kMargin, 100, 90, 70), "◀", false);
  manager.pastButton->onClick.AddListener([&manager] { manager.ChangePastWeek(); });
  manager.nextButton =
      TextButton(scene, window, "NextButton", Px(kWidth - kMargin - 90, 102, 90, 66), "▶", false);
  manager.nextButton->onClick.AddListener([&manager] { manager.ChangeNextWeek(); });
  GameObject* time = Node(scene, window, "TimeImage", Px(140, 100, 440, 70));
  // The shown week is created before its neighbours although it sits between them, so a lookup by
  // label position meets it first.
  Label(scene, time, "Shown", Px(110, 0, 220, 70), "", kBodySize)->bold = true;
  Label(scene, time, "Previous", Px(0, 0, 110, 70), "", kSmallSize)->color =
      WithAlpha(kPlum, 0.55f);
  Label(scene, time, "Next", Px(330, 0, 110, 70), "", kSmallSize)->color = WithAlpha(kPlum, 0.55f);
  manager.timeImage = time;
  for (int half = 0; half < 2; ++half) {
    // The same formula as in DayRows, which keeps the morning and afternoon words above their
    // columns.
    const float x = kMargin + kDayColumn + static_cast<float>(half) * (kSlotWidth + 16);
    Label(scene, window, half == 0 ? "AmWord" : "PmWord", Px(x, 172, kSlotWidth, 28),
          half == 0 ? "오전" : "오후", kSmallSize)
        ->color = WithAlpha(kPlum, 0.7f);
  }
}

// The current week's label is the window's title; the help and close buttons sit beside it.
void Header(Scene& scene, GameObject* window, ScheduleManager& manager) {
  Button* help = TextButton(scene, window, "HelpButton", Px(kMargin, 22, 70, 62), "?", false);
  help->onClick.AddListener([&manager] { manager.OpenScheduleInputInformationPopup(); });
  manager.backButton_Schedule = TextButton(scene, window, "BackButton",
                                           Px(kWidth - kMargin - 110, 22, 110, 62), "닫기", false);
  manager.backButton_Schedule->onClick.AddListener(
      [&manager] { manager.CloseScheduleInputWindow(); });
  // Spans 160 to 560 and so is centred on the 720 layout, clear of the help button on its left.
  manager.m_yearAndWeekDisplay = Label(scene, window, "YearAndWeek", Px(160, 10, 400, 86), "", 32);
  manager.m_yearAndWeekDisplay->bold = true;
  manager.m_yearAndWeekDisplay->lineSpacing = 0.95f;
}

void Sums(Scene& scene, GameObject* window, ScheduleManager& manager, float top) {
  Image* sums = Panel(scene, window, "CostAndIncomeImage",
                      Px(kMargin, top, kWidth - 2 * kMargin, 84), WithAlpha(kBlush, 0.45f), 20);
  // Creation order matters: ScheduleManager::RenderSums writes the words to label 0 and the
  // amounts to label 1.
  Label(scene, sums->gameObject, "Words", Px(24, 4, 200, 76), "", kSmallSize,
        TextAnchor::MiddleLeft);
  Label(scene, sums->gameObject, "Sums", Px(240, 4, 376, 76), "", kSmallSize,
        TextAnchor::MiddleRight);
  manager.costAndIncomeImage = sums->gameObject;
}

void Tabs(Scene& scene, GameObject* window, ScheduleManager& manager, float top) {
  constexpr const char* kTabWords[3] = {"수업", "아르바이트", "휴식"};
  // Three equal columns with two gaps of 10 between them. Menu uses the same width, so its buttons
  // line up under the tabs.
  const float width = (kWidth - 2 * kMargin - 20) / 3;
  for (int t = 0; t < 3; ++t) {
    GameObject* tab = Node(scene, window, fmt::format("MenuTypeButton{}", t),
                           Px(kMargin + static_cast<float>(t) * (width + 10), top, width, 62));
    Image* face = tab->AddComponent<Image>();
    face->color = kBlush;
    face->cornerRadius = 20;
    // ShowTab finds this child by its name and shows it on the chosen tab only. It ignores taps so
    // that they reach the tab's button.
    Panel(scene, tab, "Active", RectTransform::Stretch(), kSage, 20)->raycastTarget = false;
    Button* button = tab->AddComponent<Button>();
    Label(scene, tab, "Text", RectTransform::Stretch(), kTabWords[t], kBodySize);
    // t is copied for each tab. The order has to agree with the Tab values, since ShowTab compares
    // them with the position in menuTypeButton.
    button->onClick.AddListener([&manager, t] {
      if (t == 0) manager.ClickStudyButton();
      if (t == 1) manager.ClickArbeitButton();
      if (t == 2) manager.ClickRestButton();
    });
    manager.menuTypeButton[static_cast<size_t>(t)] = tab;
  }
}

void Menu(Scene& scene, GameObject* window, ScheduleManager& manager, float top) {
  const float width = (kWidth - 2 * kMargin - 20) / 3;
  constexpr float kHeight = 118;
  GameObject* list = Node(scene, window, "SelectMenu", Px(0, top, kWidth, 2 * kHeight + 10));
  // Lays the buttons out in a grid of three columns and two rows: button 4 goes to column 1, row
  // 1. From button 6 on the places repeat, so button 7 lies on button 1; ShowTab keeps those later
  // ones hidden.
  for (int k = 0; k < ScheduleManager::kMenuButtons; ++k) {
    const int column = k % 3;
    const int row = (k / 3) % 2;
    Image* face = Panel(scene, list, fmt::format("SelectButton{}", k),
                        Px(kMargin + static_cast<float>(column) * (width + 10),
                           static_cast<float>(row) * (kHeight + 10), width, kHeight),
                        kCream, 20);
    Button* button = face->gameObject->AddComponent<Button>();
    // Passes only the button's position. SetMenuToDay looks up the code that ShowTab stored for
    // it, so one listener serves all three tabs.
    button->onClick.AddListener([&manager, k] { manager.SetMenuToDay(k); });
    // The name must be created before the effect line, because ShowTab writes them as labels 0 and
    // 1.
    Label(scene, face->gameObject, "Label", Px(8, 6, width - 16, 72), "", 28)->lineSpacing = 0.95f;
    Text* effect = Label(scene, face->gameObject, "Effect", Px(6, 78, width - 12, 34), "", 22);
    effect->color = Color::Rgb(0x6b8a5c);
    manager.selectButton[static_cast<size_t>(k)] = face->gameObject;
  }
}

// Beside the start: the status, the job application and the time leap, whose windows bind them.
void BottomRow(Scene& scene, GameObject* window) {
  // Steps of 130 are a button of 120 and a gap of 10. The last button ends at kMargin + 400, on
  // the same row as the start button at 450.
  constexpr struct {
    const char* name;
    const char* text;
    float x, width;
  } kButtons[] = {{"StatusButton", "상태", kMargin, 120},
                  {"ResumeButton", "이력서", kMargin + 130, 120},
                  {"TimeLeapButton", "타임리프", kMargin + 260, 140}};
  for (const auto& b : kButtons) {
    TextButton(scene, window, b.name, Px(b.x, 1170, b.width, 84), b.text, false, 26);
  }
}

void Popups(Scene& scene, GameObject* window, ScheduleManager& manager) {
  manager.noticePopup =
      BuildClosingMessage(scene, window, {.name = "NoticePopup", .text = kNoticeText}).popup;
  manager.startWarningPopup =
      BuildClosingMessage(scene, window, {.name = "StartWarningPopup", .text = kWarningText}).popup;

  const QuestionPopup start =
      Question(scene, window, {.name = "StartNoticePopup", .text = kStartText, .height = 320},
               "취소", "시작");
  // "Yes" does not always start at once: when the money falls short of the cost, the handler opens
  // the over-cost question instead.
  start.yesButton->onClick.AddListener([&manager] { manager.CheckScheduleDoingConfirmFunc(); });
  manager.startNoticePopup = start.popup;

  // Either answer starts the part: "no" goes on without the video.
  const QuestionPopup cost = BuildQuestionPopup(
      scene, window, {.name = "OverCostPopup", .text = kOverCostText, .height = 420}, "그냥 시작",
      "광고 보기");
  // Both handlers hide the popup themselves, so the plain builder is used here and not Question,
  // whose "no" would merely close it.
  cost.yesButton->onClick.AddListener([&manager] { manager.OnClickGetMoneyByAd_Yes(); });
  cost.noButton->onClick.AddListener([&manager] { manager.OnClickGetMoneyByAd_No(); });
  manager.overCostPopup = cost.popup;

  // Has no text of its own: CheckScheduleCodeForDelete writes the question with the shop's name
  // just before showing it.
  const QuestionPopup quit =
      Question(scene, window, {.name = "DeleteStorePopup"}, "취소", "그만두기");
  quit.yesButton->onClick.AddListener([&manager] { manager.DeleteFixedSchedule(); });
  manager.deleteStorePopup = quit.popup;

  // Opened empty; OpenScheduleInputInformationPopup fills it each time. The smaller, top-left text
  // is for a numbered list rather than a short message.
  const MessagePopup help = BuildClosingMessage(
      scene, window, {.name = "ScheduleInputInformationPopup", .height = 620, .width = 640});
  help.text->fontSize = 26;
  help.text->alignment = TextAnchor::UpperLeft;
  manager.scheduleInputInformationPopup = help.popup;
}

}  // namespace

// Builds the planner from top to bottom, each block placed from the end of the one above, and
// stores the objects the manager later renders into. Taps go straight to ScheduleManager methods;
// no planning state is kept here.
void BuildScheduleInputView(Scene& scene, GameObject* canvas, ScheduleManager& manager) {
  Image* window = Panel(scene, canvas, "ScheduleInputWindow", RectTransform::Stretch(), kCream, 0);
  GameObject* w = window->gameObject;
  manager.scheduleInputWindow = w;
  Header(scene, w, manager);
  WeekRow(scene, w, manager);
  GameObject* weekday = Node(scene, w, "InputSchedule_weekday", RectTransform::Stretch());
  DayRows(scene, weekday, 0, 5, kWeekdayTop, manager);
  // 200 + 5 * 74 + 6 = 576, just below the Friday row.
  const float weekendTop = kWeekdayTop + 5 * (kRowHeight + kRowGap) + 6;
  GameObject* weekend = Node(scene, w, "InputSchedule_weekend", RectTransform::Stretch());
  DayRows(scene, weekend, 5, 2, weekendTop, manager);
  // The weekend rows have a parent of their own so the manager can handle them apart from the
  // weekdays.
  manager.inputSchedule_weekend = weekend;
  // 576 + 2 * 74 + 6 = 730. The tabs then start at 826 and the menu at 900; its two rows end at
  // 1146, above the bottom row at 1170. A taller slot row pushes all of these down and uses up
  // that space.
  const float sumsTop = weekendTop + 2 * (kRowHeight + kRowGap) + 6;
  Sums(scene, w, manager, sumsTop);
  Tabs(scene, w, manager, sumsTop + 96);
  Menu(scene, w, manager, sumsTop + 170);
  BottomRow(scene, w);
  manager.startButton =
      TextButton(scene, w, "StartButton", Px(450, 1170, 230, 84), "스케줄 시작", true, 32);
  manager.startButton->onClick.AddListener([&manager] { manager.StartOpenWindow(); });
  // Created last, after everything the popups have to cover.
  Popups(scene, w, manager);
  w->SetActive(false);
}
