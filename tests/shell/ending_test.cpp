// The ending window, the result table and the way back to the title, in the real scene.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/schedule_data_controller.h"
#include "shell/button_manager.h"
#include "shell/ending_manager.h"
#include "shell/main_manger.h"
#include "shell/title_manager.h"
#include "state/data_controller.h"
#include "state/xml_album_data.h"
#include "tests/support/game_driver.h"

namespace {

// Drives the running game through taps, the back key and direct manager calls, then reads the
// labels, the visible objects and the stored data. The Ending fixture first puts the player data
// in a known state; its tests then open the window with InitEndingWindow, step through the script,
// and reach the result pages by tapping on or by calling InitResultTable. The two EndingResume
// tests use no fixture, because they kill and restart the game and need a run begun from the
// title. Through the album counts and the saved data they check at which moment an ending becomes
// permanent.
constexpr const char* kDialogue = "Canvas/EndingWindow/EndingDialougeButton";
constexpr const char* kTable = "Canvas/EndingResultTable";
constexpr const char* kPage = "Canvas/EndingResultTable/Card/Body/resultObj";

struct Ending : ::testing::Test {
  GameDriver d;
  DataController* data = nullptr;
  EndingManager* ending = nullptr;
  void SetUp() override {
    d.RunFrames(2);
    data = d.Get<DataController>();
    ending = d.Get<EndingManager>();
    data->ClearDataControllerData();
    // The flag and the ten status records are filled on purpose after the clear: the test of the
    // way back to the title expects 0 and an empty list, which would prove nothing if they had
    // started that way.
    data->SetWasPlaying(1);
    data->playerStatusList->assign(10, PlayerStatuseData{});
  }
  // Returns the count as a plain number, so a test can keep it and compare after the ending; the
  // tests rely on the difference, never on the album starting at zero.
  int MainEndingCount(int entry) { return d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[entry]; }
  // The index is the position among the Text components found below the page, so adding or moving
  // a label on a page shifts the numbers used by the tests.
  std::string PageLabel(int page, size_t index) {
    Text* t = d.Find(std::string(kPage) + std::to_string(page))
                  ->GetComponentsInChildren<Text>(true)[index];
    return t->text;
  }
};

// The heroine's monologue is spoken under the name the player gave her, shown as typed.
TEST_F(Ending, TheHeroineSpeaksTheEndingUnderHerOwnName) {
  // The second name carries markup, to show that the tags reach the player as characters and do
  // not turn the name bold.
  for (const char* name : {"민지", "<b>민</b>"}) {
    data->SetPlayerName(name);
    ending->InitEndingWindow(kEndingRich);
    EXPECT_EQ(d.session().ShownText(std::string(kDialogue) + "/Speaker"), name);
    EXPECT_EQ(d.Text(std::string(kDialogue) + "/Line"),
              "플로리스트의 꿈을 이루기 위해 달려온 4년.");
    for (int line = 1; line < 4; ++line) ASSERT_TRUE(d.Tap(kDialogue));
    EXPECT_EQ(d.session().ShownText(std::string(kDialogue) + "/Speaker"), name);
    ASSERT_TRUE(d.Tap(kDialogue));
    EXPECT_EQ(d.Text(std::string(kDialogue) + "/Speaker"), "직원");
    d.Find("Canvas/EndingWindow")->SetActive(false);
  }
}

TEST_F(Ending, ScriptPlaysLineByLineThenTheResultTableOpensAtItsFirstPage) {
  ending->InitEndingWindow(kEndingWeakness);
  EXPECT_EQ(d.Text(std::string(kDialogue) + "/Speaker"), "설화");
  EXPECT_EQ(d.Text(std::string(kDialogue) + "/Line"), "여기가… 어디지….? 의사 선생님?");
  // Four taps from the first line reach the fifth and last, which is narration and so has an empty
  // speaker. The table must still be closed there: it takes one more step to open it.
  for (int line = 1; line < 5; ++line) ASSERT_TRUE(d.Tap(kDialogue));
  EXPECT_EQ(d.Text(std::string(kDialogue) + "/Speaker"), "");
  EXPECT_EQ(d.Text(std::string(kDialogue) + "/Line"),
            "잦은 병치레로 인해 가족들과 지내며 건강을 회복하기로 했다.");
  EXPECT_FALSE(d.IsActive(kTable));
  d.Back();  // the back key leads on like a tap
  EXPECT_TRUE(d.IsActive(kTable));
  EXPECT_TRUE(d.IsActive(std::string(kPage) + "0"));
  EXPECT_FALSE(d.IsActive(std::string(kPage) + "1"));
  EXPECT_FALSE(d.IsActive("Canvas/EndingResultTable/PastButton"));
  EXPECT_TRUE(d.IsActive("Canvas/EndingResultTable/NextButton"));
}

TEST_F(Ending, EachEndingRecordsItsAlbumEntryOnceAndCharacterEndingsShowTheirName) {
  struct Case {
    int ending;
    int albumEntry;  // -1 none
    size_t lines;
  } cases[] = {{0, 0, 5},  {1, 1, 8},  {2, -1, 7}, {3, 2, 10},
               {4, 3, 12}, {5, 4, 10}, {6, -1, 0}, {7, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ending " << c.ending);
    // Counts are taken anew for each case because the earlier cases have already raised some of
    // them. Ending 3, for instance, must add one to entry 2 and leave the other four alone, while
    // ending 2 must change none.
    std::array<int, 5> before{};
    for (int e = 0; e < 5; ++e) before[e] = MainEndingCount(e);
    ending->InitEndingWindow(c.ending);
    for (int e = 0; e < 5; ++e)
      EXPECT_EQ(MainEndingCount(e), before[e] + (e == c.albumEntry ? 1 : 0));
    if (c.ending < kScriptedEndingCount) {
      EXPECT_EQ(ending->endingDialougeList[c.ending].size(), c.lines);
      EXPECT_TRUE(d.IsActive(kDialogue));
      EXPECT_FALSE(d.IsActive("Canvas/EndingWindow/EndingPopupText"));
    } else {
      EXPECT_FALSE(d.IsActive(kDialogue));
      EXPECT_EQ(d.Text("Canvas/EndingWindow/EndingPopupText"),
                c.ending == 6 ? "굿 엔딩" : "해피 엔딩");
      // Endings without a script show a black picture and a text, and a tap on the window itself
      // leads to the table, as there is no dialogue button to press.
      EXPECT_EQ(ending->endingIllust->color, (Color{0, 0, 0, 1}));
      ASSERT_TRUE(d.Tap("Canvas/EndingWindow"));
      EXPECT_TRUE(d.IsActive(kTable));
    }
    // Both windows are closed by hand so that the next case cannot pass on something the last one
    // left open.
    d.Find("Canvas/EndingWindow")->SetActive(false);
    d.Find(kTable)->SetActive(false);
  }
}

TEST_F(Ending, ResultPagesCountTheRunsJobsLessonsShopsAndAffection) {
  auto& weeks = *d.Get<ScheduleDataController>()->playScheData;
  weeks.assign(2, PlayerScheduleData{});
  // The leading digit is the outcome: 0 failure, 1 success, 2 big success. The three letters after
  // it give the kind of work. The empty entry, the one lacking its digit and the cut-off "1ed"
  // must be skipped without being counted, and "1fre1_hom" belongs to none of the counted kinds.
  weeks[0].weekData = {"1ptj1_caf", "0ptj2_mar", "2edu1_spe", "0edu2_flo", "1sto1_flo", "2sto1_flo",
                       "1sto3_flo", "",          "ptj1_caf",  "1ed",       "1fre1_hom"};
  // A second week shows that the counts run over the whole run: with "1ptj1_caf" and "0ptj2_mar"
  // this makes three jobs, one of each outcome.
  weeks[1].weekData[0] = "2ptj1_caf";
  data->SetStoreData(0, 1);
  data->SetStoreData(2, 1);
  data->SetGoodFeelingData(0, 120);
  data->SetGoodFeelingData(3, 40);
  data->SetIncome(1234567);
  data->SetExpenses(89000);
  data->SetStrength(250);
  ending->InitEndingWindow(kEndingNormal);
  ending->InitResultTable();
  Text* strength = d.Find(std::string(kPage) + "0/Status0")->GetComponentsInChildren<Text>(true)[1];
  EXPECT_EQ(strength->text, "250");
  // A strength of 250 fills half of the bar.
  EXPECT_FLOAT_EQ(d.Find(std::string(kPage) + "0/Status0/Slider")->GetComponent<Slider>()->value(),
                  0.5f);

  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
  EXPECT_EQ(PageLabel(1, 1), "3");
  EXPECT_EQ(PageLabel(1, 3), "1\n1\n1");
  EXPECT_EQ(PageLabel(1, 5), "2") << "a failed lesson still counts as a lesson";
  EXPECT_EQ(PageLabel(1, 7), "1\n0\n1") << "failure, success, big success add up to the lessons";
  EXPECT_EQ(PageLabel(1, 6), "  실패\n  성공\n  대성공");
  EXPECT_EQ(PageLabel(1, 9), "<color=#191ff0>+ 1,234,567</color>");
  EXPECT_EQ(PageLabel(1, 11), "<color=#f22323>- 89,000</color>");

  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
  EXPECT_EQ(PageLabel(2, 1), "가게1\n\n가게3\n");
  // Shop 1 was worked at twice and shop 3 once. Shop 2 keeps an empty row in both columns, so
  // names and numbers stay side by side; the affection columns below do the same for the
  // characters without any.
  EXPECT_EQ(PageLabel(2, 2), "2\n\n1\n");
  EXPECT_EQ(PageLabel(2, 4), "남주1\n\n\n남주4\n\n");
  EXPECT_EQ(PageLabel(2, 5), "120\n\n\n40\n\n");

  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
  EXPECT_EQ(d.Text(std::string(kPage) + "3/EndingNum"), "ENDING 2.");
  EXPECT_EQ(d.Text(std::string(kPage) + "3/EndingName"), "노말 엔딩");
  EXPECT_FALSE(d.IsActive("Canvas/EndingResultTable/NextButton"));
  // The handler is called directly because the button is hidden on the last page.
  ending->OnClickNextButton();  // past the last page: nothing happens
  EXPECT_EQ(ending->resultTableCount, 3);
}

// A run that worked at no shop and won nobody's affection says so on the page.
TEST_F(Ending, TheShopPageOfARunWithNoShopAndNoAffectionSaysNone) {
  ending->InitEndingWindow(kEndingNormal);
  ending->InitResultTable();
  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/NextButton"));
  EXPECT_EQ(PageLabel(2, 1), "없음");
  EXPECT_EQ(PageLabel(2, 4), "없음");
  EXPECT_EQ(d.session().ShownText(std::string(kPage) + "2/ShopNames"), "없음");
}

TEST_F(Ending, BackToTheTitleStartsANewEmptyRoundWithContinueOff) {
  d.Get<DataController>()->SetPlayerName("<color=#ff0000>꽃</color>");
  ending->InitEndingWindow(kEndingRich);
  ending->InitResultTable();
  EXPECT_EQ(d.Text("Canvas/EndingResultTable/PlayerName"), "<color=#ff0000>꽃</color>");
  EXPECT_FALSE(d.Get<Text>("Canvas/EndingResultTable/PlayerName")->richText);
  ASSERT_TRUE(d.Tap("Canvas/EndingResultTable/TitleButton"));
  EXPECT_FALSE(d.IsActive(kTable));
  EXPECT_FALSE(d.IsActive("Canvas/EndingWindow"));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow"));
  EXPECT_FALSE(d.IsActive("Canvas/MainWindow/MoneyButton"));
  EXPECT_EQ(d.platform().settings.GetInt("WasPlaying", -1), 0);
  auto* title = d.Get<TitleManager>();
  EXPECT_FALSE(title->b_ContinueGame->interactable);
  EXPECT_EQ(d.Get<ButtonManager>()->currentBackButton, title->backButton_Title);
  EXPECT_TRUE(data->playerStatusList->empty());
  EXPECT_FALSE(ending->IsEndingShown());
}

}  // namespace

namespace {

// Tap results are ignored here, so a missing update notice does no harm. The closing 2.2 seconds
// outlast the two-second fade, and the screen is clear when the caller goes on.
void NewGameFromTheTitle(GameDriver& d) {
  d.RunSeconds(3);
  d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
  d.Tap("Canvas/TitleWindow/StartButton");
  d.Tap("Canvas/TitleWindow/StartPopup/Panel/NewGameButton");
  d.RunSeconds(2.2);
}

bool ContinueFromTheTitle(GameDriver& d) {
  d.RunSeconds(3);
  d.Tap("Canvas/TitleWindow/UpdatePopup/Panel/YesButton");
  d.Tap("Canvas/TitleWindow/StartButton");
  // This is the one tap whose result counts: if it fails, the caller learns that the run could not
  // be continued.
  if (!d.Tap("Canvas/TitleWindow/StartPopup/Panel/ContinueButton")) return false;
  d.RunSeconds(2.2);
  return true;
}

TEST(EndingResume, ARunQuitOnItsEndingContinuesOnItsEndingAndCountsItOnce) {
  GameDriver d;
  NewGameFromTheTitle(d);
  auto* data = d.Get<DataController>();
  // A loss count of 2 is what makes CheckEndingFunc end the run in debt.
  data->SetLossCount(2);
  data->SavePlayerDataByWeekend();
  int album = d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1];
  d.Get<MainManger>()->CheckEndingFunc(false);
  ASSERT_TRUE(d.IsActive("Canvas/EndingWindow"));
  d.RunFrames(1);  // the week end is committed with its ending
  // The data pointer is not used beyond this point; the managers are fetched again through the
  // driver after the kill.
  d.Kill();
  ASSERT_TRUE(ContinueFromTheTitle(d));
  EXPECT_TRUE(d.IsActive("Canvas/EndingWindow"));
  EXPECT_EQ(d.Get<EndingManager>()->endingNum, kEndingDebt);
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1], album + 1);
  d.Get<EndingManager>()->OnClickGotToTitle();
  // Starting once more after the return to the title shows that the finished run stays closed and
  // that the album did not count its ending a second time.
  d.Restart();
  d.RunSeconds(3);
  EXPECT_FALSE(d.Get<TitleManager>()->b_ContinueGame->interactable);
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1], album + 1);
}

// Killed inside the frame that reached the ending, nothing of that week end was committed: the
// album has not counted an ending the run will reach again.
TEST(EndingResume, AKillBeforeTheEndingIsCommittedCountsNothing) {
  GameDriver d;
  NewGameFromTheTitle(d);
  auto* data = d.Get<DataController>();
  data->SetLossCount(2);
  data->SavePlayerDataByWeekend();
  const int album = d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1];
  d.Get<MainManger>()->CheckEndingFunc(false);
  // No frame runs between the ending and the kill, which is the only difference that matters from
  // the test above.
  d.Kill();
  EXPECT_EQ(d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[1], album);
  ASSERT_TRUE(ContinueFromTheTitle(d));
  EXPECT_FALSE(d.IsActive("Canvas/EndingWindow"));
  // The loss count is back at 0 although SavePlayerDataByWeekend was called: the call alone does
  // not make the week end survive a kill, the end of the frame does.
  EXPECT_EQ(d.Get<DataController>()->GetLossCount(), 0);
}

}  // namespace
