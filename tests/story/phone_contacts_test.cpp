// The phone's contacts as a player sees them: characters appear in the order they first reach
// 100 affection and keep their row, the parents one row below; the order is kept with the run
// (its settings key follows), comes back at Continue after a kill and starts again at New game.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "shell/run_set_up.h"
#include "state/data_controller.h"
#include "story/phone_manager.h"
#include "tests/story/phone_fixture.h"

namespace {

using namespace phone_test;

// The names in the contact rows from the top, as shown.
std::vector<std::string> ShownRows(GameDriver& d) {
  OpenContacts(d);
  std::vector<std::string> names;
  for (int i = 0; i < 7; ++i) {
    if (d.IsActive(Row(i))) names.push_back(d.Text(Row(i) + "/Name"));
  }
  EXPECT_TRUE(d.Tap(std::string(kContacts) + "/BackButton"));
  return names;
}

TEST(PhoneContacts, FollowTheFirstCrossingOfAHundredKeepTheirRowsAndLastTheRun) {
  GameDriver d;
  StartRun(d);
  DataController& data = *d.Get<DataController>();
  OpenPhone(d);
  EXPECT_EQ(ShownRows(d), std::vector<std::string>{"부모님♥"}) << "nobody has reached 100 yet";

  data.AddGoodFeeling(2, 100);
  data.AddGoodFeeling(0, 60);
  data.AddGoodFeeling(0, 40);
  data.AddGoodFeeling(3, 150);
  ASSERT_TRUE(d.Tap(std::string(kPhone) + "/CloseButton"));
  OpenPhoneDecliningCalls(d);  // from 80 on, incoming calls ring
  EXPECT_EQ(ShownRows(d), (std::vector<std::string>{"도윤", "재현", "하민", "부모님♥"}));
  EXPECT_EQ(Phone(d).feelingOrder, "201300");
  EXPECT_EQ(d.Text(Row(0) + "/Status"), "한 판만 하고 공부함 (진짜로)");

  data.SubGoodFeeling(2, 10);
  data.AddGoodFeeling(2, 5);  // a fall below 100 and a second crossing: the row stays
  data.AddGoodFeeling(5, 120);
  EXPECT_EQ(ShownRows(d), (std::vector<std::string>{"도윤", "재현", "하민", "가은", "부모님♥"}));
  EXPECT_EQ(Phone(d).feelingOrder, "201304");
  d.RunFrames(1);
  EXPECT_EQ(d.platform().settings.GetString("FeelingOrder"), "201304");

  d.Kill();
  ContinueFromTitle(d);
  EXPECT_EQ(Phone(d).feelingOrder, "201304");
  OpenPhoneDecliningCalls(d);
  EXPECT_EQ(ShownRows(d), (std::vector<std::string>{"도윤", "재현", "하민", "가은", "부모님♥"}));

  d.Get<RunSetUp>()->NewGame();
  d.RunFrames(1);
  EXPECT_EQ(Phone(d).feelingOrder, "000000");
  EXPECT_EQ(d.platform().settings.GetString("FeelingOrder"), "000000");
  EXPECT_EQ(d.platform().settings.GetInt("CallCount0", -1), 2);
}

// A stored order that is not six places from 0 to 7 starts again, as no run could have written it.
TEST(PhoneContacts, AMalformedStoredOrderStartsAgain) {
  for (const char* stored : {"20130", "2a1300", "201309"}) {
    GameDriver d;
    StartRun(d);
    d.platform().settings.SetString("FeelingOrder", stored);
    Phone(d).InitCallWindowData();
    EXPECT_EQ(Phone(d).feelingOrder, "000000") << stored;
  }
}

}  // namespace
