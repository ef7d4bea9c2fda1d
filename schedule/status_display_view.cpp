// The status window and the weekly settlement window over the main screen and the planner: the
// eight value rows each, and the settlement's week, income, expenses and money.
#include "platform/scene.h"
#include "platform/ui.h"
#include "schedule/schedule_views.h"
#include "schedule/status_display_manager.h"
#include "ui/view_kit.h"

namespace {

using namespace ViewKit;

constexpr float kPanelWidth = 640;
constexpr float kRowWidth = kPanelWidth - 2 * kMargin;
constexpr float kRowHeight = 56;
// The distance from one row's top to the next; with rows 56 high it leaves a gap of 10.
constexpr float kRowSpacing = 66;

// Stacks the rows downward from `top` and stores each one's parts under its own index, which
// SetStatusWindowData relies on. From a top of 120, the eighth row starts at 120 + 7 * 66 = 582
// and ends at 638.
void BuildRows(Scene& scene, GameObject* panel, float top, StatusDisplayManager::Rows& rows) {
  for (int k = 0; k < status_rows::kRowCount; ++k) {
    status_rows::RowView row = status_rows::BuildRow(
        scene, panel, k,
        Px(kMargin, top + static_cast<float>(k) * kRowSpacing, kRowWidth, kRowHeight));
    rows.obj[static_cast<size_t>(k)] = row.row;
    rows.before[static_cast<size_t>(k)] = row.before;
    rows.after[static_cast<size_t>(k)] = row.after;
  }
}

// Returns the whole popup, which is what gets shown and hidden; the contents go on its panel,
// found with PanelOf. Both windows share kPanelWidth because the row and money positions are
// worked out from it.
GameObject* Window(Scene& scene, GameObject* canvas, const char* name, float height) {
  return Popup(scene, canvas, name,
               RectTransform::Box({0.5f, 0.5f}, {0, 0}, {kPanelWidth, height}));
}

Text* Title(Scene& scene, GameObject* panel, const char* name, float y, std::string_view text) {
  Text* title = Label(scene, panel, name, Px(kMargin, y, kRowWidth, 56), text, kTitleSize);
  title->bold = true;
  return title;
}

void BuildStatusWindow(Scene& scene, GameObject* canvas, StatusDisplayManager& m) {
  constexpr float kHeight = 820;
  m.statusWindow = Window(scene, canvas, "StatusWindow", kHeight);
  GameObject* panel = PanelOf(m.statusWindow);
  Title(scene, panel, "Title", 40, "상태");
  BuildRows(scene, panel, 120, m.statusObj);
  m.closeButton_Status =
      TextButton(scene, panel, "CloseButton", Px(190, kHeight - 130, 260, 90), "닫기", true);
  // The listener holds a reference to the manager, which must outlive the button.
  m.closeButton_Status->onClick.AddListener([&m] { m.CloseDisplayStatusWindow(); });
}

// The money row: its caption on the left, the number on the right.
Text* MoneyRow(Scene& scene, GameObject* panel, const char* name, const char* caption, float y) {
  // The caption gets a suffixed name, leaving the plain name to the number, which the manager
  // rewrites.
  Label(scene, panel, std::string(name) + "Caption", Px(kMargin + 10, y, 240, 50), caption,
        kBodySize, TextAnchor::MiddleLeft);
  // The number's box ends 10 inside the right margin, mirroring the caption's inset on the left.
  return Label(scene, panel, name, Px(kPanelWidth - kMargin - 310, y, 300, 50), "", kBodySize,
               TextAnchor::MiddleRight);
}

void BuildSettlementWindow(Scene& scene, GameObject* canvas, StatusDisplayManager& m) {
  constexpr float kHeight = 1040;
  m.calculateWindow = Window(scene, canvas, "CalculateWindow", kHeight);
  GameObject* panel = PanelOf(m.calculateWindow);
  Title(scene, panel, "Title", 30, "주간 정산");
  m.timeText = Label(scene, panel, "TimeText", Px(kMargin, 90, kRowWidth, 70), "", kSmallSize);
  m.timeText->color = WithAlpha(kPlum, 0.7f);
  BuildRows(scene, panel, 170, m.calculateObj);
  // Starts the money block below the value rows: 170 + 528 + 14 = 712. The 8 is the row count
  // written out, so it has to follow kRowCount. The last money row then ends at 888, above the
  // close button at 920.
  constexpr float kMoneyTop = 170 + 8 * kRowSpacing + 14;
  Panel(scene, panel, "Divider", Px(kMargin, kMoneyTop, kRowWidth, 3), kBlush, 0)->raycastTarget =
      false;
  m.incomeValue = MoneyRow(scene, panel, "IncomeValue", "수입", kMoneyTop + 18);
  m.expensesValue = MoneyRow(scene, panel, "ExpensesValue", "지출", kMoneyTop + 72);
  m.balanceValue = MoneyRow(scene, panel, "BalanceValue", "소지금", kMoneyTop + 126);
  m.balanceValue->bold = true;
  m.closeButton_Caculate =
      TextButton(scene, panel, "CloseButton", Px(190, kHeight - 120, 260, 90), "확인", true);
  m.closeButton_Caculate->onClick.AddListener([&m] { m.CloseResultStatsuWindow(); });
}

}  // namespace

void BuildStatusDisplayView(Scene& scene, GameObject* canvas, StatusDisplayManager& m) {
  // SetStatusWindowData chooses between these two by good or bad news, not by direction, so a rise
  // in fatigue shows the decrease sprite.
  m.statBerSprite_increase = "statBer_increase";
  m.statBerSprite_decrease = "statBer_decrease";
  BuildStatusWindow(scene, canvas, m);
  BuildSettlementWindow(scene, canvas, m);
  // These buttons belong to other windows and are bound by path, so the main window and the
  // planner must be built before this runs, and renaming either button means changing its path
  // here.
  for (const char* path :
       {"Canvas/MainWindow/StatusButton", "Canvas/ScheduleInputWindow/StatusButton"}) {
    BindButton(scene, path, [&m] { m.OpenDisplayStatusWindow(); });
  }
}
