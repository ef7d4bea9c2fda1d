// The debug log: lines reach the ring of recent lines and debug.log in the data folder.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LogTest, ALineReachesTheRingAndTheDataFoldersDebugLog) {
  TempFolder folder;
  Log::Init(folder.path(), false);
  Log::ClearRecent();
  Log::Info("암호화");
  Log::Warnf("{} is unreadable; kept as {}", "PlayerItemData.xml", "a copy");
  Log::Error("write failed");

  std::vector<std::string> recent = Log::Recent();
  EXPECT_TRUE(Contains(recent, "[info] 암호화"));
  EXPECT_TRUE(Contains(recent, "[warning] PlayerItemData.xml is unreadable; kept as a copy"));
  EXPECT_TRUE(Contains(recent, "[error] write failed"));

  auto file = Files::ReadAll(folder.path() / "debug.log");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("[info] 암호화"), std::string::npos);
  EXPECT_NE(file->find("[error] write failed"), std::string::npos);
  Log::Init(std::nullopt, false);
}

TEST(LogTest, InitAgainMovesTheFileToTheNewFolder) {
  TempFolder first, second;
  Log::Init(first.path(), false);
  Log::Info("in the first folder");
  Log::Init(second.path(), false);
  Log::Info("in the second folder");
  EXPECT_EQ(Files::ReadAll(first.path() / "debug.log")->find("in the second folder"),
            std::string::npos);
  EXPECT_NE(Files::ReadAll(second.path() / "debug.log")->find("in the second folder"),
            std::string::npos);
  Log::Init(std::nullopt, false);
}

TEST(LogTest, TheRingKeepsTheNewestLinesInOrder) {
  Log::Init(std::nullopt, false);
  Log::ClearRecent();
  for (int i = 0; i < 1000; ++i) Log::Infof("line {}", i);
  std::vector<std::string> recent = Log::Recent();
  ASSERT_FALSE(recent.empty());
  ASSERT_LT(recent.size(), 1000u);
  EXPECT_EQ(recent.back(), "[info] line 999");
  EXPECT_EQ(recent.front(), fmt::format("[info] line {}", 1000 - recent.size()));
  Log::ClearRecent();
  EXPECT_TRUE(Log::Recent().empty());
}

TEST(LogTest, AFolderThatCannotHoldTheFileStillLogs) {
  TempFolder folder;
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "a file", "not a folder"));
  Log::Init(folder.path() / "a file", false);
  Log::Info("still logged");
  std::vector<std::string> recent = Log::Recent();
  EXPECT_TRUE(Contains(recent, "[info] still logged"));
  EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [](const std::string& line) {
    return line.starts_with("[warning] no debug.log");
  }));
  Log::Init(std::nullopt, false);
}

}  // namespace
