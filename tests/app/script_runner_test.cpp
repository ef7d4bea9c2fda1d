// The --script commands against the real scene: failures carry their line numbers.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_runner.h"
#include "tests/support/game_driver.h"

namespace {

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
