// The owned items as part of the run: Continue takes them from the commit record, the item file
// follows the record (repaired at start-up when a kill left it behind) and is never written at a
// start that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "items/item_rules.h"
#include "shell/main_manger.h"
#include "state/save_document.h"
#include "state/xml_game_item_data.h"
#include "tests/items/items_fixture.h"
#include "tests/support/title_steps.h"

namespace {

using namespace items_test;

PlayerItemGroups ItemFile(GameDriver& d) {
  auto document = SaveDocument::ReadCiphered(d.dataFolder() / "PlayerItemData.xml", "ITEMDATA");
  PlayerItemGroups groups;
  if (document) {
    EXPECT_TRUE(XmlGameItemData::ReadPlayerItemGroups((*document)->document_element(), groups));
  }
  return groups;
}

TEST(OwnedItemsStore, AStartThatChangesNothingLeavesTheItemFileAsItWas) {
  GameDriver d;
  StartOnTheMainScreen(d);
  BuyInShop(d, "C_002");
  d.Restart();
  d.RunFrames(3);
  const auto file = d.dataFolder() / "PlayerItemData.xml";
  const auto written = std::filesystem::last_write_time(file);
  d.Restart();
  d.RunFrames(3);
  ContinueOnTheMainScreen(d);
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  EXPECT_EQ(Owned(d, "C_002").Count, 1);
}

// A kill after the commit and before the item file was written leaves the file behind the
// record: the next start writes it from the record, and the record's items are the run's, for
// Continue and for a new game alike (which keeps what 플로르 bought).
TEST(OwnedItemsStore, AnItemFileLeftBehindTheRecordIsRepairedAtStartUp) {
  GameDriver d;
  StartOnTheMainScreen(d);
  const PlayerItemGroups before = ItemFile(d);
  GiveCash(d, 500);
  BuyInShop(d, "C_005");
  BuyInShop(d, "C_002");
  ASSERT_NE(ItemFile(d), before);
  ASSERT_TRUE(XmlGameItemData::WritePro(before, d.dataFolder() / "PlayerItemData.xml"));
  d.Kill();
  d.RunFrames(1);
  EXPECT_EQ(ItemFile(d), d.Get<XmlGameItemData>()->GetPlayerItemData());
  EXPECT_EQ(Owned(d, "C_005").Count, 1);
  EXPECT_EQ(Owned(d, "C_002").Count, 1);

  title_steps::OpenStartPopup(d);
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton"));
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/StartWarningPopup/Panel/YesButton"));
  d.RunSeconds(2.2);
  for (int line = 0; line < MainManger::kOpeningLineCount; ++line) {
    ASSERT_TRUE(d.Tap("Canvas/OpeningWindow"));
  }
  title_steps::EnterName(d, "하늘");
  d.RunSeconds(2.2);
  EXPECT_EQ(Owned(d, "C_005").Count, 1) << "bought with 플로르: kept";
  EXPECT_EQ(Owned(d, "C_002").Count, 0) << "bought with 골드: a new run starts without";
}

}  // namespace
