// The dialogue log board: bubbles in order, the heroine's style, a content area that always
// reaches the last line, clearing.
#include <gtest/gtest.h>

#include "platform/scene.h"
#include "platform/ui.h"
#include "platform/ui_pass.h"
#include "schedule/log_test.h"
#include "state/data_controller.h"
#include "tests/schedule/schedule_fixture.h"

namespace {

using namespace schedule_test;

// World rects here have y growing downwards, so the lower edge is y plus height.
float Bottom(GameObject* o) {
  const RectF r = ComputeWorldRect(o);
  return r.y + r.h;
}

// Forty lines overflow the viewport, so the last bubble is in view only if opening the board
// scrolls to the end of the content.
TEST(LogBoard, EveryLineGetsABubbleAndTheScrollReachesTheLast) {
  GameDriver d;
  NewRun(d);
  LogTest& log = *d.Get<LogTest>();
  for (int i = 0; i < 40; ++i)
    log.SetLogBoardData(i % 3 == 0 ? "하늘" : "화술 선생님", "줄 " + std::to_string(i));
  ASSERT_EQ(log.logList.size(), 40u);
  for (size_t i = 1; i < log.logList.size(); ++i) {
    // Each neighbour pair is compared, so a bubble that is skipped or stacked on another shows up,
    // not only a wrong total.
    EXPECT_FLOAT_EQ(log.logList[i]->transform.anchoredPosition.y -
                        log.logList[i - 1]->transform.anchoredPosition.y,
                    LogTest::kPosY);
  }
  log.LogBoardOn();
  d.RunFrames(1);
  const RectF viewport = ComputeWorldRect(log.scrollRect->gameObject);
  // The two bounds together hold the last bubble's lower edge inside the viewport: the first fails
  // when the scroll stops short, the second when it runs past. Half a unit allows for float
  // rounding.
  EXPECT_LE(Bottom(log.logList.back()), viewport.y + viewport.h + 0.5f)
      << "scrolled to the end, the last bubble is in view";
  EXPECT_GE(Bottom(log.logList.back()), viewport.y);
  EXPECT_EQ(log.logList.back()->Find("Line")->GetComponent<Text>()->text, "줄 39");
}

// The fifth bubble still fits the base height and the sixth makes the content grow. Only the step
// from the sixth to the seventh is required to be a full kPosY.
TEST(LogBoard, ContentHeightStaysAtItsBaseForFiveBubblesThenGrows) {
  GameDriver d;
  NewRun(d);
  LogTest& log = *d.Get<LogTest>();
  std::vector<int> heights;
  for (int i = 0; i < 7; ++i) {
    log.SetLogBoardData("의사", "line");
    heights.push_back(log.contentHeight);
  }
  EXPECT_EQ(heights[4], LogTest::kBaseHeight);
  EXPECT_GT(heights[5], heights[4]);
  EXPECT_EQ(heights[6] - heights[5], static_cast<int>(LogTest::kPosY));
  const float firstPlace = log.logList.front()->transform.anchoredPosition.y;
  log.ClearLogBoard();
  d.RunFrames(1);
  EXPECT_EQ(log.contentHeight, LogTest::kBaseHeight);
  EXPECT_EQ(log.logCount, 0);
  log.SetLogBoardData("의사", "again");
  // Clearing must also reset the running position; otherwise this bubble would stand in the eighth
  // place, below an empty stretch.
  EXPECT_FLOAT_EQ(log.logList.front()->transform.anchoredPosition.y, firstPlace);
  EXPECT_EQ(log.logList.size(), 1u);
}

TEST(LogBoard, TheHeroinesLinesUseHerBubbleEvenAfterARename) {
  GameDriver d;
  NewRun(d);
  LogTest& log = *d.Get<LogTest>();
  d.Get<DataController>()->SetPlayerName("달래");
  const struct {
    const char* name;
    const char* bubble;
  } kCases[] = {{"달래", "LogObject_Other"}, {"하늘", "LogObject_Main"}, {"", "LogObject_Main"}};
  // The speaker is matched against the player's current name, so after the rename only 달래 gets the
  // heroine's bubble, and an empty name counts as somebody else.
  for (const auto& c : kCases) {
    log.SetLogBoardData(c.name, "line");
    EXPECT_EQ(log.logList.back()->name, c.bubble) << c.name;
  }
}

}  // namespace

namespace {

// The board stands over every window, so a window other than the play-out (an event, an album
// replay) can show it too.
TEST(LogBoard, ShowsWithoutThePlayOut) {
  GameDriver d;
  NewRun(d);
  ASSERT_FALSE(d.IsActive(schedule_test::kPlayOut));
  LogTest& log = *d.Get<LogTest>();
  log.SetLogBoardData("재현", "안녕.");
  log.LogBoardOn();
  d.RunFrames(1);
  EXPECT_TRUE(d.IsActive("Canvas/LogPanel"));
  EXPECT_TRUE(d.Tap("Canvas/LogPanel/Panel/CloseButton"));
  EXPECT_FALSE(d.IsActive("Canvas/LogPanel"));
}

}  // namespace
