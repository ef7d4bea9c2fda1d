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
#include "state/content_check.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Describe(const std::vector<ContentCheck::Finding>& findings) {
  std::string text;
  for (const auto& f : findings) text += f.resource + ": " + f.message + "\n";
  return text;
}

TEST(ContentCheck, TheShippedContentIsConsistent) {
  auto findings = ContentCheck::CheckAll(Resources(build_settings::kResourcesDir));
  EXPECT_TRUE(findings.empty()) << Describe(findings);
}

// A copy of the shipped text resources, with the shipped sprites, in which one text is replaced.
struct BrokenCopy {
  TempFolder folder;
  BrokenCopy(const std::string& resource, const std::string& from, const std::string& to) {
    const std::filesystem::path shipped(build_settings::kResourcesDir);
    std::filesystem::copy(shipped / "text", folder.path() / "text");
    std::filesystem::create_directory_symlink(shipped / "sprites", folder.path() / "sprites");
    std::filesystem::path file = folder.path() / "text" / (resource + ".xml");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string xml = text.str();
    size_t at = xml.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) xml.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << xml;
  }
};

struct BrokenCase {
  const char* name;
  std::string resource, from, to;
  std::string expected;  // part of the one message the checker must give
};
// Test listings show the case's name rather than its bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenReference : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenReference, IsReportedWithAClearMessage) {
  const BrokenCase& c = GetParam();
  BrokenCopy copy(c.resource, c.from, c.to);
  auto findings = ContentCheck::CheckAll(Resources(copy.folder.path()));
  ASSERT_FALSE(findings.empty());
  bool found = std::ranges::any_of(findings, [&](const auto& f) {
    return f.resource == c.resource && f.message.find(c.expected) != std::string::npos;
  });
  EXPECT_TRUE(found) << Describe(findings);
}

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
        BrokenCase{"NarrationNamingTheHeroine", "EventDialougeData00", "오늘은 첫 출근 날이다.",
                   "설화의 첫 출근 날이다.", "narration names the heroine"},
        BrokenCase{"IllustrationNeverShown", "EventDialougeData04", "ILLUST=\"05\"",
                   "ILLUST=\"04\"", "illustration \"05\" is never shown"},
        BrokenCase{"MissingIntegerInTheCatalogue", "ShopItemData", "COST=\"50000\"", "",
                   "has no attribute COST"},
        BrokenCase{"FoodWithoutItsPicture", "ShopItemData", "CODE=\"F_010\"", "CODE=\"F_011\"",
                   "\"F_011\" has no preview sprite \"F_011\""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
