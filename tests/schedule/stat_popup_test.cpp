// The stat-change popup of the play-out: one row per value the slot changes and one for fatigue,
// the values before the change and the change in colour, bars that end on the new values, the
// overlay that holds the next tap while they move, and a layout that depends on the rows alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "schedule/change_staus_display.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/xml_schedule_data.h"
#include "tests/schedule/schedule_fixture.h"
#include "ui/stat_bar.h"

namespace {

using namespace schedule_test;

constexpr const char* kRows = "Canvas/ScheduleDoingWindow/StatusDisplay/Backdrop";

std::string RowPath(int k) { return fmt::format("{}/Row{}", kRows, k); }

// What a row shows: its value before the slot and its change as written.
struct RowShown {
  std::string value;
  std::string change;
  bool operator==(const RowShown&) const = default;
};

std::map<int, RowShown> ShownRows(GameDriver& d) {
  std::map<int, RowShown> rows;
  for (int k = 0; k < status_rows::kRowCount; ++k) {
    if (!d.IsActive(RowPath(k))) continue;
    rows[k] = {d.Text(RowPath(k) + "/Value"), d.Text(RowPath(k) + "/Change")};
  }
  return rows;
}

// Every value the slot changes, shown before the change: the rows of one slot.
struct Case {
  const char* name;
  std::string code;
  std::function<void(GameDriver&)> setUp;
  std::map<int, RowShown> rows;
  // The bars at rest afterwards: the moving bar of each row ends on the new value.
  std::map<int, int> after;
};

void PlanFirstSlot(GameDriver& d, const std::string& code) {
  if (code == "sic1_hos") {
    Planner(d).SetSickSchedule(true);
  } else {
    Pick(d, {code});
  }
  PickHomeRestForTheRest(d);
}

TEST(StatPopup, ShowsEachChangedValueAndFatigueBeforeTheChangeAndEndsOnTheNewValues) {
  const Case kCases[] = {
      {"hospital-1-row",
       "sic1_hos",
       [](GameDriver& d) { Data(d).SetSick(30); },
       {{7, {"30", "<color=#0007FF>-30</color>"}}},
       {{7, 0}}},
      {"chores-4-rows",
       "ptj1_hom",
       [](GameDriver& d) { Data(d).SetStrength(600); },
       {{0, {"600", "<color=#0007FF>+1</color>"}},
        {1, {"80", "<color=#0007FF>+1</color>"}},
        {2, {"10", "<color=#0007FF>+1</color>"}},
        {7, {"0", "<color=#FF0000>+4</color>"}}},
       {{0, 601}, {1, 81}, {2, 11}, {7, 4}}},
      // A shopping trip that changes everything (the table's row rewritten for the test); a loss
      // shows what is really lost: 말재주 1 falls by 1, not 2.
      {"all-8-rows",
       "fre2_sho",
       [](GameDriver& d) {
         ScheduleMenuData& row =
             d.Get<XmlScheduleData>()
                 ->GetData()[static_cast<size_t>(schedule::ActivityIndex("fre2_sho"))];
         row.Str = 2, row.Men = -3, row.Dex = 1, row.Spe = -2, row.Cha = 4, row.Sen = 1,
         row.Pop = 3, row.Sic = -10;
         Data(d).SetSpeak(1);
         Data(d).SetSick(20);
       },
       {{0, {"80", "<color=#0007FF>+2</color>"}},
        {1, {"80", "<color=#FF0000>-3</color>"}},
        {2, {"10", "<color=#0007FF>+1</color>"}},
        {3, {"1", "<color=#FF0000>-1</color>"}},
        {4, {"10", "<color=#0007FF>+4</color>"}},
        {5, {"5", "<color=#0007FF>+1</color>"}},
        {6, {"0", "<color=#0007FF>+3</color>"}},
        {7, {"20", "<color=#0007FF>-10</color>"}}},
       {{0, 82}, {1, 77}, {2, 11}, {3, 0}, {4, 14}, {5, 6}, {6, 3}, {7, 10}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GameDriver d;
    NewRun(d);
    c.setUp(d);
    PlanFirstSlot(d, c.code);
    Start(d);
    ASSERT_TRUE(d.Tap(kNext));  // the heroine's line: the popup opens, the change is made
    EXPECT_TRUE(d.IsActive("Canvas/ScheduleDoingWindow/StatusDisplay"));
    EXPECT_EQ(ShownRows(d), c.rows);
    // While the bars move, the next tap is not taken.
    EXPECT_TRUE(d.IsActive(kTouchPanel));
    d.TapThrough(kNext);
    EXPECT_EQ(PlayOut(d).cnt_dia, 2);
    WaitForTheBars(d);
    auto& popup = *d.Get<ChangeStausDisplay>();
    for (const auto& [k, value] : c.after) {
      const size_t i = static_cast<size_t>(k);
      const float end = std::min(value / 500.0f, 1.0f);
      const bool loss = value < std::stoi(c.rows.at(k).value);
      EXPECT_FLOAT_EQ((loss ? popup.statusSlider_Before[i] : popup.statusSlider_After[i])->value(),
                      end)
          << "row " << k;
      EXPECT_EQ(popup.statusSlider_After[i]->fill->sprite,
                (k == 7 ? value <= std::stoi(c.rows.at(k).value) : !loss) ? "statBer_increase"
                                                                          : "statBer_decrease")
          << "row " << k;
    }
    EXPECT_TRUE(d.Screenshot(Shot(std::string("stat-popup-") + c.name)));
    Next(d);  // the closing line closes the popup
    EXPECT_FALSE(d.IsActive("Canvas/ScheduleDoingWindow/StatusDisplay"));
  }
}

TEST(StatPopup, ALessonsBigSuccessShowsItsDoubledGainsAndFatigueOnce) {
  GameDriver d;
  NewRun(d);
  PlanFirstSlot(d, "edu2_flo");
  NextDrawIs(d, 0, 100, 0);
  Start(d);
  ASSERT_TRUE(d.Tap(kNext));
  EXPECT_EQ(ShownRows(d), (std::map<int, RowShown>{{2, {"10", "<color=#0007FF>+10</color>"}},
                                                   {5, {"5", "<color=#0007FF>+2</color>"}},
                                                   {7, {"0", "<color=#FF0000>+7</color>"}}}));
}

// The rows stand in index order one spacing apart on a backdrop that holds them all, and an
// opening looks the same whatever the opening before it showed.
TEST(StatPopup, TheLayoutFollowsFromTheNumberOfRowsAlone) {
  GameDriver d;
  NewRun(d);
  PlayOut(d).scheduleDoingPanel->SetActive(true);
  auto& popup = *d.Get<ChangeStausDisplay>();
  auto place = [&](const char* code) {
    popup.DisplayStatusOn(code);
    d.RunFrames(1);
    std::vector<RectF> rows;
    for (int k = 0; k < status_rows::kRowCount; ++k) {
      if (d.IsActive(RowPath(k))) rows.push_back(ComputeWorldRect(d.Find(RowPath(k))));
    }
    return std::pair{ComputeWorldRect(d.Find(kRows)), rows};
  };
  const auto chores = place("ptj1_hom");
  ASSERT_EQ(chores.second.size(), 4u);
  ScheduleMenuData& shopping =
      d.Get<XmlScheduleData>()->GetData()[static_cast<size_t>(schedule::ActivityIndex("fre2_sho"))];
  shopping.Str = shopping.Dex = shopping.Spe = shopping.Sen = shopping.Pop = 1;
  const auto all = place("fre2_sho");
  const auto hospital = place("sic1_hos");
  EXPECT_EQ(place("ptj1_hom"), chores);
  ASSERT_EQ(all.second.size(), 8u);
  ASSERT_EQ(hospital.second.size(), 1u);
  for (const auto& [backdrop, rows] : {chores, all, hospital}) {
    const float spacing = ChangeStausDisplay::LayoutFor(static_cast<int>(rows.size())).posY;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_GE(rows[i].y, backdrop.y);
      EXPECT_LE(rows[i].y + rows[i].h, backdrop.y + backdrop.h);
      if (i > 0) {
        EXPECT_FLOAT_EQ(rows[i].y - rows[i - 1].y, spacing);
      }
    }
  }
  EXPECT_LT(hospital.first.h, chores.first.h);
  EXPECT_LT(chores.first.h, all.first.h);
}

}  // namespace
