// The album, feed and room files: first start, each album file on its own, padding to the
// seed's shape, the plain room file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "state/save_document.h"
#include "state/xml_album_data.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_room_item_data.h"
#include "tests/state/content_fixture.h"

namespace {

// The tests start the album, feed and room components on small seed resources and look at the
// lists in memory or at the files left in the data folder. Two Album objects built one after the
// other on the same AlbumFolders act as two starts of the game, with the folders carrying the
// state from one to the next. For this the first Album is closed in a block of its own, or a file
// is written before the first start.
const char* kProcessEntry =
    "<item EVENTPROCESS=\"0\" EVENTCHOICE0=\"0\" EVENTCHOICE1=\"0\" EVENTCHOICE2=\"0\"/>";
const char* kPage =
    "<item EVENTILLUST0=\"0\" EVENTILLUST1=\"0\" EVENTILLUST2=\"0\" EVENTILLUST3=\"0\" "
    "EVENTILLUST4=\"0\" SEASONILLUST0=\"0\" SEASONILLUST1=\"0\" SEASONILLUST2=\"0\" "
    "SEASONILLUST3=\"0\" ENDINGILLUST0=\"0\" ENDINGILLUST1=\"0\"/>";

// Seeds of two characters with three events each and three album pages.
struct AlbumFolders : ContentFolders {
  AlbumFolders() {
    std::string set =
        std::string("<SET>") + kProcessEntry + kProcessEntry + kProcessEntry + "</SET>";
    Put("EventProcessData", "<EVENTPROCESSDATA>" + set + set + "</EVENTPROCESSDATA>");
    Put("EventIllustData",
        std::string("<EVENTILLUSTDATA>") + kPage + kPage + kPage + "</EVENTILLUSTDATA>");
    Put("PlayerSnsData", "<PLAYERSNSDATA/>");
    Put("PlayerRoomData",
        "<ROOMDATA><item ROOMWALL=\"R_0101\" ROOMTABLEITEM0=\"R_1001\"/></ROOMDATA>");
  }
};

// All three components are added before Awake, so they awaken in one pass over the same folders.
// The pointers are usable only while run lives, because its scene is where the components were
// created.
struct Album {
  ContentRun run;
  XmlAlbumData* album;
  XmlPlayerSnsData* feed;
  XmlRoomItemData* room;
  explicit Album(const ContentFolders& folders) : run(folders) {
    album = run.Add<XmlAlbumData>();
    feed = run.Add<XmlPlayerSnsData>();
    room = run.Add<XmlRoomItemData>();
    run.Awake();
  }
};

TEST(AlbumFeedRoom, FirstStartWritesTheCipheredFilesButNotTheRoomFile) {
  AlbumFolders folders;
  Album start(folders);
  EXPECT_EQ(start.album->GetData().size(), 2u);
  EXPECT_EQ(start.album->GetData2().size(), 3u);
  EXPECT_EQ(start.room->GetPlayerRoomData().front().RoomTableItem[0], "R_1001");
  // The seed row names only ROOMTABLEITEM0; a slot without an attribute is an empty string and no
  // failure.
  EXPECT_EQ(start.room->GetPlayerRoomData().front().RoomTableItem[2], "");
  for (const char* name : {"EventProcessData.xml", "EventIllustData.xml", "PlayerSnsData.xml"}) {
    std::string text = ReadFile(folders.File(name));
    EXPECT_FALSE(text.empty()) << name;
    // Album rows are item elements, so the word would show in plain text. The check for non-empty
    // text has to come with it, since a search in an empty string finds nothing either.
    EXPECT_EQ(text.find("item"), std::string::npos) << name << " is stored ciphered";
  }
  EXPECT_FALSE(std::filesystem::exists(folders.File("PlayerRoomData.xml")));
}

TEST(AlbumFeedRoom, SavedProgressSurvivesARestart) {
  AlbumFolders folders;
  {
    Album start(folders);
    // The change is made in place in the live list, which is then passed to SaveData. It sits in
    // the last event of the second set, so mixed-up positions would show after the restart.
    start.album->GetData()[1][2].EventChoice[1] = 1;
    ASSERT_TRUE(start.album->SaveData(start.album->GetData()));
    start.album->GetData2()[0].SeasonIllust[0] = 3;
    ASSERT_TRUE(start.album->SaveData2(start.album->GetData2()));
    ASSERT_TRUE(start.feed->SaveData2({{"a_003", 1, 0}, {"d_002", 0, 1}}));
  }
  Album again(folders);
  EXPECT_EQ(again.album->GetData()[1][2].EventChoice[1], 1);
  EXPECT_EQ(again.album->GetData2()[0].SeasonIllust[0], 3);
  EXPECT_EQ(again.feed->GetData2(), (std::vector<PlayerSnsData>{{"a_003", 1, 0}, {"d_002", 0, 1}}));
}

TEST(AlbumFeedRoom, AnUnreadableFirstAlbumFileDoesNotEmptyTheSecond) {
  AlbumFolders folders;
  {
    Album start(folders);
    // The value must differ from the seed's 0, or a list that fell back to its seed would look
    // like one read from disk.
    start.album->GetData2()[2].EndingIllust[1] = 1;
    ASSERT_TRUE(start.album->SaveData2(start.album->GetData2()));
  }
  {
    std::ofstream out(folders.File("EventProcessData.xml"), std::ios::trunc);
    out << "<EVENTPROCESSDATA>garbage</EVENTPROCESSDATA>";
  }
  Album again(folders);
  EXPECT_EQ(again.album->GetData().size(), 2u) << "the first file went on from its seed";
  EXPECT_EQ(again.album->GetData2()[2].EndingIllust[1], 1) << "the second file was read";
}

TEST(AlbumFeedRoom, AnOlderAlbumIsGrownToTheSeedsShape) {
  AlbumFolders folders;
  std::filesystem::create_directories(folders.data.path());
  // The file holds one set with one entry, against the seed's two sets of three. Growing it adds
  // two entries and a whole second set, while the stored entry keeps its place and values.
  ASSERT_TRUE(XmlAlbumData::WritePro({{{1, {1, 0, 0}}}}, folders.File("EventProcessData.xml")));
  Album start(folders);
  const EventProcessSets& sets = start.album->GetData();
  ASSERT_EQ(sets.size(), 2u);
  ASSERT_EQ(sets[0].size(), 3u);
  ASSERT_EQ(sets[1].size(), 3u);
  EXPECT_EQ(sets[0][0], (EventProcessData{1, {1, 0, 0}}));
}

TEST(AlbumFeedRoom, ThePlainRoomFileIsReadAndWrittenWithoutCipher) {
  AlbumFolders folders;
  std::filesystem::create_directories(folders.data.path());
  {
    std::ofstream out(folders.File("PlayerRoomData.xml"));
    out << "<ROOMDATA><item ROOMWALL=\"R_0102\"/><item ROOMBED=\"R_0503\"/></ROOMDATA>";
  }
  {
    Album start(folders);
    ASSERT_EQ(start.room->GetPlayerRoomData().size(), 2u);
    EXPECT_EQ(start.room->GetPlayerRoomData()[1].RoomBed, "R_0503");
    ASSERT_TRUE(start.room->ClearPlayerRoomData());
  }
  EXPECT_NE(ReadFile(folders.File("PlayerRoomData.xml")).find("ROOMDATA"), std::string::npos);
  Album again(folders);
  // Clearing leaves a file with a root and no rows. That counts as an empty room, so the seed's
  // single row does not come back.
  EXPECT_TRUE(again.room->GetPlayerRoomData().empty());
}

}  // namespace
