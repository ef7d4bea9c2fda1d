// Packaged resources by exact name: text/NAME.xml, sprites and sounds by their first format
// present, and names that would leave the root refused.
#include "platform/resources.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks the lookup of packaged text, sprites and sounds against a real temporary folder. SetUp
// writes a small tree of files before each test, and the tests ask one Resources object rooted
// there for contents or paths. Two files share the stem btn_ok and one lies outside text, so that
// the choice of format and the refusal of names can be observed.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* sub : {"text", "sprites", "sounds"}) fs::create_directory(root / sub);
    Put("text/playerStatusData.xml", "<PLAYERSTATUS />");
    Put("secret.xml", "outside the text folder");
    Put("sprites/btn_ok.png", "png");
    Put("sprites/btn_ok.svg", "svg");
    Put("sprites/icon_flower.svg", "svg");
    Put("sounds/bgm_title.ogg", "ogg");
  }
  void Put(const char* name, const char* content) {
    ASSERT_TRUE(Files::WriteAtomic(root / name, content));
  }

  TempFolder folder;
  // Members are initialised in declaration order: folder must exist before root takes its path,
  // and root before resources is built from it.
  fs::path root = folder.path();
  Resources resources{root};
};

TEST_F(ResourcesTest, TextByExactName) {
  EXPECT_EQ(resources.Text("playerStatusData").value(), "<PLAYERSTATUS />");
  EXPECT_EQ(resources.TextPath("playerStatusData"), root / "text" / "playerStatusData.xml");
  // Names are case-sensitive: the status seed's name differs from its file's name.
  EXPECT_FALSE(resources.Text("PlayerStatusData"));
  EXPECT_FALSE(resources.Text("PlayerStatuseData"));
  EXPECT_FALSE(resources.Text(""));
  // With .xml added, this would lead from text to the secret.xml written in SetUp, so the refusal
  // can't be put down to a missing file.
  EXPECT_FALSE(resources.Text("../secret"));
  EXPECT_FALSE(resources.Text((root / "secret").string()));
}

TEST_F(ResourcesTest, SpritesAndSoundsByTheFirstFormatPresent) {
  EXPECT_EQ(resources.SpritePath("btn_ok"), root / "sprites" / "btn_ok.png");
  EXPECT_EQ(resources.SpritePath("icon_flower"), root / "sprites" / "icon_flower.svg");
  EXPECT_EQ(resources.SpritePath("missing"), std::nullopt);
  EXPECT_EQ(resources.SpritePath("../text/playerStatusData"), std::nullopt);
  EXPECT_EQ(resources.SoundPath("bgm_title"), root / "sounds" / "bgm_title.ogg");
  EXPECT_EQ(resources.SoundPath(""), std::nullopt);
}

}  // namespace
