// The owned-item file: first start, the merge with a newer seed, saving and the reset copy.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "state/save_document.h"
#include "state/xml_game_item_data.h"
#include "tests/state/content_fixture.h"

namespace {

using Group = std::vector<PlayerItem>;

// Groups are known by their position, so an empty group still writes its SET and the later ones
// keep their index. Codes go in unescaped and must hold no XML special characters.
std::string ItemsXml(const PlayerItemGroups& groups) {
  std::string xml = "<ITEMDATA>";
  for (const Group& group : groups) {
    xml += "<SET>";
    for (const PlayerItem& i : group) {
      xml += "<item CODE=\"" + i.Code + "\" COUNT=\"" + std::to_string(i.Count) + "\" BUYCOUNT=\"" +
             std::to_string(i.BuyCount) + "\" INUSE=\"" + std::to_string(i.InUse) + "\"/>";
    }
    xml += "</SET>";
  }
  return xml + "</ITEMDATA>";
}

// A catalogue with the seed's codes; names and prices do not matter here.
std::string CatalogueXml(const PlayerItemGroups& seed) {
  std::string xml = "<ITEMDATA>";
  for (const Group& group : seed) {
    xml += "<SET>";
    for (const PlayerItem& i : group) {
      // Each number is written out because a catalogue entry with nothing but its CODE makes the
      // whole catalogue unreadable, as the last test shows.
      xml += "<item CODE=\"" + i.Code +
             "\" GROUP=\"0\" COST=\"100\" EFFECTSTR=\"0\" EFFECTMEN=\"0\" EFFECTDEX=\"0\" "
             "EFFECTSPE=\"0\" EFFECTCHA=\"0\" EFFECTSEN=\"0\" EFFECTPOP=\"0\" EFFECTSIC=\"0\"/>";
    }
    xml += "</SET>";
  }
  return xml + "</ITEMDATA>";
}

// Seed and catalogue are made from the same groups, so each seed code has its catalogue entry. A
// test that wants them to differ puts another catalogue over this one afterwards.
struct ItemFolders : ContentFolders {
  explicit ItemFolders(const PlayerItemGroups& seed) { UseSeed(seed); }
  void UseSeed(const PlayerItemGroups& seed) const {
    Put("PlayerItemData", ItemsXml(seed));
    Put("ShopItemData", CatalogueXml(seed));
  }
  // Writes the player's file directly, as if an earlier version had left it, without a start-up
  // that would merge it first. A failed ASSERT here leaves this helper, not the test that called
  // it.
  void SaveFile(const PlayerItemGroups& saved) const {
    ASSERT_TRUE(XmlGameItemData::WritePro(saved, File("PlayerItemData.xml")));
  }
};

// One whole launch: the component is added before Awake, which does the loading and merging. The
// groups are returned by value because the run that owns them ends here.
PlayerItemGroups Start(const ContentFolders& folders) {
  ContentRun run(folders);
  auto* items = run.Add<XmlGameItemData>();
  run.Awake();
  return items->GetPlayerItemData();
}

// Reads the file without starting the game, so a test sees what was written and not what a
// start-up would merge. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value.
PlayerItemGroups ReadSavedItems(const ContentFolders& folders) {
  auto document = SaveDocument::ReadCiphered(folders.File("PlayerItemData.xml"), "ITEMDATA");
  EXPECT_TRUE(document);
  PlayerItemGroups groups;
  if (document) {
    EXPECT_TRUE(XmlGameItemData::ReadPlayerItemGroups((*document)->document_element(), groups));
  }
  return groups;
}

// Some entries start out owned, so a result that keeps the seed's values can be told from one
// filled with zeros.
const PlayerItemGroups kSeed{
    {{"G_001", 0, 0, 0}, {"G_101", 0, 0, 0}},
    {{"C_001", 1, 1, 1}, {"C_002", 0, 0, 0}},
    {{"R_0101", 1, 1, 1}, {"R_0901", 0, 0, 0}},
    {{"F_001", 0, 0, 0}},
};

TEST(PlayerItems, FirstStartTakesTheSeedAndWritesTheFile) {
  ItemFolders folders(kSeed);
  EXPECT_EQ(Start(folders), kSeed);
  EXPECT_EQ(ReadSavedItems(folders), kSeed);
  EXPECT_EQ(ReadFile(folders.File("PlayerItemData.xml")).find("G_001"), std::string::npos)
      << "the file is stored ciphered";
}

// Each case: the seed of a newer version, the file an older version saved, and what the player
// holds after start-up: every group in seed order, values carried over by code.
struct MergeCase {
  const char* name;
  Group seed;
  Group saved;
  Group merged;
};

// In the reordered case the seed's order gives R_0101, R_0102, R_0901; each takes its saved
// numbers, so R_0901 ends with 1, 1, 12, and R_0999 is dropped. A code with no saved entry keeps
// the seed's numbers, as G_102 keeps its 2. The case of equal length shows that matching sizes do
// not mean matching codes.
TEST(PlayerItems, MergeKeepsSeedOrderAndCarriesValuesByCode) {
  const MergeCase cases[] = {
      {"same content",
       {{"G_001", 0, 0, 0}, {"G_002", 0, 0, 0}},
       {{"G_001", 3, 4, 0}, {"G_002", 1, 1, 0}},
       {{"G_001", 3, 4, 0}, {"G_002", 1, 1, 0}}},
      {"seed gained two items",
       {{"G_001", 0, 0, 0}, {"G_101", 0, 0, 0}, {"G_002", 0, 0, 0}, {"G_102", 2, 0, 0}},
       {{"G_001", 3, 4, 0}, {"G_002", 1, 1, 0}},
       {{"G_001", 3, 4, 0}, {"G_101", 0, 0, 0}, {"G_002", 1, 1, 0}, {"G_102", 2, 0, 0}}},
      {"reordered, with a code the seed dropped",
       {{"R_0101", 1, 1, 1}, {"R_0102", 0, 0, 0}, {"R_0901", 0, 0, 0}},
       {{"R_0901", 1, 1, 12}, {"R_0999", 7, 7, 0}, {"R_0102", 1, 1, 1}, {"R_0101", 1, 1, 0}},
       {{"R_0101", 1, 1, 0}, {"R_0102", 1, 1, 1}, {"R_0901", 1, 1, 12}}},
      {"same length, other codes",
       {{"C_001", 1, 1, 1}, {"C_002", 0, 0, 0}},
       {{"C_009", 1, 1, 1}, {"C_002", 1, 1, 1}},
       {{"C_001", 1, 1, 1}, {"C_002", 1, 1, 1}}},
      {"two saved entries with one code: the first counts",
       {{"F_001", 0, 0, 0}},
       {{"F_001", 5, 5, 0}, {"F_001", 9, 9, 0}},
       {{"F_001", 5, 5, 0}}},
      {"empty saved group (after a clear)", {{"G_001", 1, 0, 0}}, {}, {{"G_001", 1, 0, 0}}},
  };
  for (const MergeCase& c : cases) {
    // The case is played in group 0; the empty groups beside it must survive too, which the size
    // check of 4 confirms.
    ItemFolders folders({c.seed, {}, {}, {}});
    folders.SaveFile({c.saved, {}, {}, {}});
    PlayerItemGroups live = Start(folders);
    ASSERT_EQ(live.size(), 4u) << c.name;
    EXPECT_EQ(live[0], c.merged) << c.name;
    EXPECT_EQ(ReadSavedItems(folders)[0], c.merged)
        << c.name << ": the merged list is written back";
  }
}

TEST(PlayerItems, OldFileMissingEntriesGroupsAndWithExtraCodes) {
  // An old save: group 1 lost an entry and has an extra code, groups 2 and 3 are missing.
  ItemFolders folders(kSeed);
  // The entries are saved out of seed order and the list stops after two groups, so neither an
  // entry's position nor the number of groups can be relied on.
  folders.SaveFile(
      {{{"G_101", 4, 6, 0}, {"G_001", 2, 2, 0}}, {{"C_002", 1, 1, 1}, {"C_777", 1, 1, 0}}});
  PlayerItemGroups live = Start(folders);
  // C_001 was not saved and keeps the seed's 1, 1, 1; C_777 is not in the seed and goes. The two
  // missing groups come whole from the seed.
  const PlayerItemGroups expected{
      {{"G_001", 2, 2, 0}, {"G_101", 4, 6, 0}},
      {{"C_001", 1, 1, 1}, {"C_002", 1, 1, 1}},
      kSeed[2],
      kSeed[3],
  };
  EXPECT_EQ(live, expected);
}

TEST(PlayerItems, UnreadableFileIsSetAsideAndTheSeedTakesOver) {
  ItemFolders folders(kSeed);
  // An ofstream makes no directories, and no run has yet started on this folder.
  std::filesystem::create_directories(folders.data.path());
  {
    std::ofstream out(folders.File("PlayerItemData.xml"));
    // The root is the expected one, so reading fails on the content. The stream's own scope closes
    // the file before the start reads it.
    out << "<ITEMDATA>not base64</ITEMDATA>";
  }
  EXPECT_EQ(Start(folders), kSeed);
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folders.data.path())) {
    // The name ends in a stamp that differs between runs, so only the prefix is compared. Each
    // match adds 1, and exactly one copy must be kept.
    kept += entry.path().filename().string().starts_with("PlayerItemData.xml.unreadable-");
  }
  EXPECT_EQ(kept, 1);
}

TEST(PlayerItems, SavingAndTheResetCopy) {
  ItemFolders folders(kSeed);
  ContentRun run(folders);
  auto* items = run.Add<XmlGameItemData>();
  run.Awake();
  // This is a reference to the held list: the change below is seen by the component at once but
  // reaches the file with the save.
  PlayerItemGroups& live = items->GetPlayerItemData();
  live[0][1].Count = 3;  // changed in place, as the shop does
  ASSERT_TRUE(items->SavePlayerItemData(live));
  EXPECT_EQ(ReadSavedItems(folders)[0][1].Count, 3);

  PlayerItemGroups reset = items->GetPlayerItemData_Base();
  // The live list has a Count of 3 by now, so equality with the seed shows that the reset copy
  // does not come from it.
  EXPECT_EQ(reset, kSeed);
  reset[0][0].Count = 99;
  EXPECT_EQ(items->GetPlayerItemData_Base(), kSeed) << "every call gives a fresh copy";

  ASSERT_TRUE(items->ClearPlayerItemData());
  // A second run reads the folder afresh; the Count of 3 saved above must not come back.
  EXPECT_EQ(Start(folders), kSeed) << "after a clear the next start gives the seed's values";
}

TEST(PlayerItems, ACatalogueThatCannotBeReadLeavesTheFileAlone) {
  ItemFolders folders(kSeed);
  folders.SaveFile({{{"G_001", 5, 5, 0}}, {}, {}, {}});
  const std::string before = ReadFile(folders.File("PlayerItemData.xml"));
  // Replaces the catalogue the constructor made with one whose entry lacks its numbers.
  folders.Put("ShopItemData", "<ITEMDATA><SET><item CODE=\"G_001\"/></SET></ITEMDATA>");
  ContentRun run(folders);
  auto* items = run.Add<XmlGameItemData>();
  run.Awake();
  EXPECT_TRUE(items->GetPlayerItemData().empty());
  // The list is empty because loading failed, not because the player owns nothing. If this save
  // went through, it would replace the stored G_001 with its 5, 5, 0 by nothing.
  EXPECT_FALSE(items->SavePlayerItemData(items->GetPlayerItemData()));
  // Comparing the raw text also catches a rewrite that would hold the same items.
  EXPECT_EQ(ReadFile(folders.File("PlayerItemData.xml")), before);
}

}  // namespace
