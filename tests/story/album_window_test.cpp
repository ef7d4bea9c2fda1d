// The album window from the title, as a player sees it after playing: the main endings with
// their counts, the profiles, the memory pages and the replay list with its marks and locks, the
// picture viewer, replays that leave the run exactly as it was, the two scrollbars of the replay
// list following each other, the back key, and an album file too short for its pages.
#include <gtest/gtest.h>

#include <set>

#include <build_settings.h>
#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/ui.h"
#include "schedule/outcome_rules.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/album_manager.h"
#include "shell/button_manager.h"
#include "shell/ending_manager.h"
#include "shell/sound_manager.h"
#include "shell/title_manager.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"
#include "ui/character_portrait.h"

namespace {

using namespace schedule_test;

constexpr const char* kAlbum = "Canvas/TitleWindow/AlbumWindow";
const std::string kProfile = std::string(kAlbum) + "/CharacterProfileWindow";
const std::string kMemory = std::string(kAlbum) + "/MemoryAlbumWindow";
const std::string kReplay = std::string(kAlbum) + "/EventReplayWindow";
const std::string kViewer = std::string(kAlbum) + "/ReviewCGWindow";
constexpr int kJaehyeon = 0;

std::string ReplayButton(int b) {
  return kReplay + "/List/Content/EventButton" + std::to_string(b);
}

const Image* Picture(GameDriver& d, const std::string& card) {
  return d.Get<Image>(card + "/Picture");
}

bool Pressable(GameDriver& d, const std::string& path) {
  const Button* button = d.Get<Button>(path);
  return button != nullptr && button->interactable;
}

// 재현's shop hired; each week one of his events (its count set as if those before it had passed,
// his affection one shift short of the event) played through the play-out with its first choices;
// the last week's weekday part played out.
void PlayEventsOfJaehyeon(GameDriver& d, std::initializer_list<int> played) {
  NewRun(d);
  HireShop(d, 0);
  for (int event : played) {
    if (event != 0) {
      Data(d).SetEventData(kJaehyeon, event);
      Data(d).SetGoodFeelingData(kJaehyeon,
                                 schedule::kEventThresholds[static_cast<size_t>(event)] - 5);
    }
    PickHomeRestForTheRest(d);
    Start(d);
    ASSERT_TRUE(story_test::PlayOnUntilEvent(d));
    ASSERT_EQ(story_test::Events(d).eventNum, event);
    event_steps::PlayEvent(d);
    PlayToEnd(d);
    if (event == *std::prev(played.end())) return;
    PickHomeRestForTheRest(d);
    Start(d);
    PlayToEnd(d);
  }
}

// Back to the title by the options' button.
void GoToTitle(GameDriver& d) {
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionWindow/Panel/TitleButton"));
  d.RunSeconds(2.2);
}

// From the title, past the logo and a notice it may show.
void OpenAlbum(GameDriver& d) {
  constexpr const char* kUpdate = "Canvas/TitleWindow/UpdatePopup";
  d.RunSeconds(3);
  if (d.IsActive(kUpdate)) {
    ASSERT_TRUE(d.Tap(std::string(kUpdate) + "/Panel/YesButton"));
  }
  ASSERT_TRUE(d.Tap("Canvas/TitleWindow/AlbumButton"));
  ASSERT_TRUE(d.IsActive(kAlbum));
}

TEST(AlbumWindow, AfterARunItsPagesShowTheEventsAndTheEndingSeen) {
  GameDriver d;
  PlayEventsOfJaehyeon(d, {0, 1});
  // The run ends rich, and the result table leads back to the title.
  d.Get<EndingManager>()->InitEndingWindow(kEndingRich);
  d.Get<EndingManager>()->InitResultTable();
  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/TitleButton"));
  OpenAlbum(d);

  // The main album: the rich ending's picture, seen once; the other two locked.
  const std::string ending0 = std::string(kAlbum) + "/Ending0";
  EXPECT_EQ(Picture(d, ending0)->sprite, "ending_illust_3");
  EXPECT_TRUE(Pressable(d, ending0 + "/Picture"));
  EXPECT_EQ(d.Text(ending0 + "/Count"), "1번 봤어요");
  for (const char* locked : {"/Ending1", "/Ending2"}) {
    const std::string card = std::string(kAlbum) + locked;
    EXPECT_EQ(Picture(d, card)->sprite, "album_lock") << locked;
    EXPECT_FALSE(Pressable(d, card + "/Picture")) << locked;
    EXPECT_EQ(d.Text(card + "/Count"), "아직 못 봤어요") << locked;
  }

  // 재현's profile, memory page and replay list.
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character0"));
  EXPECT_EQ(d.Text(kProfile + "/ProfileCard/CharacterProfile"),
            "한재현\n25살\n6월 9일\n175\n행복가득 꽃집\n대학생");
  ASSERT_TRUE(d.Tap(kProfile + "/MemoryButton"));
  EXPECT_EQ(d.Text(kMemory + "/CharacterName"), "한재현");
  EXPECT_EQ(Picture(d, kMemory + "/Episode0")->sprite, "illust_JH_01") << "seen in his first event";
  for (const char* locked :
       {"/Episode1", "/Episode2", "/Episode3", "/Episode4", "/Ending0", "/Ending1"}) {
    EXPECT_EQ(Picture(d, kMemory + locked)->sprite, "album_lock") << locked;
    EXPECT_FALSE(Pressable(d, kMemory + locked + "/Picture")) << locked;
  }
  // The viewer shows the picture tapped; the back key closes it alone.
  ASSERT_TRUE(d.Tap(kMemory + "/Episode0/Picture"));
  EXPECT_TRUE(d.IsActive(kViewer));
  EXPECT_EQ(d.Get<Image>(kViewer + "/ReviewCGImage")->sprite, "illust_JH_01");
  d.Back();
  EXPECT_FALSE(d.IsActive(kViewer));
  EXPECT_TRUE(d.IsActive(kMemory));
  ASSERT_TRUE(d.Tap(kMemory + "/CloseButton"));

  ASSERT_TRUE(d.Tap(kProfile + "/ReplayButton"));
  struct Row {
    int button;
    const char* label;
    bool marked;
  };
  // His first event has a picture, his second none.
  const Row kRows[] = {{0, "episode 1", true}, {1, "episode 2", false}, {2, "???", false},
                       {3, "???", false},      {14, "???", false},      {15, "???", false},
                       {20, "???", false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.button);
    EXPECT_EQ(d.Text(ReplayButton(row.button) + "/Label"), row.label);
    EXPECT_EQ(Pressable(d, ReplayButton(row.button)), row.label[0] != '?');
    EXPECT_EQ(d.IsActive(ReplayButton(row.button) + "/NoticeImage"), row.marked);
  }

  // Every page closes with the back key, and the title's own back button has it again.
  d.Back();
  for (const std::string& page : {std::string(kAlbum), kProfile, kMemory, kReplay}) {
    EXPECT_FALSE(d.IsActive(page)) << page;
  }
  EXPECT_EQ(d.Get<ButtonManager>()->BackTarget(), d.Get<TitleManager>()->backButton_Title);
}

std::string Music(GameDriver& d) {
  const AudioSource* bgm = d.Get<SoundManager>()->bgm_audio;
  return bgm != nullptr && bgm->clip != nullptr ? bgm->clip->name : "";
}

std::string CommittedEvents(GameDriver& d) {
  d.Get<PlayerLiveData>()->MarkDirty();
  d.RunFrames(1);
  return story_test::CommittedEventSection(d);
}

TEST(AlbumWindow, AReplayPlaysToItsEndAndLeavesTheRunAsItWas) {
  GameDriver d;
  PlayEventsOfJaehyeon(d, {0, 1, 2});
  EventManager& events = story_test::Events(d);
  ASSERT_FALSE(events.eventDateData.empty()) << "his third event queued a date";
  GoToTitle(d);
  // The run as it stands: the interpreter's selection, the armed event, the queued dates.
  const int character = events.characterNum;
  const int eventNum = events.eventNum;
  const EventDialouge* check = events.dialougeForCheck;
  const bool armed = PlayOut(d).eventInputExist;
  const std::vector<EventDateData> dates = events.eventDateData;
  const std::string committed = CommittedEvents(d);
  const int count = Data(d).GetEvent(kJaehyeon);
  const int affection = Data(d).GetGoodFeeling(kJaehyeon);
  const EventProcessData progress = *d.Get<AlbumManager>()->EventProgress(kJaehyeon, 0);

  OpenAlbum(d);
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character0"));
  ASSERT_TRUE(d.Tap(kProfile + "/ReplayButton"));
  ASSERT_TRUE(d.Tap(ReplayButton(0)));
  EXPECT_TRUE(d.IsActive(event_steps::kEventWindow));
  EXPECT_TRUE(events.isAlbumMode);
  EXPECT_EQ(events.eventNum, 0);
  EXPECT_EQ(Music(d), "bgm_theme_0") << "his theme";
  // The second answer, never taken in play, cannot be; the first is taken instead.
  event_steps::PlayEvent(d, 1);

  EXPECT_FALSE(d.IsActive(event_steps::kEventWindow));
  EXPECT_FALSE(events.isAlbumMode);
  EXPECT_TRUE(d.IsActive(kReplay)) << "the album stays as it was under the replay";
  EXPECT_EQ(Music(d), "bgm_title");
  EXPECT_EQ(events.characterNum, character);
  EXPECT_EQ(events.eventNum, eventNum);
  EXPECT_EQ(events.dialougeForCheck, check);
  EXPECT_EQ(PlayOut(d).eventInputExist, armed);
  EXPECT_EQ(events.eventDateData, dates);
  EXPECT_EQ(CommittedEvents(d), committed);
  EXPECT_EQ(Data(d).GetEvent(kJaehyeon), count);
  EXPECT_EQ(Data(d).GetGoodFeeling(kJaehyeon), affection);
  EXPECT_EQ(*d.Get<AlbumManager>()->EventProgress(kJaehyeon, 0), progress);
}

// A replay of an event whose choices the album lost offers all of them; the back key ends the
// replay at its choices, and then closes the album.
TEST(AlbumWindow, TheBackKeyEndsAReplayAndThenClosesTheAlbum) {
  GameDriver d;
  PlayEventsOfJaehyeon(d, {0, 1});
  GoToTitle(d);
  (*d.Get<AlbumManager>()->eventProcessList)[kJaehyeon][1].EventChoice = {0, 0, 0};
  OpenAlbum(d);
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character0"));
  ASSERT_TRUE(d.Tap(kProfile + "/ReplayButton"));
  ASSERT_TRUE(d.Tap(ReplayButton(1)));
  for (int tap = 0; tap < 100 && !d.IsActive(event_steps::kChoicePanel); ++tap) {
    story_test::NextLine(d);
  }
  ASSERT_TRUE(d.IsActive(event_steps::kChoicePanel));
  for (int b = 0; b < 2; ++b) EXPECT_TRUE(Pressable(d, event_steps::ChoicePath(b))) << b;
  d.Back();
  story_test::WaitIdle(d);
  EXPECT_FALSE(d.IsActive(event_steps::kEventWindow));
  EXPECT_FALSE(story_test::Events(d).isAlbumMode);
  EXPECT_TRUE(d.IsActive(kReplay));
  d.Back();
  EXPECT_FALSE(d.IsActive(kAlbum));
}

TEST(AlbumWindow, TheReplayListsTwoScrollbarsFollowEachOtherOnce) {
  GameDriver d;
  OpenAlbum(d);
  AlbumManager& album = *d.Get<AlbumManager>();
  album.InitEventReplayWindow();
  d.RunFrames(1);
  int viewMoves = 0;
  int displayMoves = 0;
  album.viewScrollbar->onValueChanged.AddListener([&viewMoves](float) { ++viewMoves; });
  album.displayScrollbar->onValueChanged.AddListener([&displayMoves](float) { ++displayMoves; });
  EXPECT_FLOAT_EQ(album.viewScrollbar->value(), 1);
  EXPECT_FLOAT_EQ(album.displayScrollbar->value(), 1);
  EXPECT_LT(album.displayScrollbar->size, 1) << "the thumb shows how much of the list is seen";

  album.displayScrollbar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(album.viewScrollbar->value(), 0.25f);
  EXPECT_FLOAT_EQ(album.replayList->verticalNormalizedPosition(), 0.25f);
  EXPECT_EQ(viewMoves, 1);
  EXPECT_EQ(displayMoves, 1);

  // A drag of the list moves both bars.
  album.replayList->ScrollBy({0, -100});
  const float moved = album.replayList->verticalNormalizedPosition();
  EXPECT_NE(moved, 0.25f);
  EXPECT_FLOAT_EQ(album.viewScrollbar->value(), moved);
  EXPECT_FLOAT_EQ(album.displayScrollbar->value(), moved);
  EXPECT_EQ(viewMoves, 2);
  EXPECT_EQ(displayMoves, 2);
}

// The replay list marks exactly the events whose scripts show an illustration.
TEST(AlbumWindow, TheReplayMarksAreTheEventsWithPictures) {
  GameDriver d;
  AlbumManager& album = *d.Get<AlbumManager>();
  const std::vector<EventDialougeFile>& scripts = *story_test::Events(d).Scripts();
  for (int c = 0; c < static_cast<int>(scripts.size()); ++c) {
    std::set<int> pictured;
    for (const std::vector<EventDialouge>& list : scripts[static_cast<size_t>(c)]) {
      for (const EventDialouge& record : list) {
        if (record.Code == event_script::kIllustrationLine) pictured.insert(record.Num);
      }
    }
    for (EventProcessData& event : (*album.eventProcessList)[static_cast<size_t>(c)]) {
      event.EventProcess = 1;
    }
    album.InitCharacterProfileWindow(c);
    album.InitEventReplayWindow();
    for (int e = 0; e < AlbumManager::kReplayEvents; ++e) {
      EXPECT_EQ(album.replay_NoticeImage[static_cast<size_t>(e)]->gameObject->activeSelf(),
                pictured.contains(e))
          << "character " << c << ", event " << e;
    }
  }
}

// With everything seen, every picture a page of the album shows is a packaged sprite.
TEST(AlbumWindow, EveryPictureOfEveryPageIsPackaged) {
  GameDriver d;
  AlbumManager& album = *d.Get<AlbumManager>();
  for (EventIllustData& page : *album.eventIllustList) {
    page.EventIllust.fill(1);
    page.EndingIllust.fill(1);
  }
  for (std::vector<EventProcessData>& events : *album.eventProcessList) {
    for (EventProcessData& event : events) event.EventProcess = 1;
  }
  Resources packaged{build_settings::kResourcesDir};
  OpenAlbum(d);
  for (int c = 0; c < AlbumManager::kCharacterCount; ++c) {
    album.InitCharacterProfileWindow(c);
    album.InitMemoryAlbumWindow();
    album.InitEventReplayWindow();
    for (Image* image : album.albumWindow->GetComponentsInChildren<Image>()) {
      if (!image->enabled || image->sprite.empty()) continue;
      EXPECT_TRUE(packaged.SpritePath(image->sprite))
          << image->sprite << " (" << image->gameObject->name << ") of character " << c;
    }
  }
}

// An album file whose sets and pages fall short shows what it lacks as locked; numbers outside
// the album from a caller change nothing.
TEST(AlbumWindow, WhatTheAlbumFileLacksShowsLocked) {
  GameDriver d;
  AlbumManager& album = *d.Get<AlbumManager>();
  (*album.eventProcessList)[kJaehyeon] = {{1, {1, 0, 0}}, {1, {0, 0, 0}}};
  album.eventIllustList->resize(1);
  (*album.eventIllustList)[0].EventIllust[3] = 2;
  OpenAlbum(d);
  EXPECT_EQ(d.Text(std::string(kAlbum) + "/Ending1/Count"), "2번 봤어요");
  album.InitCharacterProfileWindow(6);
  album.InitCharacterProfileWindow(-1);
  EXPECT_FALSE(d.IsActive(kProfile));
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character0"));
  ASSERT_TRUE(d.Tap(kProfile + "/MemoryButton"));
  EXPECT_EQ(Picture(d, kMemory + "/Episode0")->sprite, "album_lock") << "the page is missing";
  ASSERT_TRUE(d.Tap(kMemory + "/CloseButton"));
  ASSERT_TRUE(d.Tap(kProfile + "/ReplayButton"));
  EXPECT_EQ(d.Text(ReplayButton(1) + "/Label"), "episode 2");
  EXPECT_EQ(d.Text(ReplayButton(2) + "/Label"), "???") << "the set ends before event 2";
  for (int outside : {-1, 2, 15}) {
    album.ReviewEvent(outside);
    EXPECT_FALSE(album.eventWindow->activeSelf()) << outside;
  }
}

// The profile of a character the story gives a voice of her own, and the no-break spaces the
// introductions keep words together with.
TEST(AlbumWindow, ProfilesShowTheStandingFigureAndTheIntroduction) {
  GameDriver d;
  OpenAlbum(d);
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character1"));
  const std::string info = d.Text(kProfile + "/InformationCard/CharacterInformation");
  EXPECT_NE(info.find("지루한\u00A0건"), std::string::npos) << info;
  EXPECT_NE(info.find("왜냐면\u00A0항상"), std::string::npos) << info;
  EXPECT_EQ(info.find("바다,\u00A0"), std::string::npos) << "every other space is ordinary";
  AlbumManager& album = *d.Get<AlbumManager>();
  EXPECT_EQ(album.profile_CharacterImage->body->sprite, "standingSprite_SJ");
  EXPECT_FALSE(album.profile_CharacterImage->face->sprite.empty());
  EXPECT_FALSE(album.profile_CharacterImage->clothes->sprite.empty());
  EXPECT_FLOAT_EQ(album.profile_CharacterButton[1]->color.a, 1);
  EXPECT_FLOAT_EQ(album.profile_CharacterButton[0]->color.a, 0.5f);
  for (int c : {4, 5}) {
    ASSERT_TRUE(d.Tap(kProfile + "/CharacterButton" + std::to_string(c)));
    EXPECT_GT(d.Text(kProfile + "/InformationCard/CharacterInformation").size(), 60u)
        << "character " << c << " introduces " << (c == 4 ? "himself" : "herself");
  }
  // The memory page and the replay list show the last profile opened, also after the album
  // is closed and opened again.
  d.Back();
  OpenAlbum(d);
  album.InitMemoryAlbumWindow();
  EXPECT_EQ(d.Text(kMemory + "/CharacterName"), "손가은");
}

#ifndef NDEBUG
TEST(AlbumWindow, TheDeveloperButtonsOpenEveryEventOfTheCharacter) {
  GameDriver d;
  OpenAlbum(d);
  ASSERT_TRUE(d.Tap(std::string(kAlbum) + "/Character2"));
  ASSERT_TRUE(d.Tap(kProfile + "/CheatEventButton"));
  const AlbumManager& album = *d.Get<AlbumManager>();
  for (int e = 0; e < AlbumManager::kReplayEvents; ++e) {
    EXPECT_EQ(*album.EventProgress(2, e), (EventProcessData{1, {1, 1, 1}})) << e;
  }
  ASSERT_TRUE(d.Tap(kProfile + "/ReplayButton"));
  EXPECT_EQ(d.Text(ReplayButton(14) + "/Label"), "episode 15");
}
#else
TEST(AlbumWindow, AReleaseBuildHasNoDeveloperButtons) {
  GameDriver d;
  EXPECT_EQ(d.Find(kProfile + "/CheatEventButton"), nullptr);
  EXPECT_EQ(d.Find(kProfile + "/CheatChoiceButton"), nullptr);
}
#endif

}  // namespace
