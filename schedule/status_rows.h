// The heroine's eight values as the stat-change popup and the status windows show them: the
// rows in their order (the seven status values, then fatigue) with what each row reads, and one
// row's view (its label, value and change texts, and two bars drawn one over the other).
#pragma once

#include <array>
#include <string_view>

#include "platform/object.h"

class DataController;
class Scene;
class StatBar;
struct PlayerStatuseData;
struct ScheduleMenuData;

namespace status_rows {

inline constexpr int kRowCount = 8;
inline constexpr int kFatigueRow = 7;
// The value of a full bar.
inline constexpr float kFullBar = 500;

// One row: its label, the live value, the activity's change and the snapshot's field.
struct Row {
  const char* label;
  int (DataController::*current)() const;
  int ScheduleMenuData::*change;
  int PlayerStatuseData::*snapshot;
};
extern const std::array<Row, kRowCount> kRows;

// A row's objects: the row (texts label, value, change in that order) and its two bars, the
// "after" bar under the "before" bar.
struct RowView {
  GameObject* row = nullptr;
  StatBar* before = nullptr;
  StatBar* after = nullptr;
};
// Row `k` named "Row{k}" in `rect` of `parent`, its label written.
RowView BuildRow(Scene& scene, GameObject* parent, int k, RectTransform rect);

}  // namespace status_rows
