// The --script commands against the real scene: failures carry their line numbers.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "platform/ui.h"
#include "tests/support/game_driver.h"

namespace {

// Feeds script text to RunScript on a driven session and compares its return value, the number of
// failed commands, with the exact text of its error stream. A failed command does not stop the
// script, so one run can check several failures and the state the later commands meet.
TEST(ScriptRunner, ReportsEachFailedCommandWithItsLineNumber) {
  GameDriver d;
  GameObject* hidden = d.scene().Create("Hidden", d.Find("Canvas"));
  hidden->SetActive(false);
  std::istringstream script(
      "# a comment\n"
      "frames 3\n"
      "tap Canvas/NoSuchButton\n"
      "tap Canvas/Hidden\n"
      "wait 0.5\n"
      "frames many\n"
      "dance\n"
      "quit\n"
      "tap Canvas/AfterQuit\n");
  std::ostringstream errors;
  int64_t before = d.scene().frameCount();
  EXPECT_EQ(RunScript(d.session(), script, errors), 4);
  EXPECT_EQ(errors.str(),
            "line 3: no such object: Canvas/NoSuchButton\n"
            "line 4: not visible: Canvas/Hidden\n"
            "line 6: frames needs a whole number: many\n"
            "line 7: unknown command: dance\n");
  // Three frames from the first command and 0.5 s at 60 frames a second, 30, from the wait; the
  // failed commands must add none.
  EXPECT_EQ(d.scene().frameCount() - before, 3 + 30);
}

TEST(ScriptRunner, ShotWritesAPng) {
  GameDriver d;
  std::string file = (d.dataFolder() / "shot.png").string();
  std::istringstream script("frames 1\nshot " + file + "\n");
  std::ostringstream errors;
  EXPECT_EQ(RunScript(d.session(), script, errors), 0) << errors.str();
  EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace

namespace {

// A covered target fails with what covers it; `expect` checks what the player sees.
TEST(ScriptRunner, ACoveredTapAndFailedExpectationsAreReportedWithTheirLines) {
  GameDriver d;
  std::istringstream script(
      "wait 3\n"
      "expect Canvas/TitleWindow/UpdatePopup visible\n"
      "tap Canvas/TitleWindow/StartButton\n"
      "expect Canvas/TitleWindow/StartPopup hidden\n"
      "expect Canvas/TitleWindow/UpdatePopup/Panel/Title 업데이트 안내\n"
      "expect Canvas/TitleWindow/UpdatePopup/Panel/Title 새 소식\n"
      "tap Canvas/TitleWindow/UpdatePopup/Panel/YesButton\n"
      "expect Canvas/TitleWindow/UpdatePopup visible\n"
      "tap Canvas/TitleWindow/StartButton\n"
      "expect Canvas/TitleWindow/StartPopup visible\n"
      "expect Canvas/NoSuchLabel 하늘\n");
  std::ostringstream errors;
  EXPECT_EQ(RunScript(d.session(), script, errors), 4);
  EXPECT_EQ(errors.str(),
            "line 3: Canvas/TitleWindow/StartButton is covered by "
            "Canvas/TitleWindow/UpdatePopup/Panel\n"
            "line 6: Canvas/TitleWindow/UpdatePopup/Panel/Title shows \"업데이트 안내\", not "
            "\"새 소식\"\n"
            "line 8: not visible: Canvas/TitleWindow/UpdatePopup\n"
            "line 11: no text at: Canvas/NoSuchLabel\n");
}

TEST(ScriptRunner, ExpectReadsALabelAsShownWithoutItsTags) {
  GameDriver d;
  GameObject* label = d.scene().Create("Label", d.Find("Canvas"));
  label->AddComponent<Text>()->text = "<color=#5f2930>500,000</color>\n<b>골드</b>";
  // The script receives a backslash and an n, since a real line break would end the command;
  // expect matches them to the label's own line break.
  std::istringstream script("expect Canvas/Label 500,000\\n골드\n");
  std::ostringstream errors;
  EXPECT_EQ(RunScript(d.session(), script, errors), 0) << errors.str();
}

}  // namespace
