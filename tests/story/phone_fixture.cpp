// Helpers for phone tests in the real scene.
#include "tests/story/phone_fixture.h"

#include <gtest/gtest.h>

#include <build_settings.h>
#include <fmt/format.h>

#include "platform/resources.h"
#include "story/phone_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/support/title_steps.h"

namespace phone_test {

namespace {
// Takes a run through the same buttons a player would use, from the title to the phone's pages and
// through whole weeks, so that tests start from states the game really reaches. The steps build on
// each other: a run is started or continued first, then the phone is opened from the main screen,
// and its pages from its home. Steps check the window they should arrive at.
constexpr const char* kTips = "Canvas/MainWindow/MainTutorial";
constexpr int kMostTips = 10;
}  // namespace

PhoneManager& Phone(GameDriver& d) { return *d.Get<PhoneManager>(); }

void StartRun(GameDriver& d, std::string_view name) {
  title_steps::StartNewRun(d, name);
  // The limit keeps tips that don't close from looping forever; the check below then fails.
  for (int i = 0; i < kMostTips && d.IsActive(kTips); ++i) ASSERT_TRUE(d.Tap(kTips));
  ASSERT_FALSE(d.IsActive(kTips));
}

void ContinueFromTitle(GameDriver& d) {
  title_steps::OpenStartPopup(d);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/ContinueButton"));
  d.RunSeconds(2.2);
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow"));
}

void OpenPhone(GameDriver& d) {
  ASSERT_TRUE(d.Tap(kPhoneButton));
  ASSERT_TRUE(d.IsActive(kPhone));
}

void OpenPhoneDecliningCalls(GameDriver& d) {
  OpenPhone(d);
  // Declining uses the call up: it is counted in callReceiveCount and won't ring again in this
  // run.
  if (d.IsActive(kCall)) {
    ASSERT_TRUE(d.Tap(std::string(kCall) + "/CloseCall"));
  }
  ASSERT_FALSE(d.IsActive(kCall));
}

void OpenContacts(GameDriver& d) {
  ASSERT_TRUE(d.Tap(fmt::format("{}/ContactButton", kHome)));
  ASSERT_TRUE(d.IsActive(kContacts));
}

std::string Row(int i) { return fmt::format("{}/Row{}", kContacts, i); }

int RowOf(GameDriver& d, std::string_view name) {
  // Six characters and the parents make seven rows. Hidden rows are skipped before their name is
  // read.
  for (int i = 0; i < 7; ++i) {
    if (d.IsActive(Row(i)) && d.Text(Row(i) + "/Name") == name) return i;
  }
  return -1;
}

std::string Speaker(GameDriver& d) { return d.Text(fmt::format("{}/TextBox/Speaker", kCall)); }
std::string Line(GameDriver& d) { return d.Text(fmt::format("{}/TextBox/Dialouge", kCall)); }

void PlayAWeek(GameDriver& d) {
  constexpr const char* kPlannerTips = "Canvas/ScheduleInputWindow/ScheduleTutorial";
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  // Later weeks show no planner tips, and the loop then does nothing.
  for (int i = 0; i < kMostTips && d.IsActive(kPlannerTips); ++i) ASSERT_TRUE(d.Tap(kPlannerTips));
  for (int part = 0; part < 2; ++part) {
    schedule_test::PickHomeRestForTheRest(d);
    schedule_test::Start(d);
    schedule_test::PlayToEnd(d);
  }
  ASSERT_TRUE(d.IsActive("Canvas/MainWindow"));
  ASSERT_TRUE(d.IsActive(schedule_test::kSettlement)) << "the week end shows its settlement";
  // Closed here so that the caller is back on a free main screen.
  schedule_test::CloseSettlement(d);
}

CallDialougeFile PackagedCalls(std::string_view resource) {
  CallDialougeFile calls;
  auto read =
      XmlCallDialougeData::ReadDialouge(Resources(build_settings::kResourcesDir), resource, calls);
  // A script that can't be read is reported here by its name, though the caller still gets the
  // list.
  EXPECT_TRUE(read.has_value()) << resource;
  return calls;
}

}  // namespace phone_test
