// The terminal stays quiet while the game goes well: a start, a New game and a restart echo
// nothing to stderr, and debug.log keeps what happened without a line per record.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

TEST(TerminalLog, AStartANewGameAndARestartEchoNothing) {
  testing::internal::CaptureStderr();
  std::string file;
  {
    DriverOptions options;
    options.echo = Log::Echo::kWarnings;
    GameDriver d(options);
    title_steps::StartNewRun(d, "하늘");
    d.Restart();
    d.RunSeconds(1);
    file = Files::ReadAll(d.dataFolder() / "debug.log").value_or("");
  }
  Log::Init(std::nullopt, Log::Echo::kNone);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(file.find("[info] 테이블 읽기"), std::string::npos);
  EXPECT_EQ(file.find("R_0101 ||"), std::string::npos) << "one line per item";
  EXPECT_EQ(file.find("petal_ach_1 "), std::string::npos) << "one line per achievement";
}

}  // namespace
