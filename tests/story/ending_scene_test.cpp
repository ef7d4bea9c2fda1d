// The ending scenes, through a played last week: the first character with affection 500 or more
// and an ending scene gets her good ending (500 to 699) or happy ending (700 or more), played in
// the event window over the ending window, which names it once the scene is over; the album
// counts the scene and its picture. 가은, who has no scene, is passed over for the main endings.
#include <gtest/gtest.h>

#include "shell/album_manager.h"
#include "shell/ending_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace story_test;
using namespace schedule_test;

constexpr const char* kEndingWindow = "Canvas/EndingWindow";
constexpr const char* kCaption = "Canvas/EventWindow/EventNum/Text";

// The last week of a run played with home rest, with character c at `affection`.
void PlayTheLastWeek(GameDriver& d, int c, int affection) {
  NewRun(d);
  d.Get<DataController>()->playerStatusList->assign(DataController::kLastWeek - 1,
                                                    PlayerStatuseData{});
  Data(d).SetGoodFeelingData(c, affection);
  for (int part = 0; part < 2; ++part) {
    PickHomeRestForTheRest(d);
    Start(d);
    PlayToEnd(d);
  }
}

TEST(EndingScenes, TheFirstCharacterWithEnoughAffectionGetsHerSceneThenTheEndingWindow) {
  struct Case {
    int character;
    int affection;
    int ending;
    int num;
    const char* caption;
    int picture;  // the album's ending picture: 0 good, 1 happy
  } cases[] = {
      {2, 720, kEndingHappy, 20, "해피 엔딩", 1},
      {2, 650, kEndingGood, 19, "굿 엔딩", 0},
      {0, 500, kEndingGood, 19, "굿 엔딩", 0},
      {4, 700, kEndingHappy, 20, "해피 엔딩", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.character << " at " << c.affection);
    GameDriver d;
    PlayTheLastWeek(d, c.character, c.affection);
    ASSERT_TRUE(d.IsActive(kWindow)) << "the scene plays over the ending window";
    EXPECT_TRUE(d.IsActive(kEndingWindow));
    EXPECT_EQ(d.Text(kCaption), c.caption);
    const EventManager& events = Events(d);
    EXPECT_EQ(events.characterNum, c.character);
    EXPECT_EQ(events.eventNum, c.num);
    const EventDialougeFile& script = (*events.Scripts())[static_cast<size_t>(c.character)];
    EXPECT_EQ(events.currentDialougeList, &script[script.size() - (c.num == 19 ? 2 : 1)]);
    event_steps::PlayEvent(d);
    EXPECT_FALSE(d.IsActive(kWindow));
    EXPECT_TRUE(d.IsActive(kEndingWindow));
    EXPECT_EQ(d.Get<EndingManager>()->endingNum, c.ending);
    const AlbumManager& album = *d.Get<AlbumManager>();
    EXPECT_EQ(album.EventProgress(c.character, c.num)->EventProcess, 1) << "the album counts it";
    EXPECT_EQ((*album.eventIllustList)[static_cast<size_t>(c.character) + 1]
                  .EndingIllust[static_cast<size_t>(c.picture)],
              1);
  }
}

// Killed half way through the scene, the run continues on its ending window with the scene
// playing over it again from its start.
TEST(EndingScenes, AKillDuringTheScenePlaysItAgainOverTheEndingWindow) {
  GameDriver d;
  PlayTheLastWeek(d, 3, 710);
  ASSERT_TRUE(d.IsActive(kWindow));
  for (int tap = 0; tap < 5; ++tap) {
    if (std::optional<std::string> next = event_steps::NextTap(d)) {
      ASSERT_TRUE(d.Tap(*next));
    }
    d.RunFrames(30);
  }
  d.Kill();
  ContinueRun(d);
  d.RunSeconds(2.2);
  ASSERT_TRUE(d.IsActive(kWindow));
  EXPECT_TRUE(d.IsActive(kEndingWindow));
  EXPECT_EQ(d.Text(kCaption), "해피 엔딩");
  EXPECT_EQ(Events(d).characterNum, 3);
  EXPECT_EQ(Events(d).d_Count, 1) << "from its first record";
  event_steps::PlayEvent(d);
  EXPECT_FALSE(d.IsActive(kWindow));
  EXPECT_EQ(d.Get<EndingManager>()->endingNum, kEndingHappy);
}

TEST(EndingScenes, ACharacterWithoutAnEndingSceneIsPassedOver) {
  GameDriver d;
  PlayTheLastWeek(d, 5, 900);
  EXPECT_FALSE(d.IsActive(kWindow));
  ASSERT_TRUE(d.IsActive(kEndingWindow));
  EXPECT_EQ(d.Get<EndingManager>()->endingNum, kEndingNormal);
}

}  // namespace
