// The notice and event popups as the player meets them from the options window: rows from the
// stand-in, pictures from the test's own HTTP server on 127.0.0.1 (or the stand-in's host of
// packaged pictures), and every way a picture download fails ending in a logged failure and no
// popup.
#include <gtest/gtest.h>

#include "online/back_end_event.h"
#include "online/back_end_notice.h"
#include "online/online_services.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/ui.h"
#include "tests/online/log_lines.h"
#include "tests/online/online_wait.h"
#include "tests/support/game_driver.h"
#include "tests/support/picture_server.h"
#include "tests/support/title_steps.h"

namespace {

// Runs the whole game with chosen notice and event rows, then waits frame by frame until a
// download makes a popup appear or a failure line reaches the log. The rows go in before the game
// starts, and OpenOptions then points the notice and event objects at the fixture's picture
// server, so it has to run before a popup button is tapped. A notice opens with its text at once
// and adds the picture later, while an event stays hidden until its picture has come. The last two
// tests need no pictures: they cover the date text and the coupon answers.
constexpr const char* kNotice = "Canvas/NoticePop";
constexpr const char* kEvent = "Canvas/EventPop";
constexpr const char* kOptions = "Canvas/MainWindow/OptionWindow/Panel/";

// The rows are handed over as a file in the driver's options, so they must be complete before the
// GameDriver is constructed.
DriverOptions WithRows(const std::string& rows) {
  DriverOptions options;
  options.files.emplace_back("backend_stand_in.json", rows);
  return options;
}

class NoticesEvents : public ::testing::Test {
 protected:
  PictureServer server{64 * 1024};

  // A run on the main screen with the options window open, pictures from the test's server.
  void OpenOptions(GameDriver& d, bool ownServer = true) {
    title_steps::StartNewRun(d, "수국");
    for (int step = 0; step < 3; ++step) d.Tap("Canvas/MainWindow/MainTutorial");
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
    // False leaves the image hosts and download limits as the game set them. The settings live in
    // one game's objects, so each new GameDriver needs them again before a button asks for a
    // picture.
    if (ownServer) {
      d.Get<OnlineServices>()->downloads().SetLimits({32 * 1024, 400, 512});
      d.Get<BackEndNotice>()->imageHost = server.host();
      d.Get<BackEndEvent>()->imageHost = server.host();
    }
  }

  // A missing image gives an empty name, so the comparison fails in place of a null dereference.
  std::string Sprite(GameDriver& d, const std::string& path) {
    auto* image = d.Get<Image>(path);
    return image != nullptr ? image->sprite : "";
  }
};

TEST_F(NoticesEvents, TheFirstNoticeShowsWithItsPictureAndOneLink) {
  GameDriver d(WithRows(R"({"notices": [
      {"title": "봄 신메뉴", "content": "꽃차가 나왔어요.", "postingDate": "2026-03-01",
       "linkUrl": "https://petaldays.example.com/a", "linkButtonName": "보러 가기",
       "imageKey": "flower.svg"},
      {"title": "둘째", "content": "보이지 않아요", "linkUrl": "https://petaldays.example.com/b"}]})"));
  OpenOptions(d);
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "NoticeButton"));
  ASSERT_TRUE(d.IsActive(kNotice));
  EXPECT_EQ(d.Text("Canvas/NoticePop/title/Text"), "봄 신메뉴");
  EXPECT_EQ(d.Text("Canvas/NoticePop/content/Text"), "꽃차가 나왔어요.");
  EXPECT_EQ(d.Text("Canvas/NoticePop/postingDateText/Text"), "2026-03-01");
  EXPECT_EQ(d.Text("Canvas/NoticePop/Button/Text"), "보러 가기");
  // The text is there right after the tap; the picture alone needs frames to arrive.
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive("Canvas/NoticePop/Image"); }));
  EXPECT_EQ(Sprite(d, "Canvas/NoticePop/Image"), BackEndNotice::kPictureSprite);
  EXPECT_TRUE(d.Screenshot(Shot("notice-popup")));

  // Listing again replaces the link: one tap opens the first notice's address once.
  d.Back();
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "NoticeButton"));
  // Counted from here, so earlier openings do not matter. Had the first listing's handler stayed,
  // one tap would open two addresses.
  const size_t opened = d.platform().openedUrls.size();
  ASSERT_TRUE(d.Tap("Canvas/NoticePop/Button"));
  ASSERT_EQ(d.platform().openedUrls.size(), opened + 1);
  EXPECT_EQ(d.platform().openedUrls.back(), "https://petaldays.example.com/a");
}

TEST_F(NoticesEvents, AnEventShowsItsPictureThenItsContentPage) {
  GameDriver d(WithRows(R"({"events": [
      {"inDate": "e1", "title": "벚꽃 주간", "content": "꽃잎이 날려요.",
       "startDate": "2026-03-02T15:30:00+09:00", "endDate": "2026-03-09T09:05:07+09:00",
       "popUpImageKey": "flower.svg", "contentImageKey": "flower.png"}]})"));
  OpenOptions(d);
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "EventButton"));
  EXPECT_FALSE(d.IsActive(kEvent));  // not before its picture has come
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive(kEvent); }));
  EXPECT_TRUE(d.IsActive("Canvas/EventPop/PopUpImageObject/Image"));
  EXPECT_FALSE(d.IsActive("Canvas/EventPop/ContentObject"));
  EXPECT_TRUE(LogHas("StatusCode : 200"));  // the single event's reply, logged
  ASSERT_TRUE(d.Tap("Canvas/EventPop/PopUpImageObject/Image"));
  // The tap hides the pop-up picture at once, but the content page waits for a download of its
  // own.
  EXPECT_FALSE(d.IsActive("Canvas/EventPop/PopUpImageObject"));
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive("Canvas/EventPop/ContentObject"); }));
  EXPECT_EQ(d.Text("Canvas/EventPop/ContentObject/Title"), "벚꽃 주간");
  EXPECT_EQ(d.Text("Canvas/EventPop/ContentObject/Content/Text"), "꽃잎이 날려요.");
  // 15:30 becomes 03:30:00 with no morning or afternoon mark, and the +09:00 offset does not shift
  // the time.
  EXPECT_EQ(d.Text("Canvas/EventPop/ContentObject/StartDate"), "2026/03/02 03:30:00");
  EXPECT_EQ(d.Text("Canvas/EventPop/ContentObject/EndDate"), "2026/03/09 09:05:07");
  EXPECT_EQ(Sprite(d, "Canvas/EventPop/ContentObject/Image"), BackEndEvent::kContentSprite);
  d.Back();
  EXPECT_FALSE(d.IsActive(kEvent));
}

TEST_F(NoticesEvents, EveryFailedPictureIsLoggedAndShowsNoPopup) {
  for (const char* key : {"missing.png", "slow.png", "text.png", "huge.png", "wide.png"}) {
    SCOPED_TRACE(key);
    // A new game per key, so no popup or picture carries over from the last one. The content key
    // names a picture that loads in other tests, which leaves the pop-up picture as the one that
    // fails.
    GameDriver d(WithRows(fmt::format(R"({{"events": [{{"title": "봄", "popUpImageKey": "{}",
        "contentImageKey": "flower.svg"}}]}})",
                                      key)));
    OpenOptions(d);
    Log::ClearRecent();
    ASSERT_TRUE(d.Tap(std::string(kOptions) + "EventButton"));
    ASSERT_TRUE(RunUntil(d, [] { return LogHas("이벤트 이미지를 받아오지 못했습니다."); }));
    // Two more frames give a popup that opens after the failure line a chance to show.
    d.RunFrames(2);
    EXPECT_FALSE(d.IsActive(kEvent));
    // The content page cannot be reached without the pop-up picture.
    EXPECT_FALSE(d.IsActive("Canvas/EventPop/PopUpImageObject/Image"));

    Log::ClearRecent();
    auto* notice = d.Get<BackEndNotice>();
    // The rows hold no notice, so the button would not ask for a picture; the routine is started
    // by hand with the full address instead. The log was cleared just before, so its failure line
    // must come from this download.
    notice->StartRoutine(notice->WWWImageDown(server.host() + key));
    ASSERT_TRUE(RunUntil(d, [] { return LogHas("공지 사항을 받오지 못했습니다."); }));
    EXPECT_FALSE(d.IsActive(kNotice));
  }
}

TEST_F(NoticesEvents, NoEventOrAnEmptyOneShowsNothing) {
  // An empty list and a list holding one empty event must end the same way.
  for (const char* rows : {R"({"events": []})", R"({"events": [{}]})"}) {
    SCOPED_TRACE(rows);
    GameDriver d(WithRows(rows));
    OpenOptions(d);
    ASSERT_TRUE(d.Tap(std::string(kOptions) + "EventButton"));
    // An absence gives nothing to wait for, so a fixed number of frames passes before the check.
    d.RunFrames(10);
    EXPECT_FALSE(d.IsActive(kEvent));
    EXPECT_TRUE(LogHas("진행 중인 이벤트가 없습니다."));
    // The content handler has no event to open.
    d.Get<BackEndEvent>()->OnClickEventContent();
    d.RunFrames(10);
    EXPECT_FALSE(d.IsActive("Canvas/EventPop/ContentObject"));
  }
  GameDriver d(WithRows(R"({"notices": []})"));
  OpenOptions(d);
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "NoticeButton"));
  EXPECT_FALSE(d.IsActive(kNotice));
  EXPECT_TRUE(LogHas("등록된 공지 사항이 없습니다."));
}

// A first start: the stand-in's own notices and events, their pictures from the packaged
// sprites through the stand-in's image host.
TEST_F(NoticesEvents, TheFirstStartSetShowsWithItsPackagedPictures) {
  // No rows are given and the image host is left alone, so both the texts and the pictures are the
  // ones the game starts with.
  GameDriver d;
  OpenOptions(d, false);
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "NoticeButton"));
  EXPECT_EQ(d.Text("Canvas/NoticePop/title/Text"), "꽃집 골목에 오신 걸 환영해요!");
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive("Canvas/NoticePop/Image"); }));
  EXPECT_TRUE(d.Screenshot(Shot("first-start-notice")));
  d.Get<BackEndNotice>()->OnClickNoticeOne();
  EXPECT_TRUE(LogHas("꽃집 골목에 오신 걸 환영해요!"));
  d.Back();
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "EventButton"));
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive(kEvent); }));
  EXPECT_TRUE(d.Screenshot(Shot("first-start-event-popup")));
  ASSERT_TRUE(d.Tap("Canvas/EventPop/PopUpImageObject/Image"));
  ASSERT_TRUE(RunUntil(d, [&] { return d.IsActive("Canvas/EventPop/ContentObject"); }));
  EXPECT_EQ(d.Text("Canvas/EventPop/ContentObject/StartDate"), "2026/03/02 03:30:00");
  EXPECT_TRUE(d.Screenshot(Shot("first-start-event-content")));
}

TEST(EventDates, AreShownOnTheTwelveHourClockOrAsWritten) {
  // Hour 15 shows as 03, while midnight and noon both show as 12: 00:05:09 becomes 12:05:09. A
  // zone suffix, Z or an offset, is dropped without shifting the time. Text that is no date comes
  // back unchanged, and so does one with month 13.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-02T15:30:00+09:00", "2026/03/02 03:30:00"},
      {"2026-03-02T00:05:09Z", "2026/03/02 12:05:09"},
      {"2026-03-02 12:00:00", "2026/03/02 12:00:00"},
      {"내일", "내일"},
      {"2026-13-02T10:00:00", "2026-13-02T10:00:00"},
  };
  for (auto [text, shown] : cases) EXPECT_EQ(EventDateText(text), shown) << text;
}

}  // namespace

namespace {

TEST(CouponPopup, TellsThePlayerHowTheCodeWent) {
  GameDriver d;
  title_steps::StartNewRun(d, "수국");
  for (int step = 0; step < 3; ++step) d.Tap("Canvas/MainWindow/MainTutorial");
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/OptionButton"));
  ASSERT_TRUE(d.Tap(std::string(kOptions) + "CouponButton"));
  // The order matters within one game: the first PETALDAYS is accepted and uses the coupon up,
  // which is why the second is refused.
  const std::pair<const char*, const char*> uses[] = {
      {"PETALDAYS", "쿠폰을 사용했어요."},
      {"PETALDAYS", "이미 사용한 쿠폰이에요."},
      {"WINTER2025", "기간이 끝났거나 모두 사용된 쿠폰이에요."},
      {"없는쿠폰", "쿠폰 번호를 다시 확인해 주세요."},
  };
  for (auto [code, told] : uses) {
    d.Get<InputField>("Canvas/MainWindow/CouponPreparePopup/Panel/CouponInput")->SetText(code);
    // The popup is not reopened between codes, so it has to stay open after Yes for the next pass.
    ASSERT_TRUE(d.Tap("Canvas/MainWindow/CouponPreparePopup/Panel/YesButton"));
    EXPECT_EQ(d.Text("Canvas/MainWindow/CouponPreparePopup/Panel/Result"), told) << code;
  }
}

}  // namespace
