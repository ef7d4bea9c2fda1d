// Whole-file I/O: atomic replacement under SIGKILL, no temporary files left, unreadable files
// moved aside without replacing an earlier copy.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

LocalTime At(int y, unsigned m, unsigned d, int h, int min, int s) {
  using namespace std::chrono;
  return local_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min) + seconds(s);
}

class FilesTest : public ::testing::Test {
 protected:
  TempFolder folder;
  fs::path file = folder.path() / "PlayerItemData.xml";
};

TEST_F(FilesTest, WriteAtomicReplacesTheContentAndLeavesNoTemporaryFile) {
  ASSERT_FALSE(Files::Exists(file));
  ASSERT_TRUE(Files::WriteAtomic(file, "first, a longer content"));
  ASSERT_TRUE(Files::WriteAtomic(file, "설화"));
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(Files::ReadAll(file).value(), "설화");
  ASSERT_TRUE(Files::WriteAtomic(file, ""));
  EXPECT_EQ(Files::ReadAll(file).value(), "");
  EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{"PlayerItemData.xml"});
}

// A child process rewrites the file with two large contents in turn and is killed at varied
// moments; every time the file holds one content whole, and any leftover temporary file sits in
// the same folder, next to the file it was meant to replace.
TEST_F(FilesTest, AKilledWriterLeavesTheOldOrTheNewContentNeverAMix) {
  const std::string contents[] = {std::string(1 << 20, 'a'), std::string((1 << 20) + 7, 'b')};
  ASSERT_TRUE(Files::WriteAtomic(file, contents[0]));
  for (int round = 0; round < 20; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) (void)Files::WriteAtomic(file, contents[i % 2]);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(300 + 600 * round));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    auto read = Files::ReadAll(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == contents[0] || *read == contents[1])
        << "round " << round << ": " << read->size() << " bytes of mixed content";
    for (const std::string& name : FolderNames(folder.path())) {
      EXPECT_TRUE(name == "PlayerItemData.xml" || name.starts_with("PlayerItemData.xml.tmp-"))
          << name;
    }
  }
}

TEST_F(FilesTest, FailuresAreErrorsNotCrashes) {
  EXPECT_FALSE(Files::ReadAll(file));
  EXPECT_FALSE(Files::ReadAll(folder.path()));  // a folder is not a file
  EXPECT_FALSE(Files::WriteAtomic(folder.path() / "missing" / "x.xml", "content"));
  EXPECT_FALSE(Files::MoveAside(file, At(2026, 3, 1, 9, 0, 0)));
  EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{});
}

TEST_F(FilesTest, MoveAsideKeepsEveryUnreadableCopy) {
  const LocalTime now = At(2026, 3, 1, 9, 5, 7);
  ASSERT_TRUE(Files::WriteAtomic(file, "broken 1"));
  auto first = Files::MoveAside(file, now);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->filename(), "PlayerItemData.xml.unreadable-20260301090507");
  EXPECT_FALSE(Files::Exists(file));

  ASSERT_TRUE(Files::WriteAtomic(file, "broken 2"));
  auto second = Files::MoveAside(file, now);  // the same second: a second name, no overwrite
  ASSERT_TRUE(second);
  EXPECT_NE(*second, *first);
  EXPECT_EQ(Files::ReadAll(*first).value(), "broken 1");
  EXPECT_EQ(Files::ReadAll(*second).value(), "broken 2");
}

}  // namespace
