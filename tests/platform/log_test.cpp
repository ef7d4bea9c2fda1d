// The debug log: lines reach the ring of recent lines and debug.log in the data folder.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace {

// Sends lines to the static Log and checks which of its outputs they reach: the ring of recent
// lines, debug.log or stderr. Log is shared by the whole process, so each test that gives it a
// folder ends with an Init without one, before that folder goes out of scope. Tests that need a
// known ring call ClearRecent first.
bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(LogTest, ALineReachesTheRingAndTheDataFoldersDebugLog) {
  TempFolder folder;
  Log::Init(folder.path(), Log::Echo::kNone);
  Log::ClearRecent();
  Log::Info("암호화");
  Log::Warnf("{} is unreadable; kept as {}", "PlayerItemData.xml", "a copy");
  Log::Error("write failed");

  std::vector<std::string> recent = Log::Recent();
  EXPECT_TRUE(Contains(recent, "[info] 암호화"));
  EXPECT_TRUE(Contains(recent, "[warning] PlayerItemData.xml is unreadable; kept as a copy"));
  EXPECT_TRUE(Contains(recent, "[error] write failed"));

  // Read without a Flush or a finished frame, so the warning or error logged after the info line
  // is expected to bring it out to the file too.
  auto file = Files::ReadAll(folder.path() / "debug.log");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("[info] 암호화"), std::string::npos);
  EXPECT_NE(file->find("[error] write failed"), std::string::npos);
  Log::Init(std::nullopt, Log::Echo::kNone);
}

TEST(LogTest, InitAgainMovesTheFileToTheNewFolder) {
  TempFolder first, second;
  Log::Init(first.path(), Log::Echo::kNone);
  Log::Info("in the first folder");
  Log::Init(second.path(), Log::Echo::kNone);
  Log::Info("in the second folder");
  // Needed because the line before is an info line with no warning or error after it, and no frame
  // ends here.
  Log::Flush();
  EXPECT_EQ(Files::ReadAll(first.path() / "debug.log")->find("in the second folder"),
            std::string::npos);
  EXPECT_NE(Files::ReadAll(second.path() / "debug.log")->find("in the second folder"),
            std::string::npos);
  Log::Init(std::nullopt, Log::Echo::kNone);
}

// Info lines are written out when the frame ends, not one by one.
TEST(LogTest, AnInfoLineIsInDebugLogOnceItsFrameHasEnded) {
  TestScene t;
  Log::Init(t.folder.path(), Log::Echo::kNone);
  Log::Info("during the frame");
  // No Flush follows, so the end of this one frame must itself write the line out.
  t.Frames(1);
  EXPECT_NE(Files::ReadAll(t.folder.path() / "debug.log")->find("during the frame"),
            std::string::npos);
  Log::Init(std::nullopt, Log::Echo::kNone);
}

TEST(LogTest, TheRingKeepsTheNewestLinesInOrder) {
  Log::Init(std::nullopt, Log::Echo::kNone);
  Log::ClearRecent();
  for (int i = 0; i < 1000; ++i) Log::Infof("line {}", i);
  std::vector<std::string> recent = Log::Recent();
  ASSERT_FALSE(recent.empty());
  // Shows that old lines were dropped; otherwise the check of the front line would prove nothing
  // about the ring's limit.
  ASSERT_LT(recent.size(), 1000u);
  EXPECT_EQ(recent.back(), "[info] line 999");
  EXPECT_EQ(recent.front(), fmt::format("[info] line {}", 1000 - recent.size()));
  Log::ClearRecent();
  EXPECT_TRUE(Log::Recent().empty());
}

TEST(LogTest, AFolderThatCannotHoldTheFileStillLogs) {
  TempFolder folder;
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "a file", "not a folder"));
  // The path names a regular file, so debug.log cannot be created beneath it; Init must carry on
  // and leave a warning in the ring.
  Log::Init(folder.path() / "a file", Log::Echo::kNone);
  Log::Info("still logged");
  std::vector<std::string> recent = Log::Recent();
  EXPECT_TRUE(Contains(recent, "[info] still logged"));
  // Matched by its beginning, leaving the rest of the warning free to give details.
  EXPECT_TRUE(std::any_of(recent.begin(), recent.end(), [](const std::string& line) {
    return line.starts_with("[warning] no debug.log");
  }));
  Log::Init(std::nullopt, Log::Echo::kNone);
}

}  // namespace

namespace {

// stderr shows warnings and errors (every line with --verbose); debug.log keeps info and above,
// and the per-record dumps only with --verbose.
TEST(LogTest, EachOutputKeepsItsOwnLevels) {
  const struct {
    Log::Echo echo;
    // Warnings need no column: they are expected in the file in every row, and on stderr in all
    // but the kNone row.
    bool debugOnStderr, infoOnStderr, debugInFile;
  } kCases[] = {{Log::Echo::kNone, false, false, false},
                {Log::Echo::kWarnings, false, false, false},
                {Log::Echo::kEverything, true, true, true}};
  for (const auto& c : kCases) {
    TempFolder folder;
    // Capturing starts before Init so that anything Init itself prints is included.
    testing::internal::CaptureStderr();
    Log::Init(folder.path(), c.echo);
    Log::Debug("R_0101 || 1 || 1");
    Log::Info("테이블 읽기");
    Log::Warn("no debug.log");
    // From here the log has no folder and no echo, so both outputs are settled before they are
    // compared.
    Log::Init(std::nullopt, Log::Echo::kNone);
    const std::string echoed = testing::internal::GetCapturedStderr();
    // A file that cannot be read becomes empty text, so the info and warning checks below fail
    // instead of the test reading a missing value.
    const std::string file = Files::ReadAll(folder.path() / "debug.log").value_or("");
    // Names the row by its Echo value, since the checks below do not say which one failed.
    SCOPED_TRACE(static_cast<int>(c.echo));
    EXPECT_EQ(echoed.find("R_0101") != std::string::npos, c.debugOnStderr);
    EXPECT_EQ(echoed.find("테이블 읽기") != std::string::npos, c.infoOnStderr);
    EXPECT_EQ(echoed.find("no debug.log") != std::string::npos, c.echo != Log::Echo::kNone);
    EXPECT_EQ(file.find("R_0101") != std::string::npos, c.debugInFile);
    EXPECT_NE(file.find("[info] 테이블 읽기"), std::string::npos);
    EXPECT_NE(file.find("[warning] no debug.log"), std::string::npos);
  }
}

}  // namespace
