// The content checker: green on the shipped content, red with a clear message when a copy of it
// has one reference broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <build_settings.h>

#include "platform/resources.h"
#include "tests/support/temp_folder.h"
#include "tools/content_check/content_check.h"

namespace {

// Tests the content checker from both sides: the shipped content must give no findings, and
// content with one deliberate fault must give the finding that names it. BrokenCopy copies the
// texts and sprites into a temporary folder and makes one change, and CheckAll then reads that
// folder as its resources. The rows at the end feed the parameterised test, while another test
// uses the same copies for edits that must stay accepted. The edits search for exact pieces of the
// shipped texts, so rewording the content can mean updating them here.
std::string Describe(const std::vector<ContentCheck::Finding>& findings) {
  std::string text;
  for (const auto& f : findings) text += f.resource + ": " + f.message + "\n";
  return text;
}

TEST(ContentCheck, TheShippedContentIsConsistent) {
  auto findings = ContentCheck::CheckAll(Resources(build_settings::kResourcesDir));
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// A copy of the shipped texts and sprites in which one text is replaced (or one sprite removed).
struct BrokenCopy {
  // Owns the copy, so a BrokenCopy must stay in scope for as long as the checker reads from its
  // path.
  TempFolder folder;
  BrokenCopy(const std::string& resource, const std::string& from, const std::string& to,
             const std::string& removedSprite = "") {
    const std::filesystem::path shipped(build_settings::kResourcesDir);
    // Without the recursive option this creates the target folder and copies just the files
    // directly inside, not the contents of subfolders.
    std::filesystem::copy(shipped / "text", folder.path() / "text");
    std::filesystem::copy(shipped / "sprites", folder.path() / "sprites");
    // A sprite name selects the other kind of damage: the texts stay as shipped, and `from` and
    // `to` are ignored.
    if (!removedSprite.empty()) {
      // remove returns false when there was no such file, so a misspelt sprite name fails here
      // instead of leaving an undamaged copy.
      EXPECT_TRUE(std::filesystem::remove(folder.path() / "sprites" / removedSprite));
      return;
    }
    std::filesystem::path file = folder.path() / "text" / (resource + ".xml");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string xml = text.str();
    // Only the first match is replaced, so `from` must be long enough to pick out the intended
    // place. A short one such as CODE="3" changes the first row that contains it.
    size_t at = xml.find(from);
    // ASSERT_NE cannot be used in a constructor because it returns from the function, so the
    // failure is recorded here and the next line guards the replace against npos.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) xml.replace(at, from.size(), to);
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the checker opens it.
    std::ofstream(file, std::ios::trunc) << xml;
  }
};

// One row of the table below: the change to make and the finding it must cause. A row that leaves
// out removedSprite gets an empty one and so is a text replacement. For a removed sprite,
// `resource` still matters: it names the text the finding must be reported against, not the
// picture.
struct BrokenCase {
  const char* name;
  std::string resource, from, to;
  std::string expected;       // part of the one message the checker must give
  std::string removedSprite;  // a sprite file taken out instead of a text replaced
};
// Test listings show the case's name rather than its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Adds nothing of its own; it ties the parameter type to the test below, which runs once for each
// row.
class BrokenReference : public testing::TestWithParam<BrokenCase> {};

// For example, the row UnknownBackground turns "bgi_hospital" into "bgi_hospitl" in
// ScheduleMenuData, and passes when a finding for ScheduleMenuData contains: unknown background
// "bgi_hospitl".
TEST_P(BrokenReference, IsReportedWithAClearMessage) {
  const BrokenCase& c = GetParam();
  BrokenCopy copy(c.resource, c.from, c.to, c.removedSprite);
  auto findings = ContentCheck::CheckAll(Resources(copy.folder.path()));
  ASSERT_FALSE(findings.empty());
  // One finding must match in both resource and message. Others may stand beside it, because a
  // single edit can break more than one rule.
  bool found = std::ranges::any_of(findings, [&](const auto& f) {
    return f.resource == c.resource && f.message.find(c.expected) != std::string::npos;
  });
  EXPECT_TRUE(found) << Describe(findings);
}

// What the script checks let through: a choice label measured inside its quotes, the default name
// before a space or a mark.
TEST(ContentCheck, ChoicesAreMeasuredWithoutTheirQuotesAndTheNameMayStandBeforeAMark) {
  // The first label is exactly 20 characters without its double quotes, the most a choice may
  // have, and would be 22 with them. The second puts the name before a space and before a question
  // mark, neither of which is a syllable that could run on from it.
  struct Case {
    std::string resource, from, to;
  } cases[] = {{"EventDialougeData03", "'\"다음 수업 땐 저 자리 맡을게요.\"'",
                "'\"다음 수업 땐 저 창가 자리 맡을게요\"'"},
               {"EventDialougeData00", "DIALOUGE=\"동갑?\"", "DIALOUGE=\"설화 씨, 설화? 동갑?\""}};
  for (const Case& c : cases) {
    BrokenCopy copy(c.resource, c.from, c.to);
    auto findings = ContentCheck::CheckAll(Resources(copy.folder.path()));
    EXPECT_TRUE(findings.empty()) << Describe(findings);
  }
}

// Each row lists name, resource, `from`, `to` and expected message, with a sprite file last when
// one is removed. Lengths in the messages count characters, not bytes, with spaces and marks
// included: the line ending in 지나갔다. has 44 against a limit of 40, and the long choice has 27
// against 20 once its quotes are left off. The lambda at the end makes the row's name part of the
// test's name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenReference,
    testing::Values(
        BrokenCase{"MenuRowOutOfOrder", "ScheduleMenuData", "CODE=\"edu2_flo\"",
                   "CODE=\"edu9_flo\"", "row 5 has code \"edu9_flo\", expected \"edu2_flo\""},
        BrokenCase{"UnknownBackground", "ScheduleMenuData", "\"bgi_hospital\"", "\"bgi_hospitl\"",
                   "unknown background \"bgi_hospitl\""},
        BrokenCase{"ShopShiftTheEventsNeed", "ScheduleStoreData",
                   "THUPM=\"1\" FRIPM=\"0\" SATPM=\"1\"", "THUPM=\"0\" FRIPM=\"0\" SATPM=\"1\"",
                   "shop 2 has no shift on slot 7, so 하민's events are never queued"},
        BrokenCase{"SeedOutOfCatalogueOrder", "PlayerItemData", "CODE=\"G_101\"", "CODE=\"G_102\"",
                   "group 0 position 4 is \"G_102\", the catalogue has \"G_101\""},
        BrokenCase{"ChoiceToAMissingList", "EventDialougeData02", "CODE=\"3\"",
                   "CODE=\"3\" NEXTDIALOUGE=\"999\"", "choice leads to list 999"},
        BrokenCase{"NarrationNamingTheHeroine", "EventDialougeData00", "첫 출근 날이었다.",
                   "설화의 첫 출근 날이었다.", "narration names the heroine"},
        BrokenCase{"IllustrationNeverShown", "EventDialougeData04", "ILLUST=\"05\"",
                   "ILLUST=\"04\"", "illustration \"05\" is never shown"},
        BrokenCase{"MissingIntegerInTheCatalogue", "ShopItemData", "COST=\"50000\"", "",
                   "has no attribute COST"},
        BrokenCase{"FaceNotInTheSpeakersRow", "EventDialougeData00",
                   "DIALOUGE=\"동갑?\" CLOTH=\"\" HAIR=\"\" FACE=\"놀람\"",
                   "DIALOUGE=\"동갑?\" CLOTH=\"\" HAIR=\"\" FACE=\"하품\"",
                   "face \"하품\" is not one of 재현's faces"},
        BrokenCase{"SubFaceNotInTheSpeakersRow", "EventDialougeData03", "FACE=\"궁금\" BLUSH=\"\"",
                   "FACE=\"궁금\" BLUSH=\"땀\"", "sub-face \"땀\" is not one of 하민's sub-faces"},
        BrokenCase{"LineTooLongForTheBox", "EventDialougeData02",
                   "긴 작업대 위로 햇빛이 비스듬히 누워 있었다.",
                   "긴 작업대 위로 햇빛이 비스듬히 누워 있었고 창밖에는 봄바람이 조용히 지나갔다.",
                   "a line of 44 characters, more than the 40"},
        BrokenCase{"ChoiceTooLongForItsButton", "EventDialougeData03",
                   "'\"다음 수업 땐 저 자리 맡을게요.\"'",
                   "'\"다음 수업 땐 일찍 와서 저 창가 자리 맡을게요.\"'",
                   "a choice of 27 characters, more than the 20"},
        BrokenCase{"DefaultNameBeforeAParticle", "EventDialougeData00", "DIALOUGE=\"동갑?\"",
                   "DIALOUGE=\"설화는 동갑?\"", "\"설화\" runs into the syllable after it"},
        BrokenCase{"FaceWithoutItsPicture", "EventDialougeData00", "", "",
                   "sprite \"faceSprite_JH_01\" has no file", "faceSprite_JH_01.svg"},
        BrokenCase{"IllustrationWithoutItsPicture", "EventDialougeData02", "", "",
                   "sprite \"illust_DY_03\" has no file", "illust_DY_03.svg"},
        BrokenCase{"BackgroundWithoutItsPicture", "EventDialougeData00", "", "",
                   "sprite \"bgi_store1\" has no file", "bgi_store1.svg"},
        BrokenCase{"UnknownBackgroundInAScript", "EventDialougeData01", "BACKGROUND=\"bgi_store2\"",
                   "BACKGROUND=\"bgi_store9\"", "unknown background \"bgi_store9\""},
        BrokenCase{"UnknownSpeaker", "EventDialougeData00", "SPEAKER=\"은애\"", "SPEAKER=\"은에\"",
                   "unknown speaker \"은에\""},
        BrokenCase{"FadeToBlackWithoutItsFadeBack", "EventDialougeData00", "EFFECT=\"B.F.IN\"",
                   "EFFECT=\"\"", "fades to black (B.F.OUT) but the next is no narration line"},
        BrokenCase{"CallBySomeoneElse", "CallDispatchDialougeData00",
                   "SPEAKER=\"재현\" DIALOUGE=\"너, 그때 본 거.",
                   "SPEAKER=\"은애\" DIALOUGE=\"너, 그때 본 거.",
                   "call 2: speaker \"은애\" is neither 재현 nor 설화"},
        BrokenCase{"MotherCallByTheHeroineOnly", "CallMotherDialougeData",
                   "SPEAKER=\"엄마\" DIALOUGE=\"어, 우리 딸!",
                   "SPEAKER=\"어머니\" DIALOUGE=\"어, 우리 딸!",
                   "call 0: speaker \"어머니\" is neither 엄마 nor 설화"},
        BrokenCase{"FeedPostOutOfPlace", "SnsDialougeData", "CODE=\"b_004\"", "CODE=\"b_040\"",
                   "list 1 post 3 has code \"b_040\", expected \"b_004\""},
        BrokenCase{"FeedPhotoOnTheWrongPost", "SnsDialougeData", "PHOTOCODE=\"sns_hamin_cake\"",
                   "PHOTOCODE=\"sns_hamin_cat1\"",
                   "d_014 must show the photo \"sns_hamin_cake\", not \"sns_hamin_cat1\""},
        BrokenCase{"FeedPhotoWithoutItsPicture", "SnsDialougeData", "", "",
                   "d_016's photo \"sns_hamin_cat3\" has no file", "sns_hamin_cat3.svg"},
        BrokenCase{
            "FeedPostTooLongForItsCard", "SnsDialougeData",
            "DIALOUGE=\"3대3 이김ㅋ 마지막 골 내가 넣음\"",
            "DIALOUGE=\"3대3 이김ㅋ 마지막 골 내가 넣음. 오늘은 진짜 손이 풀려서 던지는 족족 다 "
            "들어감 ㅋㅋㅋ\"",
            "a_002 has 51 characters, more than the 48"},
        BrokenCase{"FeedQuotedPostChanged", "SnsDialougeData", "나 오늘 와펜 귀여움",
                   "나 오늘 와펜 진짜 귀여움", "a_003 must read \"나 오늘 와펜 귀여움\""},
        BrokenCase{"FoodWithoutItsPicture", "ShopItemData", "CODE=\"F_010\"", "CODE=\"F_011\"",
                   "\"F_011\" has no preview sprite \"F_011\""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
