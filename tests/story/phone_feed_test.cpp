// The feed as a player sees it: a week end draws one post of each character working where the
// heroine is hired, in the shops' order; posts are shared and liked once each (재현's and 서준's
// likes are worth 1 affection), the marks stick across a kill and Continue, the saved file is the
// same after a restart; the refresh offers its video once a week and warns after.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <build_settings.h>
#include <fmt/format.h>

#include "online/online_services.h"
#include "platform/fault_points.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/run_set_up.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/save_document.h"
#include "state/xml_player_sns_data.h"
#include "state/xml_sns_dialouge_data.h"
#include "story/event_script.h"
#include "story/phone_manager.h"
#include "tests/online/log_lines.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/phone_fixture.h"

namespace {

using namespace phone_test;

// Plays weeks in the real scene and compares three views of the feed: the post objects on screen,
// the list in PhoneManager and the ciphered file on disk. Shops are hired before the week is
// played, because the week's end draws the posts from them. Likes, shares and refreshes are then
// made by taps, and the run is killed or restarted to see what comes back. The last part stops a
// run at one write after another during the week's end and checks that the list and the file still
// agree.
constexpr const char* kFile = "PlayerSnsData.xml";

DataController& Data(GameDriver& d) { return *d.Get<DataController>(); }

// The post objects shown, top to bottom, as paths.
std::vector<std::string> ShownPosts(GameDriver& d) {
  // Text posts and photo posts live in two separate pools, so an object's name does not tell its
  // place in the feed. The y position is put first in the pair to make it the sort key.
  std::vector<std::pair<float, std::string>> shown;
  for (const char* pool : {"Post", "Photo"}) {
    for (int i = 0; i < PhoneManager::kPostPool; ++i) {
      const std::string path = fmt::format("{}/Viewport/Content/{}{}", kFeed, pool, i);
      if (d.IsActive(path)) shown.emplace_back(d.Find(path)->transform.anchoredPosition.y, path);
    }
  }
  // y grows from the top post downwards here, so ascending order is reading order. Without the
  // sort, the text posts would come before the photo posts wherever they stand.
  std::ranges::sort(shown);
  std::vector<std::string> paths;
  for (const auto& [y, path] : shown) paths.push_back(path);
  return paths;
}

std::vector<std::string> Names(GameDriver& d) {
  std::vector<std::string> names;
  for (const std::string& post : ShownPosts(d)) names.push_back(d.Text(post + "/Card/Name"));
  return names;
}

// The player scrolls the feed down to its last post.
void ScrollToTheEnd(GameDriver& d) {
  d.Get<ScrollRect>(std::string(kFeed) + "/Viewport")->SetVerticalNormalizedPosition(0);
  d.RunFrames(1);
}

void OpenFeed(GameDriver& d) {
  OpenPhoneDecliningCalls(d);
  ASSERT_TRUE(d.Tap(std::string(kHome) + "/SnsButton"));
  ASSERT_TRUE(d.IsActive(kFeed));
}

// The posts of the packaged table by code.
std::map<std::string, SnsDialougeData> PackagedPosts() {
  // The packaged table comes as several lists; they are flattened so that a saved code can be
  // looked up directly. If a code occurred twice, the later post would replace the earlier.
  SnsDialougeLists lists;
  EXPECT_TRUE(XmlSnsDialougeData::Read(Resources(build_settings::kResourcesDir), lists));
  std::map<std::string, SnsDialougeData> posts;
  for (const auto& list : lists) {
    for (const SnsDialougeData& post : list) posts[post.Code] = post;
  }
  return posts;
}

// The posts the feed file holds.
std::vector<PlayerSnsData> FilePosts(GameDriver& d) {
  // Reads the disk itself rather than the game's list, so that the two can be compared. A file
  // that can't be read fails the test and gives an empty list instead of a crash.
  auto document = SaveDocument::ReadCiphered(d.dataFolder() / kFile, XmlPlayerSnsData::kRoot);
  std::vector<PlayerSnsData> posts;
  EXPECT_TRUE(document.has_value());
  if (document) {
    EXPECT_TRUE(XmlPlayerSnsData::ReadPosts((*document)->document_element(), posts));
  }
  return posts;
}

// The first letter of a code tells whose post it is: a is 재현, b 서준, c 도윤 and d 하민. The code must
// not be empty.
std::vector<char> Letters(const std::vector<PlayerSnsData>& posts) {
  std::vector<char> letters;
  for (const PlayerSnsData& post : posts) letters.push_back(post.Code.front());
  return letters;
}

// A run hired at shops `a` and `b` whose first week is over.
void HiredAtAndAWeekOn(GameDriver& d, int a, int b) {
  // Both shops have to be hired before the week is played, or its end would have nobody there to
  // draw posts of.
  StartRun(d);
  schedule_test::HireShop(d, a);
  schedule_test::HireShop(d, b);
  PlayAWeek(d);
}

// The path must lead to an existing button, so call it with cards taken from ShownPosts.
bool Pressable(GameDriver& d, const std::string& path) { return d.Get<Button>(path)->interactable; }

TEST(PhoneFeed, AWeekEndDrawsOnePostOfEachCharacterWhereSheIsHired) {
  GameDriver d;
  StartRun(d);
  OpenFeed(d);
  EXPECT_TRUE(ShownPosts(d).empty()) << "hired nowhere: no posts";
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));
  // Shops 0 and 2 together give three posts, while 0 and 1 give two in the 서준 test: posts follow
  // the characters, not the number of shops.
  schedule_test::HireShop(d, 0);
  schedule_test::HireShop(d, 2);
  PlayAWeek(d);
  OpenFeed(d);
  EXPECT_EQ(Names(d), (std::vector<std::string>{"재현", "도윤", "하민"}));
  const auto& saved = Phone(d).playerSnsDataList;
  EXPECT_EQ(Letters(saved), (std::vector<char>{'a', 'c', 'd'}));
  EXPECT_EQ(FilePosts(d), saved);
  const auto posts = PackagedPosts();
  const auto shown = ShownPosts(d);
  // The saved list and the screen are in the same order, so index i means the same post in both. A
  // post stands in the Photo pool exactly when the table gives it a photo code.
  for (size_t i = 0; i < shown.size(); ++i) {
    const SnsDialougeData& post = posts.at(saved[i].Code);
    EXPECT_EQ(d.Text(shown[i] + "/Card/Text"), post.Dialouge) << post.Code;
    EXPECT_EQ(shown[i].find("/Photo") != std::string::npos, !post.PhotoCode.empty()) << post.Code;
  }
}

TEST(PhoneFeed, ShareAndLikeStickAcrossAKillAndContinueAndA재현LikeIsWorthOne) {
  GameDriver d;
  HiredAtAndAWeekOn(d, 0, 2);
  OpenFeed(d);
  const auto posts = ShownPosts(d);
  ASSERT_EQ(posts.size(), 3u);
  // Taken after the week has been played, so that what the week itself changed does not count as
  // the like's worth.
  const int jaehyeon = Data(d).GetGoodFeeling(0), hamin = Data(d).GetGoodFeeling(3);
  ASSERT_TRUE(d.Tap(posts[0] + "/Card/MindButton"));
  ASSERT_TRUE(d.Tap(posts[1] + "/Card/ShareButton"));
  // The third card is reached by scrolling, as a player would, before it is tapped.
  ScrollToTheEnd(d);
  ASSERT_TRUE(d.Tap(posts[2] + "/Card/MindButton"));
  EXPECT_EQ(Data(d).GetGoodFeeling(0), jaehyeon + 1);
  EXPECT_EQ(Data(d).GetGoodFeeling(3), hamin) << "하민's likes are marks only";
  EXPECT_FALSE(Pressable(d, posts[0] + "/Card/MindButton")) << "liked once";
  const std::vector<PlayerSnsData> marked = Phone(d).playerSnsDataList;
  // One frame runs between the last mark and the kill; the test asks nothing of marks made in the
  // very frame of a kill.
  d.RunFrames(1);

  d.Kill();
  ContinueFromTitle(d);
  OpenFeed(d);
  EXPECT_EQ(Phone(d).playerSnsDataList, marked);
  EXPECT_EQ(ShownPosts(d), posts);
  // Restoring a like must not pay its 1 affection again.
  EXPECT_EQ(Data(d).GetGoodFeeling(0), jaehyeon + 1);
  EXPECT_EQ(d.Get<Image>(posts[0] + "/Card/MindButton/Icon")->sprite, "snsLike_on");
  EXPECT_FALSE(Pressable(d, posts[0] + "/Card/MindButton"));
  // Like and share are separate marks: the liked post can still be shared, and the shared one
  // still shows its like icon off.
  EXPECT_TRUE(Pressable(d, posts[0] + "/Card/ShareButton"));
  EXPECT_EQ(d.Get<Image>(posts[1] + "/Card/ShareButton/Icon")->sprite, "snsShare_on");
  EXPECT_FALSE(Pressable(d, posts[1] + "/Card/ShareButton"));
  EXPECT_EQ(d.Get<Image>(posts[1] + "/Card/MindButton/Icon")->sprite, "snsLike_off");
  EXPECT_FALSE(Pressable(d, posts[2] + "/Card/MindButton"));
}

TEST(PhoneFeed, A서준LikeIsWorthOneUnlessAnotherIsAboveThreeNinetyNine) {
  for (bool blocked : {false, true}) {
    GameDriver d;
    HiredAtAndAWeekOn(d, 0, 1);
    // Character 4 has no post in this feed, so raising him to 400 changes nothing but the
    // condition under test.
    if (blocked) Data(d).SetGoodFeelingData(4, 400);
    OpenFeed(d);
    EXPECT_EQ(Names(d), (std::vector<std::string>{"재현", "서준"}));
    const int seojun = Data(d).GetGoodFeeling(1);
    ASSERT_TRUE(d.Tap(ShownPosts(d)[1] + "/Card/MindButton"));
    EXPECT_EQ(Data(d).GetGoodFeeling(1), blocked ? seojun : seojun + 1) << blocked;
    EXPECT_EQ(Phone(d).playerSnsDataList[1].isMind, 1) << "the like is kept either way";
  }
}

TEST(PhoneFeed, TheFileIsByteForByteTheSameAfterARestart) {
  GameDriver d;
  HiredAtAndAWeekOn(d, 0, 2);
  OpenFeed(d);
  ASSERT_TRUE(d.Tap(ShownPosts(d)[1] + "/Card/MindButton"));
  d.RunFrames(1);
  // An unreadable file yields a fixed word, which would compare equal to itself. The FilePosts
  // check at the end is what fails in that case.
  auto bytes = [&] { return Files::ReadAll(d.dataFolder() / kFile).value_or("unreadable"); };
  const std::string before = bytes();
  d.Restart();
  EXPECT_EQ(bytes(), before);
  // The bytes are compared twice: after the bare restart, and again once Continue has loaded the
  // feed and had two frames in which to save it.
  ContinueFromTitle(d);
  d.RunFrames(2);
  EXPECT_EQ(bytes(), before);
  EXPECT_EQ(FilePosts(d), Phone(d).playerSnsDataList);
}

TEST(PhoneFeed, TheRefreshOffersItsVideoOnceAWeekAndWarnsOnceItIsUsed) {
  GameDriver d;
  HiredAtAndAWeekOn(d, 0, 2);
  OpenFeed(d);
  const std::string refresh = std::string(kFeed) + "/RefreshButton";
  const std::string offer = std::string(kPhone) + "/SnsRefreshAdNoticePopup";
  const std::string warning = std::string(kPhone) + "/SnsWarningPopup";
  const auto drawn = Phone(d).playerSnsDataList;
  ASSERT_TRUE(d.Tap(refresh));
  EXPECT_TRUE(d.IsActive(offer));
  // No video to show: nothing is redrawn and the week's refresh is not used up.
  d.Get<OnlineServices>()->ads().SetScript({.ready = false});
  ASSERT_TRUE(d.Tap(offer + "/Panel/YesButton"));
  EXPECT_FALSE(d.IsActive(offer));
  d.RunFrames(2);
  EXPECT_EQ(Phone(d).playerSnsDataList, drawn);
  // The count rises when a video is shown, not when Yes is tapped, so the offer can come up a
  // second time below.
  EXPECT_EQ(Phone(d).snsRefreshCount, 0);
  ASSERT_TRUE(d.Tap(refresh));
  EXPECT_TRUE(d.IsActive(offer));
  d.Back();
  EXPECT_FALSE(d.IsActive(offer));

  // A video shown uses the week's refresh; watched to its end, it redraws the feed.
  d.Get<OnlineServices>()->ads().SetScript({.ready = true});
  // Emptied so that the log line looked for below must come from this redraw and not from the draw
  // at the week's end.
  Log::ClearRecent();
  ASSERT_TRUE(d.Tap(refresh));
  ASSERT_TRUE(d.Tap(offer + "/Panel/YesButton"));
  // The refresh is counted at once, while the redraw is looked for after two more frames.
  EXPECT_EQ(Phone(d).snsRefreshCount, 1);
  d.RunFrames(2);
  // The redraw is recognised by its log line, since a new draw may pick the same posts and leave
  // the list looking unchanged.
  EXPECT_TRUE(LogHas("activeSnsObjList.Count"));
  EXPECT_EQ(d.platform().settings.GetInt("SnsRefreshCount", -1), 1);
  // The used refresh must outlast a restart, or restarting would bring a second video in the same
  // week.
  d.Restart();
  ContinueFromTitle(d);
  OpenFeed(d);
  ASSERT_TRUE(d.Tap(refresh));
  EXPECT_TRUE(d.IsActive(warning));
  EXPECT_FALSE(d.IsActive(offer));
  d.Back();
  EXPECT_FALSE(d.IsActive(warning));
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));

  // Playing the next week to its end gives the refresh back, so the offer appears where the
  // warning stood.
  PlayAWeek(d);
  OpenFeed(d);
  ASSERT_TRUE(d.Tap(refresh));
  EXPECT_TRUE(d.IsActive(offer)) << "a new week, a new refresh";
}

TEST(PhoneFeed, SavedPostsAreShownAsTheyWereStackedAndUnknownCodesAreDropped) {
  GameDriver d;
  StartRun(d);
  PhoneManager& phone = Phone(d);
  // Three of the six codes are unknown to the table. b_19 beside b_019 shows that a code must
  // match exactly, with its leading zero.
  phone.playerSnsDataList = {{"a_001", 1, 0}, {"e_001", 0, 0}, {"d_014", 0, 1},
                             {"a_021", 0, 0}, {"b_19", 0, 0},  {"b_019", 0, 0}};
  phone.InitSnsWindowBySaveData();
  EXPECT_EQ(phone.playerSnsDataList,
            (std::vector<PlayerSnsData>{{"a_001", 1, 0}, {"d_014", 0, 1}, {"b_019", 0, 0}}));
  OpenFeed(d);
  const std::string content = std::string(kFeed) + "/Viewport/Content";
  // Each pool hands out its objects in its own count: the third post is the second text post, so
  // it takes Post1 and not Post2.
  EXPECT_EQ(ShownPosts(d), (std::vector<std::string>{content + "/Post0", content + "/Photo0",
                                                     content + "/Post1"}));
  EXPECT_EQ(Names(d), (std::vector<std::string>{"재현", "하민", "서준"}));
  EXPECT_EQ(d.Text(content + "/Post1/Card/Text"),
            "손님이 원하면 어떤 꽃이든 가져오는 꽃냥이 점주, 서준입니다~");
  EXPECT_EQ(d.Get<Image>(content + "/Photo0/Card/Photo")->sprite, "sns_hamin_cake");
  // The heights add up by kind: the photo post starts at t below one text post, and the last one
  // at t + p. Its own height t makes the content at least 2t + p tall.
  const float t = phone.snsPostHeight, p = phone.snsPhotoHeight;
  EXPECT_EQ(d.Find(content + "/Photo0")->transform.anchoredPosition.y, t);
  EXPECT_EQ(d.Find(content + "/Post1")->transform.anchoredPosition.y, t + p);
  EXPECT_GE(d.Find(content)->transform.sizeDelta.y, 2 * t + p) << "the last post can be reached";
}

// Hired at shops 0 and 2, a week played up to the moment its end routine has started. Every
// character has had all his events, so none takes the screen on the way.
void PlayUpToTheWeeksEnd(GameDriver& d) {
  schedule_test::NewRun(d);
  for (int c = 0; c < DataController::kCharacterCount; ++c) {
    schedule_test::Data(d).SetEventData(c, event_script::kLastRegularEvent + 1);
  }
  schedule_test::HireShop(d, 0);
  schedule_test::HireShop(d, 2);
  for (int part = 0; part < 2; ++part) {
    // Lets the first part's end routine run through before the second is planned. There is no such
    // wait after the second part, and that leaves the week's end started but not finished.
    if (part == 1) d.RunSeconds(2.5);
    schedule_test::PickHomeRestForTheRest(d);
    schedule_test::Start(d);
    // Taps on until the end routine keeps the game busy; the limit of 200 turns a run that never
    // gets there into an end instead of an endless loop.
    for (int taps = 0; !schedule_test::PlayOut(d).busy() && taps < 200; ++taps) {
      schedule_test::Next(d);
    }
  }
}

class FeedKilledAtTheWeeksEnd : public testing::Test {
 protected:
  // Fault points are shared by the whole process, so they are cleared even if a test leaves early;
  // otherwise a set kill could strike a later test.
  void TearDown() override { FaultPoints::Configure(std::nullopt, std::nullopt); }
};

// The week's new feed is part of the week end's one step: a kill at any of its writes continues
// with the old feed or the new one, and the file always holds what the run holds.
TEST_F(FeedKilledAtTheWeeksEnd, ContinuesWithTheOldFeedOrTheNewOneAndItsFile) {
  // An undisturbed run gives the feed before and after the week's end and the number of writes
  // between. The killed runs must repeat it exactly, draws included, for their feeds to be
  // comparable.
  GameDriver reference;
  PlayUpToTheWeeksEnd(reference);
  const auto before = Phone(reference).playerSnsDataList;
  const int64_t firstPoint = FaultPoints::Count();
  reference.RunSeconds(2.5);
  const int writes = static_cast<int>(FaultPoints::Count() - firstPoint);
  const auto after = Phone(reference).playerSnsDataList;
  ASSERT_EQ(after.size(), 3u);
  // If both feeds were the same, the check for old or new below would prove nothing.
  ASSERT_NE(before, after);
  for (int killedAt = 1; killedAt <= writes; ++killedAt) {
    GameDriver d;
    PlayUpToTheWeeksEnd(d);
    // Set only when the week's end has been reached, so that writes on the way there can't trigger
    // the kill.
    FaultPoints::Configure(std::nullopt, killedAt);
    d.RunSeconds(2.5);
    d.Kill();
    // Cleared before the run is continued, since continuing may write as well.
    FaultPoints::Configure(std::nullopt, std::nullopt);
    schedule_test::ContinueRun(d);
    const auto& feed = Phone(d).playerSnsDataList;
    EXPECT_TRUE(feed == before || feed == after) << "killed at write " << killedAt;
    EXPECT_EQ(FilePosts(d), feed) << "killed at write " << killedAt;
  }
}

TEST(PhoneFeed, NewGameStartsWithAnEmptyFeed) {
  GameDriver d;
  HiredAtAndAWeekOn(d, 0, 2);
  ASSERT_EQ(Phone(d).playerSnsDataList.size(), 3u);
  d.Get<RunSetUp>()->NewGame();
  d.RunFrames(1);
  EXPECT_TRUE(Phone(d).playerSnsDataList.empty());
  // FilePosts also requires a readable file, so a new game has to leave a feed file without posts,
  // not simply no file.
  EXPECT_TRUE(FilePosts(d).empty());
}

}  // namespace
