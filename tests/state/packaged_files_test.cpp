// The save files of the content classes in the real scene with the packaged seeds: what a first
// start writes, and that later starts leave them as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "state/xml_album_data.h"
#include "state/xml_game_item_data.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_room_item_data.h"
#include "tests/state/content_fixture.h"
#include "tests/support/game_driver.h"

namespace {

// Starts the whole game on its packaged seeds and compares save files and live data across
// restarts and kills. The first test keeps the bytes of the files named here and reads them again
// later; the second changes the item data in place, saves it and looks for it in the next run.
constexpr const char* kWrittenAtFirstStart[] = {"EventProcessData.xml", "EventIllustData.xml",
                                                "PlayerSnsData.xml", "PlayerItemData.xml"};

TEST(PackagedFiles, FirstStartWritesTheSeedsAndRestartsKeepThemByteForByte) {
  GameDriver d;
  d.RunFrames(2);
  std::map<std::string, std::string> first;
  for (const char* name : kWrittenAtFirstStart) {
    first[name] = ReadFile(d.dataFolder() / name);
    EXPECT_FALSE(first[name].empty()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(d.dataFolder() / "PlayerRoomData.xml"));

  auto* items = d.Get<XmlGameItemData>();
  ASSERT_EQ(items->GetPlayerItemData().size(), 4u);
  // With nothing bought yet, the player's item groups must equal the base groups.
  EXPECT_EQ(items->GetPlayerItemData(), items->GetPlayerItemData_Base());
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData().size(), 6u);
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData2().size(), 7u);

  d.Restart();
  d.Kill();
  for (const char* name : kWrittenAtFirstStart) {
    EXPECT_EQ(ReadFile(d.dataFolder() / name), first[name]) << name;
  }
}

TEST(PackagedFiles, BoughtItemsSurviveAKill) {
  GameDriver d;
  d.RunFrames(2);
  auto* items = d.Get<XmlGameItemData>();
  // This is a reference, so the edits below change the manager's own groups before they are saved.
  PlayerItemGroups& live = items->GetPlayerItemData();
  live[kGoodsGroup][4].Count = 2;
  live[kGoodsGroup][4].BuyCount = 2;
  ASSERT_TRUE(items->SavePlayerItemData(live));
  d.Kill();
  // The manager is fetched again because the kill ended the run that the earlier pointer belonged
  // to.
  const PlayerItem& gift = d.Get<XmlGameItemData>()->GetPlayerItemData()[kGoodsGroup][4];
  EXPECT_EQ(gift.Code, "G_101");
  EXPECT_EQ(gift.Count, 2);
  EXPECT_EQ(gift.BuyCount, 2);
}

}  // namespace
