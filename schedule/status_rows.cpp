// The eight value rows and their view.
#include "schedule/status_rows.h"

#include <fmt/format.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "state/data_controller.h"
#include "state/xml_player_status_data.h"
#include "state/xml_schedule_data.h"
#include "ui/stat_bar.h"
#include "ui/view_kit.h"

namespace status_rows {

// Ties each of the eight values to the places it is read from and builds the objects that show one
// of them. A row's number links the two: it picks an entry here, whose getter and member pointers
// let one loop serve all values, and BuildRow takes the label from that same entry. The order
// therefore matters, and fatigue stays last to match kFatigueRow.
const std::array<Row, kRowCount> kRows{{
    {"체력", &DataController::GetStrength, &ScheduleMenuData::Str, &PlayerStatuseData::Str},
    {"멘탈", &DataController::GetMental, &ScheduleMenuData::Men, &PlayerStatuseData::Men},
    {"손재주", &DataController::GetDexterity, &ScheduleMenuData::Dex, &PlayerStatuseData::Dex},
    {"말재주", &DataController::GetSpeak, &ScheduleMenuData::Spe, &PlayerStatuseData::Spe},
    {"매력", &DataController::GetCharm, &ScheduleMenuData::Cha, &PlayerStatuseData::Cha},
    {"감수성", &DataController::GetSensitivity, &ScheduleMenuData::Sen, &PlayerStatuseData::Sen},
    {"인기", &DataController::GetPopular, &ScheduleMenuData::Pop, &PlayerStatuseData::Pop},
    {"피로도", &DataController::GetSick, &ScheduleMenuData::Sic, &PlayerStatuseData::Sic},
}};

namespace {
using namespace ViewKit;
constexpr float kLabelWidth = 104;
constexpr float kValueWidth = 64;
constexpr float kChangeWidth = 92;
constexpr float kBarGap = 14;
constexpr float kBarHeight = 22;
constexpr Color kBeforeFill = Color::Rgb(0xC9A3B0);
}  // namespace

// `k` indexes kRows without a check, so it must be 0 to 7. The value and change texts start empty.
RowView BuildRow(Scene& scene, GameObject* parent, int k, RectTransform rect) {
  GameObject* row = Node(scene, parent, fmt::format("Row{}", k), rect);
  const float width = rect.sizeDelta.x;
  const float height = rect.sizeDelta.y;
  Label(scene, row, "Label", Px(0, 0, kLabelWidth, height), kRows[static_cast<size_t>(k)].label,
        kSmallSize + 2, TextAnchor::MiddleLeft);
  Label(scene, row, "Value", Px(kLabelWidth, 0, kValueWidth, height), "", kSmallSize + 2,
        TextAnchor::MiddleRight)
      ->bold = true;
  Label(scene, row, "Change", Px(width - kChangeWidth, 0, kChangeWidth, height), "", kSmallSize,
        TextAnchor::MiddleRight);
  const float barLeft = kLabelWidth + kValueWidth + kBarGap;
  // In a row 600 wide and 52 high the bar starts at 104 + 64 + 14 = 182, is 600 - 92 - 14 - 182 =
  // 312 wide and sits 15 from the top.
  const RectTransform bar =
      Px(barLeft, (height - kBarHeight) / 2, width - kChangeWidth - kBarGap - barLeft, kBarHeight);
  RowView view;
  view.row = row;
  view.after = BuildStatBar(scene, row, "After", bar, kSliderTrack, kWhite);
  // Shares the rectangle of the "after" bar and has a transparent track, so the lower bar shows
  // wherever this fill does not reach.
  view.before = BuildStatBar(scene, row, "Before", bar, Color{0, 0, 0, 0}, kBeforeFill);
  return view;
}

}  // namespace status_rows
