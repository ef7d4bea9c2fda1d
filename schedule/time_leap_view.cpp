// The time-leap window over the planner: the pendulum (a flower on a dotted rod in a frame), the
// choice of weeks, the preview of the week returned to and the confirm button with the items
// held.
#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_views.h"
#include "schedule/time_leap.h"
#include "ui/popups.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

// Builds the time-leap window once and stores its objects in the TimeLeap component, which fills
// and moves them afterwards. BuildTimeLeapView makes the titled window, then has one builder each
// for the pendulum, the count, the preview and the confirm button. The button handlers keep a
// reference to the component, so it must outlive them. TimeLeap finds several parts by child name
// or by text position, so names and creation order here are part of the contract with it.
constexpr float kWidth = 720;
constexpr float kPreviewTop = 670;
// Seven rows of 52 with gaps of 6 from 670 put the last one at 670 + 6 * 58 = 1018 and end it at
// 1070, clear of the confirm button at 1110.
constexpr float kRowHeight = 52;
constexpr float kRowGap = 6;
constexpr float kDayColumn = 70;
// The 12 is the gap between a day's two slots; BuildPreview repeats it in its x, and the two must
// change together for the right margin to hold.
constexpr float kSlotWidth = (kWidth - 2 * kMargin - kDayColumn - 12) / 2;
constexpr const char* kDayWords[7] = {"월", "화", "수", "목", "금", "토", "일"};
constexpr Color kRod = Color::Rgb(0x4A2C40, 0.55f);

// A disc of diameter `size` centred at `at`.
GameObject* Disc(Scene& scene, GameObject* parent, const char* name, Vec2 at, float size,
                 Color color) {
  // A corner radius of half the side turns the square panel into a disc.
  Image* disc =
      Panel(scene, parent, name, RectTransform::Box({0, 0}, at, {size, size}), color, size / 2);
  // With the pivot in the middle, the anchored position is the disc's centre, which is what
  // PlacePendulum writes for the rod's dots.
  disc->rectTransform().pivot = {0.5f, 0.5f};
  disc->raycastTarget = false;
  return disc->gameObject;
}

void BuildPendulum(Scene& scene, GameObject* window, TimeLeap& t) {
  Image* frame =
      Panel(scene, window, "PendulumFrame", Px(150, 110, 420, 330), WithAlpha(kSage, 0.35f), 60);
  frame->raycastTarget = false;
  for (size_t i = 0; i < t.pendulumRod.size(); ++i) {
    // The position is only a start: PlacePendulum spreads the dots along the rod when the window
    // opens and on each frame it shows.
    t.pendulumRod[i] = Disc(scene, window, "Rod", {0, 0}, 9, kRod);
  }
  // The flower sits at the middle of the 90 by 90 node, which is also its pivot, so the node's
  // position is the flower's centre.
  GameObject* bob = Node(scene, window, "Pendulum", RectTransform::Box({0, 0}, {0, 0}, {90, 90}));
  bob->transform.pivot = {0.5f, 0.5f};
  Flower(scene, bob, {45, 45}, 24, kRose, kCream);
  t.timeleapPendulum = bob;
  // Must stay at the same point as kPivot in time_leap.cpp, around which the rod turns. It is made
  // last to cover the rod's upper end.
  Disc(scene, window, "Pivot", {360, 150}, 22, kPlum);
}

// A round-cornered button with a drawn minus, or a plus, in plum.
Button* SignButton(Scene& scene, GameObject* window, const char* name, float x, bool plus) {
  // The caption is empty because the sign is drawn from panels: the bar lies at (110 - 34) / 2 =
  // 38 across and (90 - 6) / 2 = 42 down. The strokes ignore raycasts, leaving presses to the
  // button.
  Button* button = TextButton(scene, window, name, Px(x, 505, 110, 90), "", false);
  constexpr float kLong = 34, kThick = 6;
  Panel(scene, button->gameObject, "Bar", Px((110 - kLong) / 2, (90 - kThick) / 2, kLong, kThick),
        kPlum, kThick / 2)
      ->raycastTarget = false;
  if (plus) {
    Panel(scene, button->gameObject, "Upright",
          Px((110 - kThick) / 2, (90 - kLong) / 2, kThick, kLong), kPlum, kThick / 2)
        ->raycastTarget = false;
  }
  return button;
}

void BuildCount(Scene& scene, GameObject* window, TimeLeap& t) {
  Label(scene, window, "Question", Px(kMargin, 455, kWidth - 2 * kMargin, 40),
        "몇 주 전으로 돌아갈까요?", kSmallSize)
      ->color = WithAlpha(kPlum, 0.75f);
  t.b_Decrease = SignButton(scene, window, "DecreaseButton", 170, false);
  t.b_Decrease->onClick.AddListener([&t] { t.DecreaseCount(); });
  // The "0" is a placeholder that ShowCount replaces when the window opens.
  t.t_Count = Label(scene, window, "Count", Px(290, 505, 90, 90), "0", 48);
  t.t_Count->bold = true;
  Label(scene, window, "Weeks", Px(370, 505, 60, 90), "주", kBodySize, TextAnchor::MiddleLeft);
  t.b_Increase = SignButton(scene, window, "IncreaseButton", 440, true);
  t.b_Increase->onClick.AddListener([&t] { t.IncreaseCount(); });
}

GameObject* PreviewSlot(Scene& scene, GameObject* parent, int slot, float x, float y) {
  // The panel's image is on the slot's own object, where InitScheduleBoard looks for it to fade a
  // slot that is planned again.
  Image* face = Panel(scene, parent, fmt::format("Slot{}", slot), Px(x, y, kSlotWidth, kRowHeight),
                      kWhite, 16);
  face->raycastTarget = false;
  // InitScheduleBoard finds this child by the name "Icon" and hides it when the slot has no
  // sprite.
  Image* icon = Panel(scene, face->gameObject, "Icon", Px(10, 9, 34, 34), kWhite, 17);
  icon->raycastTarget = false;
  // Must remain the first text of the slot, since the activity's name is written to text 0.
  Text* label = Label(scene, face->gameObject, "Label", Px(52, 0, kSlotWidth - 60, kRowHeight), "",
                      kSmallSize, TextAnchor::MiddleLeft);
  label->wrap = false;
  return face->gameObject;
}

void BuildPreview(Scene& scene, GameObject* window, TimeLeap& t) {
  t.previewWeek = Label(scene, window, "PreviewWeek",
                        Px(kMargin, kPreviewTop - 50, kWidth - 2 * kMargin, 40), "", kSmallSize);
  t.previewWeek->bold = true;
  GameObject* board = Node(scene, window, "Preview", RectTransform::Stretch());
  for (int day = 0; day < 7; ++day) {
    const float y = kPreviewTop + static_cast<float>(day) * (kRowHeight + kRowGap);
    Panel(scene, board, fmt::format("Day{}", day), Px(kMargin, y, kDayColumn - 8, kRowHeight),
          day >= 5 ? kSage : kBlush, 16)
        ->raycastTarget = false;
    Label(scene, board, fmt::format("DayWord{}", day), Px(kMargin, y, kDayColumn - 8, kRowHeight),
          kDayWords[day], kSmallSize);
    for (int half = 0; half < 2; ++half) {
      // Slots run day by day, two to a day: the second half of Saturday (day 5) is 2 * 5 + 1 = 11.
      // The index must match weekData, which InitScheduleBoard reads with the same number.
      const int slot = 2 * day + half;
      const float x = kMargin + kDayColumn + static_cast<float>(half) * (kSlotWidth + 12);
      t.workTimeImage[static_cast<size_t>(slot)] = PreviewSlot(scene, board, slot, x, y);
    }
  }
}

// The confirm button: its text, then the items held beside a ticket.
void BuildConfirm(Scene& scene, GameObject* window, TimeLeap& t) {
  t.b_Confirm =
      TextButton(scene, window, "ConfirmButton", Px(160, 1110, 400, 100), "되돌리기", true, 34);
  // leapCount is read at the press, so the leap uses the count then chosen.
  t.b_Confirm->onClick.AddListener([&t] { t.UseTimeLeap(t.leapCount); });
  GameObject* face = t.b_Confirm->gameObject;
  // Narrows the caption to leave room for the ticket at 262 and the number at 326.
  face->Find("Text")->transform = RectTransform::Stretch(24, 0, 150, 0);
  Image* ticket = Panel(scene, face, "Ticket", Px(262, 30, 60, 40), kWhite, 0);
  ticket->sprite = "timeleap_ticket";
  ticket->raycastTarget = false;
  // Has to come after the button's own caption: InitDisplayCount writes the items held to text 1.
  Text* held = Label(scene, face, "Held", Px(326, 0, 60, 100), "0", kBodySize,
                     TextAnchor::MiddleLeft, kWhite);
  held->bold = true;
}

}  // namespace

void BuildTimeLeapView(Scene& scene, GameObject* canvas, TimeLeap& t) {
  const TitledWindow titled = BuildTitledWindow(scene, canvas, "TimeLeapWindow", "타임리프");
  GameObject* window = titled.window;
  t.timeleapPopup = window;
  t.backButton_Timeleap = titled.backButton;
  t.backButton_Timeleap->onClick.AddListener([&t] { t.CloseTimeleapWindow(); });
  BuildPendulum(scene, window, t);
  BuildCount(scene, window, t);
  BuildPreview(scene, window, t);
  BuildConfirm(scene, window, t);
  // Created after the window's other contents so that it lies over them.
  t.timeleapLackPopup = BuildClosingMessage(scene, window, {.name = "TimeLeapLackPopup"}).popup;
  BindButton(scene, "Canvas/ScheduleInputWindow/TimeLeapButton", [&t] { t.InitDisplayCount(); });
}
