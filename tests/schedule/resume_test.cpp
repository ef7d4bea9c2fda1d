// Job applications through the résumé window: the wait on an injected clock with its countdown at
// the edges, the purchase and the grants that end the wait (never paid twice), the checks before
// a résumé goes, the outcome drawn and the hire made when it is sent, the shifts placed in the
// right week, the popups that tell it, and all of it through a kill.
#include <gtest/gtest.h>

#include <chrono>

#include "online/back_end_game_info_test.h"
#include "platform/formats.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "schedule/resume_manager.h"
#include "schedule/schedule_data_controller.h"
#include "schedule/schedule_doing_manager.h"
#include "schedule/schedule_manager.h"
#include "state/data_controller.h"
#include "state/xml_album_data.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;
using namespace std::chrono;

constexpr const char* kWindow = "Canvas/ResumeWindow";
constexpr const char* kPopups = "Canvas/ResumePopups";
constexpr const char* kMainTimer = "Canvas/MainWindow/ResumeTimerButton";
constexpr const char* kPlannerTimer = "Canvas/ScheduleInputWindow/ResumeTimerButton";

ResumeManager& Resume(GameDriver& d) { return *d.Get<ResumeManager>(); }
UtcTime Now(GameDriver& d) { return d.platform().clock.NowUtc(); }
std::string Popup(const char* name) { return fmt::format("{}/{}", kPopups, name); }
std::string PopupText(GameDriver& d, const char* name) {
  return d.Text(Popup(name) + "/Panel/Text");
}

// A run on the main screen whose cloud row has loaded, holding `cash` premium currency.
void MainScreen(GameDriver& d, int cash = 0) {
  d.RunSeconds(2);
  NewRun(d);
  ASSERT_TRUE(Data(d).SetCash(cash));
  d.Find("Canvas/MainWindow")->SetActive(true);
  d.RunFrames(1);
}

void OpenWindow(GameDriver& d) {
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ResumeButton"));
  ASSERT_TRUE(d.IsActive(kWindow));
}

void Tab(GameDriver& d, int shop) {
  ASSERT_TRUE(d.Tap(fmt::format("{}/StoreButton{}", kWindow, shop)));
}

// Sends the résumé to the shop shown, the next draw (0-99) pinned at `draw`.
void Send(GameDriver& d, int draw) {
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/SubmitButton"));
  NextDrawIs(d, 0, 100, draw);
  ASSERT_TRUE(d.Tap(Popup("SubmitResumePopup") + "/Panel/YesButton"));
}

// The popups after the sending, each answered, up to the answer's text.
std::string Answer(GameDriver& d) {
  EXPECT_TRUE(d.Tap(Popup("SubmitConfirmPopup") + "/Panel/CloseButton"));
  EXPECT_TRUE(d.Tap(Popup("NoticeContactPopup") + "/Panel/CloseButton"));
  return PopupText(d, "NoticeMessagePopup");
}

// Every popup after the sending answered.
void HearItAll(GameDriver& d) {
  Answer(d);
  ASSERT_TRUE(d.Tap(Popup("NoticeMessagePopup") + "/Panel/ConfirmButton"));
  if (d.IsActive(Popup("NoticeScheduleInputPopup"))) {
    ASSERT_TRUE(d.Tap(Popup("NoticeScheduleInputPopup") + "/Panel/CloseButton"));
  }
}

TEST(Resume, AFirstStartHoldsOneResumeAndNoTimer) {
  GameDriver d;
  MainScreen(d);
  EXPECT_EQ(Data(d).GetResume(), 1);
  EXPECT_FALSE(d.IsActive(kMainTimer));
}

// Sent at 10:00:00 the wait ends at 06:00:00 the next day: the buttons count it down rounded up
// to the minute (never "19 : 60"), across midnight, and the résumé comes at the first tick after.
TEST(Resume, TheTwentyHourWaitCountsDownAcrossMidnightAndGivesTheNextResume) {
  DriverOptions at10;
  at10.clock = local_days(year(2026) / 3 / 2) + hours(10);
  GameDriver d(at10);
  MainScreen(d);
  OpenWindow(d);
  Send(d, 50);
  const UtcTime sent = Now(d);
  EXPECT_EQ(Data(d).GetResume(), 0);
  EXPECT_EQ(d.platform().settings.GetString(ResumeManager::kTimerKey, ""),
            FormatUtcTimestamp(sent + hours(20)));
  d.Find("Canvas/ScheduleInputWindow")->SetActive(true);
  const struct {
    seconds after;  // since the sending
    const char* shown;
  } kEdges[] = {
      {seconds(1), "20 : 00"},
      {minutes(1), "19 : 59"},
      {hours(13) + minutes(59) + seconds(59), "06 : 01"},  // 23:59:59
      {hours(14), "06 : 00"},                              // midnight
      {hours(19) + minutes(59) + seconds(30), "00 : 01"},
      {hours(19) + minutes(59) + seconds(59), "00 : 01"},
  };
  for (const auto& e : kEdges) {
    d.platform().clock.SetFake(at10.clock.value() + e.after);
    d.RunSeconds(1.05);
    EXPECT_EQ(d.Text(std::string(kMainTimer) + "/Text"), e.shown) << e.shown;
    EXPECT_EQ(d.Text(std::string(kPlannerTimer) + "/Text"), e.shown) << e.shown;
    EXPECT_EQ(Data(d).GetResume(), 0);
  }
  d.platform().clock.SetFake(at10.clock.value() + hours(20));
  d.RunSeconds(1.05);
  EXPECT_EQ(Data(d).GetResume(), 1);
  EXPECT_FALSE(d.IsActive(kMainTimer));
  EXPECT_FALSE(d.IsActive(kPlannerTimer));
}

TEST(Resume, ThePurchaseGrantsAtOnceAndIsNeverPaidTwice) {
  const struct {
    const char* why;
    int cash;
    const char* notice;
    int resumes;
    int cashAfter;
  } kCases[] = {
      {"enough", 2500, "구매 완료", 1, 500},
      {"one short", 1999, "플로르가 부족합니다!", 0, 1999},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.why);
    GameDriver d;
    MainScreen(d, c.cash);
    OpenWindow(d);
    Send(d, 0);
    HearItAll(d);
    ASSERT_TRUE(d.Tap(kMainTimer));
    ASSERT_TRUE(d.Tap(Popup("ResumeTimerPopup") + "/Panel/BuyCashButton"));
    EXPECT_EQ(PopupText(d, "ResumeTimerNoticePopup"), c.notice);
    EXPECT_EQ(Data(d).GetResume(), c.resumes) << "no tick needed";
    EXPECT_EQ(Data(d).GetCash(), c.cashAfter);
    EXPECT_EQ(d.IsActive(kMainTimer), c.resumes == 0);
    ASSERT_TRUE(d.Tap(Popup("ResumeTimerNoticePopup") + "/Panel/CloseButton"));
    // The cash shop's résumé item, sold again: the wait is over, nothing more is granted.
    Resume(d).SetResumeTimerNowTime();
    Resume(d).SetResumeTimerNowTime();
    EXPECT_EQ(Data(d).GetResume(), 1);
  }
}

TEST(Resume, AHeldResumeOrAnUnloadedRowRefusesThePurchase) {
  {
    GameDriver d;
    MainScreen(d, 5000);
    Resume(d).OnClickBuyCashResume();
    EXPECT_EQ(PopupText(d, "ResumeTimerNoticePopup"), "이미 이력서를 소지하고 있습니다.");
    EXPECT_EQ(Data(d).GetCash(), 5000);
  }
  DriverOptions noSignIn;
  noSignIn.files.emplace_back("games_stand_in.json", R"({"signInFails": true})");
  GameDriver d(noSignIn);
  d.RunSeconds(2);
  NewRun(d);
  d.Find("Canvas/MainWindow")->SetActive(true);
  OpenWindow(d);
  Send(d, 0);
  Resume(d).OnClickBuyCashResume();
  EXPECT_EQ(PopupText(d, "ResumeTimerNoticePopup"), DataController::kPaidValuesNotReadyNotice);
  EXPECT_EQ(Data(d).GetResume(), 0);
}

// The wait popup's video: watched to its end it takes four hours off the wait and closes the
// popup, and with three hours left gives the résumé at once; skipped or failed it gives nothing;
// with no video to show the offer says so.
TEST(Resume, TheVideoOfferTakesFourHoursOffForAVideoWatchedToItsEnd) {
  for (const VideoOutcome& c : kVideoOutcomes) {
    SCOPED_TRACE(c.ads);
    GameDriver d({.files = {{"ads_stand_in.json", c.ads}}});
    MainScreen(d);
    OpenWindow(d);
    Send(d, 0);
    HearItAll(d);
    const UtcTime end = Resume(d).goalTime;
    auto watch = [&] {
      ASSERT_TRUE(d.Tap(kMainTimer));
      ASSERT_TRUE(d.Tap(Popup("ResumeTimerPopup") + "/Panel/WatchAdButton"));
      d.RunFrames(4);
    };
    watch();
    EXPECT_EQ(Resume(d).goalTime, c.watched ? end - hours(4) : end);
    EXPECT_EQ(d.IsActive(Popup("ResumeTimerPopup")), !c.watched && c.notice == nullptr);
    EXPECT_EQ(d.IsActive(Popup("ResumeTimerNoticePopup")), c.notice != nullptr);
    if (c.notice != nullptr) {
      EXPECT_EQ(PopupText(d, "ResumeTimerNoticePopup"), c.notice);
    }
    EXPECT_EQ(Data(d).GetResume(), 0);
    if (!c.watched) continue;
    d.platform().clock.Advance(hours(13));  // three hours left
    d.RunSeconds(1.1);
    watch();
    EXPECT_EQ(Data(d).GetResume(), 1);
  }
}

// What the submit button and the checks before the sending say, shop by shop.
TEST(Resume, TheChecksBeforeAResumeGoes) {
  GameDriver d;
  MainScreen(d);
  OpenWindow(d);
  EXPECT_EQ(d.Text(std::string(kWindow) + "/StoreName"), "행복가득 꽃집");
  // The third and fourth shops are locked until an ending is in the album: the page stays.
  Tab(d, 3);
  EXPECT_EQ(PopupText(d, "SubmitWarningPopup"),
            "가게가 잠겨있습니다.\n엔딩을 보게되면 열리게 됩니다.");
  EXPECT_EQ(d.Text(std::string(kWindow) + "/StoreName"), "행복가득 꽃집");
  ASSERT_TRUE(d.Tap(Popup("SubmitWarningPopup") + "/Panel/CloseButton"));
  std::vector<EventIllustData>& album = d.Get<XmlAlbumData>()->GetData2();
  album[3].EndingIllust[0] = 1;  // character 2's ending does not open them
  Tab(d, 2);
  EXPECT_TRUE(d.IsActive(Popup("SubmitWarningPopup")));
  ASSERT_TRUE(d.Tap(Popup("SubmitWarningPopup") + "/Panel/CloseButton"));
  album[0].SeasonIllust[0] = 1;  // the boss ending does
  Tab(d, 2);
  EXPECT_EQ(d.Text(std::string(kWindow) + "/StoreName"), "5월의 꽃집");
  // A minimum not met.
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/SubmitButton"));
  EXPECT_EQ(PopupText(d, "SubmitWarningPopup"), "아직은 안 될거 같아.");
  ASSERT_TRUE(d.Tap(Popup("SubmitWarningPopup") + "/Panel/CloseButton"));
  // A hire at the shop sharing its days.
  Data(d).SetStoreData(1, 1);
  Data(d).SetDexterity(80);
  Data(d).SetSensitivity(60);
  Data(d).SetPopular(30);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/SubmitButton"));
  EXPECT_EQ(PopupText(d, "SubmitWarningPopup"),
            "요일이 겹치는 가게가 있습니다.\n취소 후 이력서 제출이 가능합니다.");
  ASSERT_TRUE(d.Tap(Popup("SubmitWarningPopup") + "/Panel/CloseButton"));
  // A shop already hired, or no résumé: the button cannot be pressed.
  Tab(d, 1);
  EXPECT_FALSE(d.Get<Button>(std::string(kWindow) + "/SubmitButton")->interactable);
  Data(d).SetStoreData(1, 0);
  Tab(d, 0);
  ASSERT_TRUE(d.Tap(std::string(kWindow) + "/SubmitButton"));
  EXPECT_EQ(PopupText(d, "SubmitResumePopup"), "[행복가득 꽃집]에\n이력서를 제출합니다");
  ASSERT_TRUE(d.Tap(Popup("SubmitResumePopup") + "/Panel/NoButton"));
  EXPECT_EQ(Data(d).GetResume(), 1) << "not sent";
  Send(d, 0);
  EXPECT_FALSE(d.Get<Button>(std::string(kWindow) + "/SubmitButton")->interactable);
}

// The minimums listed: met or not, and the rows a shop with fewer leaves empty.
TEST(Resume, TheRequirementRowsListTheShopsMinimums) {
  GameDriver d;
  MainScreen(d);
  d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[2] = 1;
  Data(d).SetDexterity(85);
  OpenWindow(d);
  Tab(d, 2);
  const struct {
    const char* text;
    const char* sprite;
  } kRows[] = {
      {"<color=#5f2930><size=20>손재주</size>\n85/80</color>", "resume_need_met"},
      {"<color=#f22323><size=20>감수성</size>\n5/60</color>", "resume_need_unmet"},
      {"<color=#f22323><size=20>인기</size>\n0/30</color>", "resume_need_unmet"},
  };
  for (size_t i = 0; i < 4; ++i) {
    const std::string row = fmt::format("{}/NeedStatus{}", kWindow, i);
    const bool used = i < std::size(kRows);
    EXPECT_EQ(d.IsActive(row + "/Text"), used) << i;
    if (used) {
      EXPECT_EQ(d.Text(row + "/Text"), kRows[i].text);
    }
    EXPECT_EQ(d.Get<Image>(row)->sprite, used ? kRows[i].sprite : "resume_need_empty") << i;
  }
  EXPECT_EQ(d.Text(std::string(kWindow) + "/WeekIncome"), "120,000");
  // Its days: Wednesday morning, Thursday and Saturday afternoons.
  for (int slot = 0; slot < schedule::kSlotCount; ++slot) {
    const bool works = slot == 4 || slot == 7 || slot == 11;
    EXPECT_EQ(d.IsActive(fmt::format("{}/WorkTime{}/Text", kWindow, slot)), works) << slot;
  }
}

// The outcome is drawn when the résumé goes: the first shop hires whatever the draw; the others
// at a draw below 90. A refusal costs the résumé and starts the wait all the same.
TEST(Resume, TheOutcomeIsDrawnWhenTheResumeGoes) {
  const struct {
    int shop;
    int draw;
    bool hired;
  } kCases[] = {{0, 99, true}, {1, 89, true}, {1, 90, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(fmt::format("shop {} draw {}", c.shop, c.draw));
    GameDriver d;
    MainScreen(d);
    Data(d).SetDexterity(20);
    Data(d).SetSpeak(15);
    OpenWindow(d);
    Tab(d, c.shop);
    Send(d, c.draw);
    EXPECT_EQ(Data(d).GetStore(c.shop), c.hired ? 1 : 0) << "decided before any popup";
    EXPECT_EQ(Data(d).GetResume(), 0);
    EXPECT_TRUE(Resume(d).Waiting());
    EXPECT_EQ(PopupText(d, "SubmitConfirmPopup"),
              fmt::format("[{}]에\n이력서를 보냈습니다!",
                          c.shop == 0 ? "행복가득 꽃집" : "대학로 옆 꽃냥이"));
    ASSERT_TRUE(d.Tap(Popup("SubmitConfirmPopup") + "/Panel/CloseButton"));
    EXPECT_FALSE(d.IsActive(kWindow));
    EXPECT_EQ(PopupText(d, "NoticeContactPopup"),
              fmt::format("[{}]에서\n전화가 왔습니다!",
                          c.shop == 0 ? "행복가득 꽃집" : "대학로 옆 꽃냥이"));
    ASSERT_TRUE(d.Tap(Popup("NoticeContactPopup") + "/Panel/CloseButton"));
    EXPECT_EQ(d.Text(Popup("NoticeMessagePopup") + "/Panel/CallerName"),
              c.shop == 0 ? "은애" : "서준");
    EXPECT_EQ(PopupText(d, "NoticeMessagePopup"),
              c.hired ? "하늘씨, 이력서 잘 봤어요.\n앞으로 잘 부탁해요."
                      : "하늘씨, 이력서 잘 봤어요.\n아쉽지만 다음에 다시 뵈는 게 좋겠군요.");
    ASSERT_TRUE(d.Tap(Popup("NoticeMessagePopup") + "/Panel/ConfirmButton"));
    EXPECT_EQ(d.IsActive(Popup("NoticeScheduleInputPopup")), c.hired);
  }
}

// The name in the answer is the player's own text, never markup.
TEST(Resume, TheAnswerNamesTheHeroineAsTyped) {
  GameDriver d;
  MainScreen(d);
  Data(d).SetPlayerName("<b>별</b>");
  OpenWindow(d);
  Send(d, 0);
  Answer(d);
  Text* answer = d.Get<Text>(Popup("NoticeMessagePopup") + "/Panel/Text");
  EXPECT_FALSE(answer->richText);
  EXPECT_EQ(answer->text, "<b>별</b>씨, 이력서 잘 봤어요.\n앞으로 잘 부탁해요.");
  EXPECT_TRUE(d.Screenshot(Shot("resume-answer")));
}

// Where the shifts of a hire go: into the planner at once while a weekday part is planned; with
// the next week when the hire comes in the weekend part, while a part is played or while the
// planner shows a past week (once back at this week).
TEST(Resume, AHireGoesIntoTheRightWeek) {
  const std::vector<std::string> kWeekday(10, "fre1_hom");
  const std::vector<std::string> kWeekend(4, "fre1_hom");
  const std::vector<int> kShifts{1, 6};  // the first shop's weekday shifts, Monday pm, Thursday am
  auto shiftsPlanned = [&](GameDriver& d) {
    for (int slot : kShifts) {
      if (Planner(d).slots[static_cast<size_t>(slot)].code != "sto1_flo") return false;
    }
    return true;
  };
  {
    SCOPED_TRACE("weekday planning, looking at a past week");
    GameDriver d;
    MainScreen(d);
    PlayWeek(d, kWeekday, kWeekend);
    Pick(d, {"edu1_spe"});
    ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/PastButton"));
    ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/ResumeButton"));
    Send(d, 0);
    HearItAll(d);
    EXPECT_EQ(d.Text("Canvas/ScheduleInputWindow/InputSchedule_weekday/Slot1/Label"), "집안")
        << "the past week is still shown as played";
    ASSERT_TRUE(d.Tap("Canvas/ScheduleInputWindow/NextButton"));
    EXPECT_TRUE(shiftsPlanned(d));
    EXPECT_EQ(d.Text("Canvas/ScheduleInputWindow/InputSchedule_weekday/Slot1/Label"),
              "행복가득 꽃집");
    EXPECT_TRUE(d.Screenshot(Shot("planner-hired")));
  }
  {
    SCOPED_TRACE("weekend planning");
    GameDriver d;
    MainScreen(d);
    Pick(d, kWeekday);
    Start(d);
    PlayToEnd(d);
    d.Find("Canvas/MainWindow")->SetActive(true);
    OpenWindow(d);
    Send(d, 0);
    HearItAll(d);
    EXPECT_EQ(Data(d).GetStore(0), 1);
    EXPECT_FALSE(shiftsPlanned(d));
    EXPECT_NE(Planner(d).slots[10].code, "sto1_flo") << "Saturday's shift waits for next week";
    Pick(d, kWeekend);
    Start(d);
    PlayToEnd(d);
    EXPECT_TRUE(shiftsPlanned(d));
  }
  {
    SCOPED_TRACE("a part under way");
    GameDriver d;
    MainScreen(d);
    Pick(d, kWeekday);
    Start(d);
    d.Kill();
    ContinueRun(d);
    ASSERT_EQ(Planner(d).isDoingSchedule, 1);
    d.Find("Canvas/MainWindow")->SetActive(true);
    OpenWindow(d);
    Send(d, 0);
    for (int slot = 0; slot < schedule::kWeekdaySlots; ++slot) {
      EXPECT_EQ(Planner(d).slots[static_cast<size_t>(slot)].code, "fre1_hom") << slot;
    }
  }
}

// Sent, killed, continued: the hire is there, the popups go on where they were, and the next
// week's plan holds the shop's shifts.
TEST(Resume, ASentResumeOutlastsAKill) {
  GameDriver d;
  MainScreen(d);
  Pick(d, std::vector<std::string>(10, "fre1_hom"));
  Start(d);
  PlayToEnd(d);
  d.Find("Canvas/MainWindow")->SetActive(true);
  OpenWindow(d);
  Send(d, 0);
  ASSERT_TRUE(d.Tap(Popup("SubmitConfirmPopup") + "/Panel/CloseButton"));
  const UtcTime end = Resume(d).goalTime;
  d.Kill();
  ContinueRun(d);
  EXPECT_EQ(Data(d).GetStore(0), 1);
  EXPECT_EQ(Data(d).GetResume(), 0);
  EXPECT_EQ(Resume(d).goalTime, end);
  EXPECT_TRUE(d.IsActive(Popup("NoticeContactPopup")));
  EXPECT_EQ(PopupText(d, "NoticeContactPopup"), "[행복가득 꽃집]에서\n전화가 왔습니다!");
  ASSERT_TRUE(d.Tap(Popup("NoticeContactPopup") + "/Panel/CloseButton"));
  EXPECT_EQ(PopupText(d, "NoticeMessagePopup"), "하늘씨, 이력서 잘 봤어요.\n앞으로 잘 부탁해요.");
  d.Back();  // the back key goes on with the popups
  EXPECT_TRUE(d.IsActive(Popup("NoticeScheduleInputPopup")));
  d.Back();
  EXPECT_FALSE(d.IsActive(Popup("NoticeScheduleInputPopup")));
  Pick(d, std::vector<std::string>(4, "fre1_hom"));
  Start(d);
  PlayToEnd(d);
  EXPECT_EQ(Planner(d).slots[1].code, "sto1_flo");
  EXPECT_EQ(Planner(d).slots[6].code, "sto1_flo");
  EXPECT_EQ(Planner(d).slots[10].code, "sto1_flo");
}

#ifndef NDEBUG
TEST(Resume, TheDevelopersButtonGivesAResumeAndEndsTheWait) {
  GameDriver d;
  MainScreen(d);
  OpenWindow(d);
  Send(d, 0);
  Resume(d).AddResumeCheat();
  EXPECT_EQ(Data(d).GetResume(), 1);
  EXPECT_FALSE(Resume(d).Waiting());
}
#endif

TEST(Resume, TheApplicationWindow) {
  GameDriver d;
  MainScreen(d);
  d.Get<XmlAlbumData>()->GetData2()[0].EventIllust[3] = 1;
  Data(d).SetMental(130);
  Data(d).SetSpeak(40);
  OpenWindow(d);
  Tab(d, 3);
  EXPECT_EQ(d.Text(std::string(kWindow) + "/StoreName"), "Larkmere.Co");
  EXPECT_TRUE(d.Screenshot(Shot("job-application")));
  Tab(d, 0);
  EXPECT_TRUE(d.Screenshot(Shot("job-application-first-shop")));
}

}  // namespace
