// The data folder rule: --data-dir, else $XDG_DATA_HOME/NAME, else ~/.local/share/NAME with the
// application's folder name; the folder is created.
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// The application's folder name the engine is given.
constexpr const char* kName = "somegame";

// Sets or clears an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string xdg = (folder.path() / "xdg").string();
  std::string home = (folder.path() / "home").string();
};

TEST_F(DataFolderTest, TheOptionComesFirst) {
  ScopedEnv x("XDG_DATA_HOME", xdg.c_str()), h("HOME", home.c_str());
  fs::path option = folder.path() / "given" / "deeper";
  EXPECT_EQ(ResolveDataFolder(option, kName).value(), option);
  EXPECT_TRUE(fs::is_directory(option));
}

TEST_F(DataFolderTest, ThenTheXdgDataHome) {
  ScopedEnv x("XDG_DATA_HOME", xdg.c_str()), h("HOME", home.c_str());
  EXPECT_EQ(ResolveDataFolder(std::nullopt, kName).value(), fs::path(xdg) / kName);
  EXPECT_TRUE(fs::is_directory(fs::path(xdg) / kName));
}

TEST_F(DataFolderTest, ThenTheHomeFolder) {
  fs::path expected = fs::path(home) / ".local" / "share" / kName;
  for (const char* unusableXdg : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
    ScopedEnv x("XDG_DATA_HOME", unusableXdg), h("HOME", home.c_str());
    EXPECT_EQ(ResolveDataFolder(std::nullopt, kName).value(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
  }
}

TEST_F(DataFolderTest, NoFolderIsAnErrorNotACrash) {
  ScopedEnv x("XDG_DATA_HOME", nullptr), h("HOME", nullptr);
  EXPECT_FALSE(ResolveDataFolder(std::nullopt, kName));
  ASSERT_TRUE(Files::WriteAtomic(folder.path() / "a file", ""));
  EXPECT_FALSE(ResolveDataFolder(folder.path() / "a file", kName));
}

}  // namespace
