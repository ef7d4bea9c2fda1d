// The content readers' conversions and failures, as tables of small resources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/xml_call_dialouge_data.h"
#include "state/xml_event_dialouge_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_schedule_data.h"
#include "state/xml_schedule_store_data.h"
#include "tests/state/content_fixture.h"

namespace {

// A menu row with every integer attribute; `extra` replaces or adds attributes at the end.
std::string MenuRow(const std::string& income, const std::string& extra = "") {
  // Income goes in as text, so a case can try spellings such as "1,000" or an empty string. The
  // other integers are present and valid, which leaves INCOME as the only attribute that can make
  // the row fail.
  return "<row CODE=\"edu1_spe\" NAME=\"화술\" INCOME=\"" + income +
         "\" COST=\"1\" STR=\"1\" MEN=\"1\" DEX=\"1\" SPE=\"1\" CHA=\"1\" SEN=\"1\" POP=\"1\" "
         "SIC=\"1\" MINSTR=\"0\" MINMEN=\"0\" MINDEX=\"0\" MINSPE=\"0\" MINCHA=\"0\" MINSEN=\"0\" "
         "MINPOP=\"0\" " +
         extra + "/>";
}

// One resource text and the result it must give. When reads is false, income and rows are not
// compared and their zeros mean nothing.
struct MenuCase {
  // Becomes part of the test's name at the instantiation, so it has to be unique and made of
  // letters and digits.
  const char* name;
  std::string xml;
  bool reads;
  int income;  // of the first row, when it reads
  size_t rows;
};
// GoogleTest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

class MenuReading : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuReading, FollowsTheConventions) {
  ContentFolders folders;
  folders.Put("ScheduleMenuData", GetParam().xml);
  auto rows = XmlScheduleData::Read(folders.Packaged(), "ScheduleMenuData");
  // The error may be asked for only when there are no rows, hence the conditional in the message.
  // Cases that are meant to fail end at the return below.
  ASSERT_EQ(rows.has_value(), GetParam().reads) << (rows ? "" : rows.error().message);
  if (!rows) return;
  ASSERT_EQ(rows->size(), GetParam().rows);
  // An empty root reads as a list of zero rows, on which front() would be undefined.
  if (!rows->empty()) {
    EXPECT_EQ(rows->front().Income, GetParam().income);
  }
}

// A valid row with income 500. Cases that place it beside a comment, stray text or a wrong root
// therefore fail because of that surrounding and not because of the row.
const std::string kRow = MenuRow("500");

// Blanks around an integer and a leading sign are accepted, while a point, a comma, empty text or
// a missing attribute fails the whole read. 2147483648 is one more than a 32-bit int can hold. The
// row's element name does not matter: substr(4) cuts off "<row" so the same attributes can follow
// "<other".
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuReading,
    testing::Values(
        MenuCase{"EmptyRoot", "<SCHEDULEMENU/>", true, 0, 0},
        MenuCase{"AnyRowName",
                 "<SCHEDULEMENU>" + kRow + "<other" + kRow.substr(4) + "</SCHEDULEMENU>", true, 500,
                 2},
        MenuCase{"SpacesAroundNumber", "<SCHEDULEMENU>" + MenuRow(" 12 ") + "</SCHEDULEMENU>", true,
                 12, 1},
        MenuCase{"PlusSign", "<SCHEDULEMENU>" + MenuRow("+3") + "</SCHEDULEMENU>", true, 3, 1},
        MenuCase{"MinusSign", "<SCHEDULEMENU>" + MenuRow("-4") + "</SCHEDULEMENU>", true, -4, 1},
        MenuCase{"DecimalPoint", "<SCHEDULEMENU>" + MenuRow("1.0") + "</SCHEDULEMENU>", false, 0,
                 0},
        MenuCase{"GroupSeparator", "<SCHEDULEMENU>" + MenuRow("1,000") + "</SCHEDULEMENU>", false,
                 0, 0},
        MenuCase{"EmptyInteger", "<SCHEDULEMENU>" + MenuRow("") + "</SCHEDULEMENU>", false, 0, 0},
        MenuCase{"Overflow", "<SCHEDULEMENU>" + MenuRow("2147483648") + "</SCHEDULEMENU>", false, 0,
                 0},
        MenuCase{"MissingInteger",
                 "<SCHEDULEMENU><row CODE=\"edu1_spe\" INCOME=\"1\"/></SCHEDULEMENU>", false, 0, 0},
        MenuCase{"CommentUnderRoot", "<SCHEDULEMENU><!-- lessons -->" + kRow + "</SCHEDULEMENU>",
                 false, 0, 0},
        MenuCase{"TextUnderRoot", "<SCHEDULEMENU>stray" + kRow + "</SCHEDULEMENU>", false, 0, 0},
        MenuCase{"WrongRoot", "<SCHEDULESTORE>" + kRow + "</SCHEDULESTORE>", false, 0, 0},
        MenuCase{"NotXml", "<SCHEDULEMENU>" + kRow, false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(MenuReading, MissingTextReadsEmptyAndUnknownAttributesAreIgnored) {
  ContentFolders folders;
  std::string row = MenuRow("7", "EXTRA=\"x\"");
  // Cuts the attribute out together with its trailing blank, leaving the rest of the row complete.
  // BGI was never in the row, so it serves as a second missing text.
  row.erase(row.find("CODE=\"edu1_spe\" "), std::string_view("CODE=\"edu1_spe\" ").size());
  folders.Put("ScheduleMenuData", "<SCHEDULEMENU>" + row + "</SCHEDULEMENU>");
  auto rows = XmlScheduleData::Read(folders.Packaged(), "ScheduleMenuData");
  ASSERT_TRUE(rows) << rows.error().message;
  EXPECT_EQ(rows->front().Code, "");
  EXPECT_EQ(rows->front().Name, "화술");
  EXPECT_EQ(rows->front().Income, 7);
  EXPECT_EQ(rows->front().Bgi, "");
}

TEST(MenuReading, MissingResourceFails) {
  ContentFolders folders;
  // An absent resource is an error, which keeps it apart from an empty root, where the read
  // succeeds with no rows.
  EXPECT_FALSE(XmlScheduleData::Read(folders.Packaged(), "ScheduleMenuData"));
}

TEST(ShopReading, MissingDayAttributeFailsAndDaysFillBothArrays) {
  ContentFolders folders;
  // Seven morning flags but only six afternoon ones. SUNPM is added in the second resource and is
  // the only difference between the two, so it alone decides whether the read succeeds.
  const std::string days =
      "MONAM=\"1\" TUEAM=\"0\" WEDAM=\"0\" THUAM=\"0\" FRIAM=\"0\" SATAM=\"0\" SUNAM=\"0\" "
      "MONPM=\"0\" TUEPM=\"0\" WEDPM=\"0\" THUPM=\"1\" FRIPM=\"0\" SATPM=\"0\" ";
  const std::string rest =
      "MINSTR=\"0\" MINMEN=\"0\" MINDEX=\"0\" MINSPE=\"0\" MINCHA=\"0\" MINSEN=\"0\" MINPOP=\"0\" "
      "WEEKINCOME=\"9\"";
  folders.Put("ScheduleStoreData",
              "<SCHEDULESTORE><s STORECODE=\"sto1_flo\" " + days + rest + "/></SCHEDULESTORE>");
  EXPECT_FALSE(XmlScheduleStoreData::Read(folders.Packaged(), "ScheduleStoreData"));
  folders.Put("ScheduleStoreData", "<SCHEDULESTORE><s STORECODE=\"sto1_flo\" " + days +
                                       "SUNPM=\"0\" " + rest + "/></SCHEDULESTORE>");
  auto shops = XmlScheduleStoreData::Read(folders.Packaged(), "ScheduleStoreData");
  ASSERT_TRUE(shops) << shops.error().message;
  // Index 0 is Monday in both arrays: MONAM="1" lands in timeAm[0] and THUPM="1" in timePm[3].
  EXPECT_EQ(shops->front().timeAm[0], 1);
  EXPECT_EQ(shops->front().timePm[3], 1);
  EXPECT_EQ(shops->front().weekIncome, 9);
}

// A line that reads without failure although it has no SPEAKER, which is text and comes out empty.
// NEXTDIALOUGE is an integer and may not be left out, as the MissingInteger case shows.
const char* kLine =
    "<l NUM=\"3\" CODE=\"0\" CLOTH=\"c\" HAIR=\"h\" FACE=\"f\" BLUSH=\"b\" NEXTDIALOUGE=\"-1\"/>";

// blockSizes gives the number of lines in each block. It is compared for failing reads too, where
// it lists the blocks kept from before the failure.
struct BlockCase {
  const char* name;
  std::string xml;
  bool reads;
  std::vector<size_t> blockSizes;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class ScriptReading : public testing::TestWithParam<BlockCase> {};

TEST_P(ScriptReading, KeepsBlockPositions) {
  ContentFolders folders;
  folders.Put("EventDialougeData00", GetParam().xml);
  EventDialougeFile file;
  // The blocks go into the caller's object and the return value tells only of success, so what was
  // read before a failure can still be examined.
  auto read = XmlEventDialougeData::ReadDialouge(folders.Packaged(), "EventDialougeData00", file);
  ASSERT_EQ(read.has_value(), GetParam().reads);
  std::vector<size_t> sizes;
  // Sizes are enough to show positions: {1, 0, 2} means that the empty block kept index 1 and the
  // two-line block stayed at index 2.
  for (const auto& block : file) sizes.push_back(block.size());
  EXPECT_EQ(sizes, GetParam().blockSizes);
}

// A std::string copy, because two character pointers cannot be joined with +.
const std::string kL = kLine;
// In both failing cases the first block is complete and the second holds the fault, so {1} is
// left. The second block is dropped as a whole: the valid line after the comment is not kept
// either.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptReading,
                         testing::Values(BlockCase{"EmptyFile", "<EVENTDIALOUGEDATA/>", true, {}},
                                         BlockCase{"EmptyBlockKeepsLaterPositions",
                                                   "<EVENTDIALOUGEDATA><b>" + kL + "</b><b/><b>" +
                                                       kL + kL + "</b></EVENTDIALOUGEDATA>",
                                                   true,
                                                   {1, 0, 2}},
                                         BlockCase{"CommentInsideBlockStopsAtThatBlock",
                                                   "<EVENTDIALOUGEDATA><b>" + kL +
                                                       "</b><b><!-- x -->" + kL +
                                                       "</b></EVENTDIALOUGEDATA>",
                                                   false,
                                                   {1}},
                                         BlockCase{"MissingIntegerStopsAtThatBlock",
                                                   "<EVENTDIALOUGEDATA><b>" + kL +
                                                       "</b><b><l NUM=\"1\" CODE=\"0\"/></b>"
                                                       "</EVENTDIALOUGEDATA>",
                                                   false,
                                                   {1}}),
                         [](const auto& info) { return info.param.name; });

TEST(ScriptReading, FillsEveryFieldFromItsAttribute) {
  ContentFolders folders;
  folders.Put("EventDialougeData00", "<EVENTDIALOUGEDATA><b>" + kL + "</b></EVENTDIALOUGEDATA>");
  EventDialougeFile file;
  // Must be an ASSERT, since file[0][0] would be out of range if nothing had been read.
  ASSERT_TRUE(XmlEventDialougeData::ReadDialouge(folders.Packaged(), "EventDialougeData00", file));
  const EventDialouge& line = file[0][0];
  EXPECT_EQ(line.Num, 3);
  EXPECT_EQ(line.NextDialouge, -1);
  EXPECT_EQ(line.Cloth, "c");
  EXPECT_EQ(line.Hair, "h");
  EXPECT_EQ(line.Face, "f");
  EXPECT_EQ(line.Blush, "b");
  EXPECT_EQ(line.Speaker, "");
}

TEST(ItemCatalogueReading, MissingIntegerKeepsTheGroupsReadBefore) {
  ContentFolders folders;
  const std::string good =
      "<i CODE=\"G_001\" GROUP=\"0\" COST=\"5\" EFFECTSTR=\"1\" EFFECTMEN=\"0\" EFFECTDEX=\"0\" "
      "EFFECTSPE=\"0\" EFFECTCHA=\"0\" EFFECTSEN=\"0\" EFFECTPOP=\"0\" EFFECTSIC=\"-2\"/>";
  // The second group starts with a valid item and then has one without its effect integers. The
  // whole group is dropped, valid item included, so one group remains.
  folders.Put("ShopItemData", "<ITEMDATA><g>" + good + "</g><g>" + good +
                                  "<i CODE=\"C_001\" COST=\"1\"/></g></ITEMDATA>");
  ShopItemGroups catalogue;
  EXPECT_FALSE(XmlGameItemData::ReadShopItem(folders.Packaged(), "ShopItemData", catalogue));
  ASSERT_EQ(catalogue.size(), 1u);
  EXPECT_EQ(catalogue[0][0].EffectSic, -2);
}

// The call scripts are read receive 00-03, mother, dispatch 00-03; a failure in the mother's
// file keeps the receive files and the mother's calls before the failing one.
TEST(CallScripts, FailureInTheMothersFileKeepsWhatCameBefore) {
  ContentFolders folders;
  const std::string call = "<c><l VOICE=\"v\" SPEAKER=\"재현\" DIALOUGE=\"여보세요?\"/></c>";
  // The receive and dispatch files are all valid, with one call each, so only the mother's file
  // can fail.
  for (auto name : XmlCallDialougeData::kReceiveResources) {
    folders.Put(name, "<CALLDIALOUGEDATA>" + call + "</CALLDIALOUGEDATA>");
  }
  for (auto name : XmlCallDialougeData::kDispatchResources) {
    folders.Put(name, "<CALLDIALOUGEDATA>" + call + "</CALLDIALOUGEDATA>");
  }
  // The comment stands between two calls: the first is kept and the second is not reached.
  folders.Put("CallMotherDialougeData",
              "<CALLDIALOUGEDATA>" + call + "<!-- broken -->" + call + "</CALLDIALOUGEDATA>");
  ContentRun run(folders);
  auto* calls = run.Add<XmlCallDialougeData>();
  run.Awake();
  EXPECT_EQ(calls->GetCallReceiveData().size(), 4u);
  EXPECT_EQ(calls->GetData_MotherCall().size(), 1u);
  // These files are valid, but they come after the mother's in the reading order and the failure
  // ends the reading.
  EXPECT_TRUE(calls->GetCallDispatchData().empty());

  // Now the comment lies inside the second call, after a line. That half-read call is not added,
  // so the count is still 1.
  folders.Put("CallMotherDialougeData",
              "<CALLDIALOUGEDATA>" + call + "<c><l/><!-- broken --></c></CALLDIALOUGEDATA>");
  // A new run is needed, because the component reads its resources when it is awoken.
  ContentRun again(folders);
  auto* calls2 = again.Add<XmlCallDialougeData>();
  again.Awake();
  EXPECT_EQ(calls2->GetData_MotherCall().size(), 1u);
  EXPECT_TRUE(calls2->GetCallDispatchData().empty());
}

TEST(EventScripts, AFailingFileKeepsTheFilesBeforeIt) {
  ContentFolders folders;
  folders.Put("EventDialougeData00", "<EVENTDIALOUGEDATA/>");
  folders.Put("EventDialougeData01", "<EVENTDIALOUGEDATA><b>" + kL + "</b></EVENTDIALOUGEDATA>");
  folders.Put("EventDialougeData02", "<WRONG/>");
  ContentRun run(folders);
  auto* scripts = run.Add<XmlEventDialougeData>();
  run.Awake();
  // The empty but valid file 00 still takes index 0, which keeps file 01 at index 1, while the
  // failing file 02 adds no entry at all. The ASSERT guards the two index accesses that follow.
  ASSERT_EQ(scripts->GetData().size(), 2u);
  EXPECT_TRUE(scripts->GetData()[0].empty());
  EXPECT_EQ(scripts->GetData()[1].size(), 1u);
}

}  // namespace
