// The phone's home page as a player sees it: the week's weather, season and temperature drawn
// once a week, the fortune read once a week, the store link, the paid-call notice, and the back
// key leaving each page for the one under it.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "story/phone_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/phone_fixture.h"

namespace {

using namespace phone_test;

const std::string kWeather = std::string(kHome) + "/WeatherCard/WeatherImage";
const std::string kSeason = std::string(kHome) + "/WeatherCard/SeasonText";
const std::string kTemperature = std::string(kHome) + "/WeatherCard/TemperatureText";
const std::string kFortune = std::string(kHome) + "/FortuneButton";
const std::string kFortunePopup = std::string(kPhone) + "/FortunePopup";
const std::string kClose = std::string(kPhone) + "/CloseButton";

// The next weather draw is `picture`'s, the temperature draw `degrees`.
void NextWeatherIs(GameDriver& d, int draw, int lo, int hi, int degrees) {
  // The predicate draws in the order the weather page must draw: first the picture from 0 to 99,
  // then the temperature from `lo` up to but not including `hi`. If the page drew anything before
  // or between them, the seed would no longer pin the two values.
  schedule_test::SeedDraws(
      d, [=](Random& r) { return r.Range(0, 100) == draw && r.Range(lo, hi) == degrees; });
}

// The button can be pressed only while the week's fortune is unread, so its state stands for "not
// read yet".
bool FortuneOpen(GameDriver& d) { return d.Get<Button>(kFortune)->interactable; }

TEST(PhoneHome, TheWeekHasOneWeatherSeasonAndTemperature) {
  GameDriver d;
  StartRun(d);
  NextWeatherIs(d, 60, -2, 24, 5);  // spring: 50 to 69 is cloudy
  OpenPhone(d);
  EXPECT_EQ(d.Get<Image>(kWeather)->sprite, "phoneWeather_cloudy");
  EXPECT_EQ(d.Text(kSeason), "1년째 봄");
  EXPECT_EQ(d.Text(kTemperature), "5℃");

  ASSERT_TRUE(d.Tap(kClose));
  // These draws would give something else: 10 is below 50, so not cloudy in spring, and 20 degrees
  // instead of 5. The unchanged card therefore shows that reopening the phone kept the week's
  // values.
  NextWeatherIs(d, 10, -2, 24, 20);
  OpenPhone(d);
  EXPECT_EQ(d.Get<Image>(kWeather)->sprite, "phoneWeather_cloudy") << "drawn once a week";
  EXPECT_EQ(d.Text(kTemperature), "5℃");

  ASSERT_TRUE(d.Tap(kClose));
  PlayAWeek(d);
  // Seeded after the week is played, since draws made during that week would use up the seed. 75
  // lies in spring's rain band, 70 to 99, and -2 is the lowest temperature of the range, which
  // also checks the minus sign in the text.
  NextWeatherIs(d, 75, -2, 24, -2);
  OpenPhone(d);
  EXPECT_EQ(d.Get<Image>(kWeather)->sprite, "phoneWeather_rain") << "a new week, a new draw";
  EXPECT_EQ(d.Text(kTemperature), "-2℃");
}

TEST(PhoneHome, TheFortuneIsReadOnceAWeekOrOncePerStart) {
  GameDriver d;
  StartRun(d);
  OpenPhone(d);
  ASSERT_TRUE(FortuneOpen(d));
  // Seeded once the phone is open, so the weather drawn on opening cannot take the value meant for
  // the fortune.
  schedule_test::NextDrawIs(d, 0, 20, 3);
  ASSERT_TRUE(d.Tap(kFortune));
  EXPECT_TRUE(d.IsActive(kFortunePopup));
  EXPECT_EQ(d.Text(kFortunePopup + "/Panel/Text"), "열심히 한 만큼 넌 빛날 거야!");
  // The back key closes just the popup; the phone under it must stay up, with the fortune now
  // used.
  d.Back();
  EXPECT_FALSE(d.IsActive(kFortunePopup));
  EXPECT_TRUE(d.IsActive(kPhone));
  EXPECT_FALSE(FortuneOpen(d));
  ASSERT_TRUE(d.Tap(kClose));
  OpenPhone(d);
  EXPECT_FALSE(FortuneOpen(d)) << "once a week";

  ASSERT_TRUE(d.Tap(kClose));
  PlayAWeek(d);
  OpenPhone(d);
  EXPECT_TRUE(FortuneOpen(d)) << "the next week";
  // Read again so the button is closed before the restart. Otherwise an open button afterwards
  // would prove nothing, as this week's fortune would still be unread.
  ASSERT_TRUE(d.Tap(kFortune));
  d.Back();
  d.RunFrames(1);

  d.Restart();
  ContinueFromTitle(d);
  OpenPhone(d);
  EXPECT_TRUE(FortuneOpen(d)) << "the week's fortune is not kept: a new start reads it again";
}

TEST(PhoneHome, TheStoreLinkOpensItsPageAndThePaidCallNoticeShowsItsText) {
  GameDriver d;
  StartRun(d);
  OpenPhone(d);
  ASSERT_TRUE(d.Tap(std::string(kHome) + "/StoreButton"));
  // Fatal on purpose: calling `back()` on an empty list is undefined, so the test must stop here
  // if no page was opened.
  ASSERT_FALSE(d.platform().openedUrls.empty());
  EXPECT_EQ(d.platform().openedUrls.back(), "https://petaldays.example.com/other-game");

  OpenContacts(d);
  ASSERT_TRUE(d.Tap(std::string(kContacts) + "/CashCallButton"));
  const std::string popup = std::string(kPhone) + "/CashCallPopup";
  EXPECT_TRUE(d.IsActive(popup));
  EXPECT_EQ(d.Text(popup + "/Panel/Text"),
            "<size=33>플로르를 사용하여 추가 통화가 가능합니다.</size>(추가 1회)\n"
            "<color=#FF0000>주의!</color> 이미 통화한 사람과는 다시 통화할 수 없어요");
  d.Back();
  EXPECT_FALSE(d.IsActive(popup));
  EXPECT_TRUE(d.IsActive(kContacts));
}

TEST(PhoneHome, TheBackKeyLeavesEachPageForTheOneUnderIt) {
  GameDriver d;
  StartRun(d);
  OpenPhone(d);
  OpenContacts(d);
  d.Back();
  EXPECT_FALSE(d.IsActive(kContacts));
  EXPECT_TRUE(d.IsActive(kHome));
  ASSERT_TRUE(d.Tap(std::string(kHome) + "/SnsButton"));
  EXPECT_TRUE(d.IsActive(kFeed));
  d.Back();
  EXPECT_FALSE(d.IsActive(kFeed));
  // With the feed gone the home page is on top, and nothing lies under it but the main window, so
  // this press leaves the phone itself.
  d.Back();
  EXPECT_FALSE(d.IsActive(kPhone)) << "the back key puts the phone away";
  EXPECT_TRUE(d.IsActive("Canvas/MainWindow"));

  OpenPhone(d);
  OpenContacts(d);
  // The close button puts the whole phone away from the contacts page, without passing through
  // home as the back key does. The page left open must not come back on the next opening.
  ASSERT_TRUE(d.Tap(kClose));
  OpenPhone(d);
  EXPECT_FALSE(d.IsActive(kContacts)) << "the phone opens on its home page";
}

}  // namespace
