// The album's records as the event window makes them: each flag raised once, its file written
// only when it changed and read back after a restart; any character, event, choice or picture
// outside the album records nothing and writes nothing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/fault_points.h"
#include "shell/album_manager.h"
#include "tests/support/game_driver.h"

namespace {

// Uses the advance of the fault point counter as the number of writes made while the callback
// runs. Only the difference counts, so writes made earlier, such as during start-up, do not
// disturb it.
int64_t WritesDuring(const std::function<void()>& record) {
  const int64_t before = FaultPoints::Count();
  record();
  return FaultPoints::Count() - before;
}

TEST(AlbumRecords, EachFlagIsRaisedOnceAndKeptAcrossARestart) {
  GameDriver d;
  auto record = [&d] {
    // Looked up inside the lambda, so each run works on the driver's current manager.
    AlbumManager& album = *d.Get<AlbumManager>();
    album.SetEventChoiceNumber(2, 7, 1);
    album.SetEventProcessNumber(2, 7);
    album.SetEventIllustUnlock(2, "03");
    album.SetEventIllustUnlock(2, "good");
    album.SetEventIllustUnlock(4, "happy");
    album.SetEventProcessNumber(0, 20);
  };
  // Six calls, each changing something, give one write apiece; repeating them finds every flag
  // already raised.
  EXPECT_EQ(WritesDuring(record), 6);
  EXPECT_EQ(WritesDuring(record), 0) << "nothing changed, nothing written";
  d.Restart();
  // Fetched again after the restart, so the checks below see what was read back from the files.
  const AlbumManager& album = *d.Get<AlbumManager>();
  // Choice 1 raises the middle of the three choice flags, and the leading 1 comes from the
  // separate process call.
  EXPECT_EQ(*album.EventProgress(2, 7), (EventProcessData{1, {0, 1, 0}}));
  EXPECT_EQ(album.EventProgress(0, 20)->EventProcess, 1) << "the happy ending has its entry";
  // Page 0 belongs to the main endings, so a character's page is its number plus one: character 2
  // is at index 3 and character 4 at index 5.
  const EventIllustData& page = (*album.eventIllustList)[3];
  // Picture names count from 01, so "03" raises index 2.
  EXPECT_EQ(page.EventIllust, (std::array<int, 5>{0, 0, 1, 0, 0}));
  // The good ending is the first flag and the happy ending the second.
  EXPECT_EQ(page.EndingIllust, (std::array<int, 2>{1, 0}));
  EXPECT_EQ((*album.eventIllustList)[5].EndingIllust, (std::array<int, 2>{0, 1}));
  EXPECT_EQ((*album.eventIllustList)[0], EventIllustData{}) << "the main endings' page untouched";
}

TEST(AlbumRecords, AnythingOutsideTheAlbumRecordsNothing) {
  GameDriver d;
  AlbumManager& album = *d.Get<AlbumManager>();
  // Copies, not references, so the comparison at the end can reveal a change made in memory
  // without a write.
  const EventProcessSets events = *album.eventProcessList;
  const std::vector<EventIllustData> pages = *album.eventIllustList;
  // Most cases sit one step past a limit: characters run from 0 to 5, events from 0 to 20 and
  // choices from 0 to 2.
  const std::function<void()> kOutside[] = {
      [&] { album.SetEventChoiceNumber(-1, 0, 0); }, [&] { album.SetEventChoiceNumber(6, 0, 0); },
      [&] { album.SetEventChoiceNumber(0, 21, 0); }, [&] { album.SetEventChoiceNumber(0, -1, 0); },
      [&] { album.SetEventChoiceNumber(0, 0, 3); },  [&] { album.SetEventChoiceNumber(0, 0, -1); },
      [&] { album.SetEventProcessNumber(6, 0); },    [&] { album.SetEventProcessNumber(1, 21); },
      [&] { album.SetEventIllustUnlock(0, "06"); },  [&] { album.SetEventIllustUnlock(0, ""); },
      [&] { album.SetEventIllustUnlock(6, "01"); },  [&] { album.SetEventIllustUnlock(-1, "01"); },
  };
  for (size_t i = 0; i < std::size(kOutside); ++i) {
    EXPECT_EQ(WritesDuring(kOutside[i]), 0) << "case " << i;
  }
  EXPECT_EQ(*album.eventProcessList, events);
  EXPECT_EQ(*album.eventIllustList, pages);
  // A lookup outside the album gives a null pointer, which callers have to check before they
  // dereference it.
  EXPECT_EQ(album.EventProgress(6, 0), nullptr);
  EXPECT_EQ(album.EventProgress(0, 21), nullptr);
}

}  // namespace
