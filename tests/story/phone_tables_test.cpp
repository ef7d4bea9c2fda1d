// The phone's rules on their own: the weather by season, the temperature bands by week number,
// the incoming-call bands, the contact order text and the fortune table, with pinned draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random.h"
#include "story/phone_tables.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace phone;

// A random source whose next draw in [lo, hi) is `value`.
Random DrawingNext(int lo, int hi, int value) {
  // The matching draw is made on the seed search's own source, so the one returned here still has
  // it to come. The code under test must ask for the same `lo` and `hi` in its first draw to get
  // `value`.
  return Random(schedule_test::SeedFor([=](Random& r) { return r.Range(lo, hi) == value; }));
}

TEST(PhoneWeather, EachSeasonShowsItsPicturesByTheDrawAndOnlyWinterSnows) {
  struct Case {
    // Seasons last four weeks and a year sixteen, so week 29 is week 13 of the second year, in
    // winter, and week 16 is spring again: there a draw of 99 gives picture 2, not 3. Most rows
    // sit on either side of a band's edge.
    int week, draw, picture;
  } cases[] = {
      {0, 49, 0},  {0, 50, 1},  {0, 69, 1},  {0, 70, 2},  {0, 99, 2},   // spring
      {4, 29, 0},  {4, 30, 1},  {4, 59, 1},  {4, 60, 2},  {7, 99, 2},   // summer
      {8, 39, 0},  {8, 40, 1},  {8, 69, 1},  {8, 70, 2},  {11, 99, 2},  // autumn
      {12, 24, 0}, {12, 25, 1}, {12, 49, 1}, {12, 50, 2}, {12, 74, 2},  // winter
      {12, 75, 3}, {13, 99, 3}, {29, 80, 3}, {16, 99, 2},               // a later year
  };
  for (const Case& c : cases) {
    Random random = DrawingNext(0, 100, c.draw);
    EXPECT_EQ(WeatherData::GetWeatherData(c.week, random), c.picture)
        << "week " << c.week << ", draw " << c.draw;
  }
}

TEST(PhoneWeather, TheTemperatureFollowsTheWeekNumberBandsWithTheirUpperBoundsLeftOut) {
  struct Case {
    // Both are values that can really come up, so a band drawn as [-2, 24) is listed with 23 as
    // its highest.
    int week, lowest, highest;
  } cases[] = {{0, -2, 23}, {9, -2, 23},  {10, 15, 31}, {19, 15, 31}, {20, 8, 27},
               {29, 8, 27}, {30, -15, 3}, {35, -15, 3}, {63, -15, 3}};
  for (const Case& c : cases) {
    Random random(7);
    // Both start outside every band, so the first draw replaces them.
    int lowest = 1000, highest = -1000;
    // The widest band has 26 values, so 2000 draws leave practically no chance of missing either
    // end, and the fixed seed makes each run the same.
    for (int i = 0; i < 2000; ++i) {
      const int t = WeatherData::GetTemperaturaData(c.week, random);
      lowest = std::min(lowest, t);
      highest = std::max(highest, t);
    }
    EXPECT_EQ(lowest, c.lowest) << "week " << c.week;
    EXPECT_EQ(highest, c.highest) << "week " << c.week;
  }
}

TEST(PhoneCalls, IncomingCallsRingByBandsOfSixtyTwoFromEighty) {
  struct Case {
    int affection;
    // The band is (affection - 80) / 62, rounded down: 141 gives 0, 142 gives 1 and 699 gives 9.
    // At 700 the ten bands are used up and no call comes, just as below 80.
    std::optional<int> call;
  } cases[] = {{79, std::nullopt}, {80, 0},  {141, 0}, {142, 1}, {203, 1},
               {204, 2},           {637, 8}, {638, 9}, {699, 9}, {700, std::nullopt},
               {-5, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(CallReceiveBand(c.affection), c.call) << c.affection;
}

TEST(PhoneContacts, AnOrderIsSixPlacesFromZeroToSeven) {
  for (const char* good : {"000000", "201300", "123456", "700000"}) {
    EXPECT_TRUE(ValidContactOrder(good)) << good;
  }
  // The last four have the right length, so they fail by their characters alone: a letter, a digit
  // above 7, a sign and a space.
  for (const char* bad : {"", "00000", "0000000", "0a0000", "800000", "-10000", "00 000"}) {
    EXPECT_FALSE(ValidContactOrder(bad)) << bad;
  }
}

TEST(PhoneFortune, TheDrawPicksOneOfTheTwentySayings) {
  Random first = DrawingNext(0, 20, 0);
  EXPECT_EQ(FortuneData::GetFortuneMessage(first), "마음이 앞서면 일을 그르칠 수 있습니다.");
  Random last = DrawingNext(0, 20, 19);
  EXPECT_EQ(FortuneData::GetFortuneMessage(last),
            "세상의 그 어떤 꽃도 흔들림 없이 피는 꽃은 없다.");
  // Sayings are counted from zero, so 0 and 19 above are the two ends of the table and this is one
  // from inside it.
  Random fourteenth = DrawingNext(0, 20, 14);
  EXPECT_EQ(FortuneData::GetFortuneMessage(fourteenth),
            "친구란 당신의 과거를 이해해 주고 미래를 믿어주며, 현재의 당신을 있는 그대로 받아주는 "
            "사람이다.");
}

}  // namespace
