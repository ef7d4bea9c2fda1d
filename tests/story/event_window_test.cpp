// The event window record by record, on scripts of the tests' own: what each line shows (the
// background and the heroine's room, the figure of each speaker with its face and sub-face, the
// caption), the heroine's name in spoken lines and the log but not in narration, the choice
// blocks and their affection, the end of a list, and scripts the checker would refuse.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui.h"
#include "schedule/log_test.h"
#include "schedule/schedule_doing_manager.h"
#include "shell/album_manager.h"
#include "shell/fade_manager.h"
#include "state/data_controller.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"
#include "ui/dialogue_box.h"

namespace {

using namespace story_test;

// Event 15 (a season event, which nothing hands back from) unless a test says otherwise.
constexpr int kNum = 15;
constexpr const char* kPanel = "Canvas/EventWindow/ChoicePanel";

std::string Layer(GameDriver& d, const char* figure, const char* layer) {
  const Image* image = d.Get<Image>(std::string(kWindow) + "/" + figure + "/" + layer);
  return image != nullptr && image->enabled ? image->sprite : std::string("-");
}

void CloseAndWait(GameDriver& d) {
  while (d.IsActive(kWindow)) {
    WaitIdle(d);
    if (d.IsActive(kWindow)) NextLine(d);
  }
  WaitIdle(d);
}

TEST(EventWindow, EveryBackgroundByNameAndTheRoomOverThePictureZero) {
  GameDriver d;
  schedule_test::NewRun(d);
  std::vector<EventDialouge> lines;
  std::vector<std::string> names(event_script::kBackgrounds.begin(),
                                 event_script::kBackgrounds.end());
  names.push_back("bgi_moon");
  names.push_back("bgi_store2");
  for (const std::string& name : names) {
    lines.push_back(Narration(kNum, "배경이 바뀌었다."));
    lines.back().BackGround = name;
  }
  OwnScripts scripts(d, {List(lines, 0, -1)});
  OpenEvent(d, 0, kNum);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const bool room = name == "bgi_myRoom";
    const bool known = event_script::IsBackground(name) && !room;
    EXPECT_EQ(Events(d).backgroundImage->sprite, known ? name : "bgi_ballet");
    EXPECT_EQ(d.IsActive("Canvas/EventWindow/MyRoomImage"), room);
    if (room) {
      EXPECT_TRUE(d.IsActive("Canvas/EventWindow/MyRoomImage/Room"));
    }
    NextLine(d);
  }
}

TEST(EventWindow, EachSpeakersFigureWithItsFaceSubFaceAndClothes) {
  const struct {
    const char* speaker;
    const char* face;
    const char* blush;
    bool left, right;
    const char* body;
    const char* faceSprite;
    const char* clothes;
    const char* blushSprite;
  } kCases[] = {
      {"은애", "미소", "", true, false, "standingSprite_s1Chief", "faceSprite_s1Chief_01", "-",
       "-"},
      {"은애", "하품", "물음표", true, false, "standingSprite_s1Chief", "faceSprite_s1Chief_00",
       "-", "subFaceSprite_s1Chief_01"},
      {"채빈", "슬픔", "발그레", true, false, "standingSprite_s2Customer",
       "faceSprite_s2Customer_02", "-", "-"},
      {"설화", "당황", "땀", false, true, "standingSprite_Main", "faceSprite_Main_04",
       "clothSprite_Main_01", "subFaceSprite_Main_01"},
      {"설화", "놀람", "우울", false, true, "standingSprite_Main", "faceSprite_Main_04",
       "clothSprite_Main_01", "-"},
      {"재현", "환한웃음", "발그레", true, false, "standingSprite_JH", "faceSprite_JH_06",
       "clothSprite_JH_01", "subFaceSprite_JH_02"},
      {"가은", "수줍", "우울", true, false, "standingSprite_GE", "faceSprite_GE_04",
       "clothSprite_GE_01", "subFaceSprite_GE_01"},
      {"세탁소 아저씨", "미소", "", false, false, "", "", "", ""},
  };
  GameDriver d;
  schedule_test::NewRun(d);
  std::vector<EventDialouge> lines;
  for (const auto& c : kCases)
    lines.push_back(Spoken(kNum, c.speaker, "안녕.", "", c.face, c.blush));
  OwnScripts scripts(d, {List(lines, 0, -1)});
  OpenEvent(d, 0, kNum);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.speaker) + " " + c.face + " " + c.blush);
    EXPECT_EQ(d.IsActive("Canvas/EventWindow/LeftCharacter"), c.left);
    EXPECT_EQ(d.IsActive("Canvas/EventWindow/RightCharacter"), c.right);
    EXPECT_EQ(d.Text(kName), std::string(c.speaker) == "설화" ? "하늘" : c.speaker);
    EXPECT_EQ(d.Text(kLine), "안녕.");
    if (c.left || c.right) {
      const char* figure = c.left ? "LeftCharacter" : "RightCharacter";
      EXPECT_EQ(Layer(d, figure, "Body"), c.body);
      EXPECT_EQ(Layer(d, figure, "Face"), c.faceSprite);
      EXPECT_EQ(Layer(d, figure, "Clothes"), c.clothes);
      EXPECT_EQ(Layer(d, figure, "Blush"), c.blushSprite);
    }
    NextLine(d);
  }
}

TEST(EventWindow, TheCaptionNamesTheEventByItsNumber) {
  const struct {
    int num;
    const char* caption;
  } kCases[] = {{0, "1번째 이벤트"}, {9, "10번째 이벤트"}, {14, "15번째 이벤트"},
                {15, "봄 이벤트"},   {16, "여름 이벤트"},  {17, "가을 이벤트"},
                {18, "겨울 이벤트"}, {19, "굿 엔딩"},      {20, "해피 엔딩"}};
  for (const auto& c : kCases) EXPECT_EQ(EventManager::EventCaption(c.num), c.caption) << c.num;
  GameDriver d;
  schedule_test::NewRun(d);
  OwnScripts scripts(d, {List({Narration(18, "눈이 내렸다.")}, 0, -1)});
  OpenEvent(d, 0, 18);
  EXPECT_EQ(d.Text("Canvas/EventWindow/EventNum/Text"), "겨울 이벤트");
}

// Spoken lines name her as the player did, in the name plate, the line and the log; narration is
// shown as written and never logged; a name never given keeps "설화"; a name is never markup.
TEST(EventWindow, TheHeroinesNameInSpokenLinesAndTheLogNotInNarration) {
  const struct {
    const char* name;
    const char* shown;
  } kCases[] = {{"하늘", "하늘"}, {"", "설화"}, {"  ", "설화"}, {"<b>별</b>", "<b>별</b>"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GameDriver d;
    schedule_test::NewRun(d);
    d.Get<DataController>()->SetPlayerName(c.name);
    OwnScripts scripts(
        d, {List({Spoken(kNum, "은애", "설화 씨, 왔어? 설화 씨 꽃이야."),
                  Spoken(kNum, "설화", "네, 설화 왔어요."), Narration(kNum, "설화는 웃었다.")},
                 0, -1)});
    OpenEvent(d, 0, kNum);
    const std::string n = c.shown;
    EXPECT_EQ(d.session().ShownText(kLine), n + " 씨, 왔어? " + n + " 씨 꽃이야.");
    NextLine(d);
    EXPECT_EQ(d.session().ShownText(kName), n);
    EXPECT_EQ(d.session().ShownText(kLine), "네, " + n + " 왔어요.");
    NextLine(d);
    EXPECT_EQ(d.Text(kLine), "설화는 웃었다.");
    EXPECT_FALSE(d.IsActive("Canvas/EventWindow/NamePlate")) << "narration has no name plate";
    const std::vector<std::pair<std::string, std::string>> logged{
        {"은애", n + " 씨, 왔어? " + n + " 씨 꽃이야."}, {n, "네, " + n + " 왔어요."}};
    EXPECT_EQ(d.Get<LogTest>()->logLines, logged);
  }
}

// A block of two: the third button hidden, the dialogue button dead until she chooses; each tag
// moves affection by its rule (nothing while another character is above 399), the album records
// the button, and the chosen list plays on.
TEST(EventWindow, AChoiceMovesAffectionByItsTagAndTheAlbumRecordsIt) {
  const struct {
    const char* tag;
    int button;
    int otherFeeling;  // character 1's affection
    int change;
  } kCases[] = {{"0", 0, 0, -5}, {"1", 1, 0, 0}, {"2", 1, 0, 5}, {"2", 0, 400, 0}, {"x", 0, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string("tag ") + c.tag + " button " + std::to_string(c.button));
    GameDriver d;
    schedule_test::NewRun(d);
    DataController& data = *d.Get<DataController>();
    data.SetGoodFeelingData(0, 50);
    data.SetGoodFeelingData(1, c.otherFeeling);
    const std::string other = c.button == 0 ? "1" : "0";
    OwnScripts scripts(d, {List({Spoken(kNum, "재현", "어느 쪽이 좋아?"),
                                 ChoiceRecord(kNum, c.button == 0 ? c.tag : other, "\"장미.\"", 1),
                                 ChoiceRecord(kNum, c.button == 1 ? c.tag : other, "\"튤립.\"", 2)},
                                0, -1),
                           List({Spoken(kNum, "재현", "장미구나.")}, 0, -1),
                           List({Spoken(kNum, "재현", "튤립이구나.")}, 0, -1)});
    OpenEvent(d, 0, kNum);
    NextLine(d);
    EXPECT_TRUE(d.IsActive(kPanel));
    EXPECT_TRUE(d.IsActive(event_steps::ChoicePath(1)));
    EXPECT_FALSE(d.IsActive(event_steps::ChoicePath(2))) << "two choices, two buttons";
    EXPECT_EQ(d.Text(event_steps::ChoicePath(1) + "/Text"), "\"튤립.\"");
    EXPECT_FALSE(Events(d).dialogueBox->nextDialougeButton->interactable);
    d.TapThrough(event_steps::kNextLine);
    d.RunFrames(2);
    EXPECT_TRUE(d.IsActive(kPanel)) << "the dialogue button does nothing until she chooses";
    ASSERT_TRUE(d.Tap(event_steps::ChoicePath(c.button)));
    d.RunFrames(2);
    EXPECT_EQ(data.GetGoodFeeling(0), 50 + c.change);
    EXPECT_EQ(d.Text(kLine), c.button == 0 ? "장미구나." : "튤립이구나.");
    EXPECT_FALSE(d.IsActive(kPanel));
    const EventProcessData* album = d.Get<AlbumManager>()->EventProgress(0, kNum);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->EventChoice[static_cast<size_t>(c.button)], 1);
    EXPECT_EQ(album->EventChoice[static_cast<size_t>(1 - c.button)], 0);
  }
}

// A choice is taken once: a second tap on it, or a tap on another in the same frame, changes
// nothing more.
TEST(EventWindow, ADoubleTapOnAChoiceCountsOnce) {
  GameDriver d;
  schedule_test::NewRun(d);
  DataController& data = *d.Get<DataController>();
  OwnScripts scripts(d,
                     {List({Narration(kNum, "고를 시간."), ChoiceRecord(kNum, "2", "가", 1),
                            ChoiceRecord(kNum, "2", "나", 2)},
                           0, -1),
                      List({Spoken(kNum, "재현", "가."), Spoken(kNum, "재현", "가 다음.")}, 0, -1),
                      List({Spoken(kNum, "재현", "나.")}, 0, -1)});
  OpenEvent(d, 0, kNum);
  NextLine(d);
  ASSERT_TRUE(d.Tap(event_steps::ChoicePath(0)));
  Events(d).ChoiceEventButtonFunc(1);  // another button in the same frame
  d.TapThrough(event_steps::ChoicePath(0));
  d.RunFrames(2);
  EXPECT_EQ(data.GetGoodFeeling(0), 5);
  EXPECT_EQ(d.Text(kLine), "가.") << "the first list's first line, not a line skipped";
  const EventProcessData* album = d.Get<AlbumManager>()->EventProgress(0, kNum);
  EXPECT_EQ(album->EventChoice, (std::array<int, 3>{1, 0, 0}));
}

// The last record of a list decides: -1 or another event's list ends the event (counted once,
// the album marked, the queue freed); a list of the same event starting at an afternoon is
// selected to play later; one starting as a date is queued; one starting otherwise plays never.
TEST(EventWindow, TheEndOfAListCountsContinuesOrQueuesADate) {
  const struct {
    const char* why;
    int next;
    int nextNum, nextStart;
    int counted;
    bool queued;
    bool selected;
    size_t dates;
  } kCases[] = {
      {"-1", -1, kNum, 0, 1, false, false, 0},
      {"another event's list", 1, 16, 1, 1, false, false, 0},
      {"an afternoon list of the same event", 1, kNum, 1, 0, true, true, 0},
      {"a date of the same event", 1, kNum, 2, 0, true, false, 1},
      {"a morning list of the same event", 1, kNum, 0, 0, false, false, 0},
      {"a list that is not there", 7, kNum, 0, 1, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    schedule_test::NewRun(d);
    OwnScripts scripts(
        d,
        {List({Narration(kNum, "가게 문을 닫았다."), Spoken(kNum, "재현", "끝이야.")}, 0, c.next),
         List({Spoken(c.nextNum, "재현", "나중에.")}, c.nextStart, -1)});
    schedule_test::PlayOut(d).eventInputExist = true;
    OpenEvent(d, 0, kNum);
    CloseAndWait(d);
    EXPECT_FALSE(d.IsActive(kWindow));
    EXPECT_EQ(d.Get<DataController>()->GetEvent(0), c.counted);
    EXPECT_EQ(d.Get<AlbumManager>()->EventProgress(0, kNum)->EventProcess, c.counted);
    EXPECT_EQ(schedule_test::PlayOut(d).eventInputExist, c.queued);
    EXPECT_EQ(Events(d).currentDialougeList == &scripts.files[0][1], c.selected);
    EXPECT_EQ(Events(d).eventDateData.size(), c.dates);
    if (c.dates == 1) {
      EXPECT_EQ(Events(d).eventDateData[0], (EventDateData{0, 1}));
    }
  }
}

// What the reader lets through and the checker refuses plays safely: an empty list is never
// selected, a fourth choice is left out, a choice that leads to no list ends the event, an
// unknown record is skipped, character 5 has nothing to select, and a window opened on nothing
// closes at once.
TEST(EventWindow, ScriptsTheCheckerRefusesStillPlaySafely) {
  GameDriver d;
  schedule_test::NewRun(d);
  EventDialouge unknown = Narration(kNum, "?");
  unknown.Code = 7;
  OwnScripts scripts(
      d, {{},
          List({unknown, Spoken(kNum, "재현", "골라."), ChoiceRecord(kNum, "1", "하나", 99),
                ChoiceRecord(kNum, "1", "둘", 99), ChoiceRecord(kNum, "1", "셋", 99),
                ChoiceRecord(kNum, "1", "넷", 99)},
               0, -1)});
  Events(d).SetEventIndex(5, 0);
  EXPECT_EQ(Events(d).currentDialougeList, nullptr) << "character 5 has no script";
  OpenEvent(d, 0, kNum);
  EXPECT_EQ(Events(d).currentDialougeList, &scripts.files[0][1]) << "the empty list is skipped";
  EXPECT_EQ(d.Text(kLine), "골라.") << "the unknown record is skipped";
  NextLine(d);
  for (int b = 0; b < 3; ++b) EXPECT_TRUE(d.IsActive(event_steps::ChoicePath(b))) << b;
  EXPECT_EQ(Events(d).buttonCount, 3) << "the fourth choice is left out";
  ASSERT_TRUE(d.Tap(event_steps::ChoicePath(2)));
  WaitIdle(d);
  EXPECT_FALSE(d.IsActive(kWindow)) << "a choice leading nowhere ends the event";
  EXPECT_EQ(d.Get<DataController>()->GetEvent(0), 1);
  EXPECT_EQ(d.Get<AlbumManager>()->EventProgress(0, kNum)->EventChoice[2], 1);

  OpenEvent(d, 0, 99);
  WaitIdle(d);
  EXPECT_FALSE(d.IsActive(kWindow)) << "nothing selected: the window closes at once";
  EXPECT_EQ(d.Get<DataController>()->GetEvent(0), 1) << "and nothing is counted";
}

// The back key does nothing over an event the run plays.
TEST(EventWindow, TheBackKeyDoesNothingDuringAnEvent) {
  GameDriver d;
  schedule_test::NewRun(d);
  OwnScripts scripts(d,
                     {List({Spoken(kNum, "재현", "하나."), Spoken(kNum, "재현", "둘.")}, 0, -1)});
  OpenEvent(d, 0, kNum);
  for (int i = 0; i < 3; ++i) d.Back();
  d.RunFrames(5);
  EXPECT_TRUE(d.IsActive(kWindow));
  EXPECT_EQ(d.Text(kLine), "하나.");
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/OptionWindow"));
}

}  // namespace
