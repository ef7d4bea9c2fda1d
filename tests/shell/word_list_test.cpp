// The game's own texts follow one word list (docs/content.md): 골드 for money, 스케줄 for the
// week's plan, one register. Texts fixed by the game's design keep their own spelling.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui.h"
#include "tests/support/game_driver.h"
#include "tests/support/title_steps.h"

namespace {

// Quoted texts that spell a word otherwise: the planner's two tips.
constexpr const char* kQuoted[] = {
    "스케쥴은 <color=#FFB165>평일 / 주말 순서</color>로 가득 채워 주세요!",
    "<color=#FF93A6>공부</color> / <color=#FFB165>아르바이트</color> / <color=#a9d771>휴식</color> "
    "등 스케쥴을 선택하면\n위의 스케쥴러에 추가돼요!",
};

TEST(WordList, EveryLabelOnTheFirstScreensUsesTheGamesWords) {
  GameDriver d;
  title_steps::StartNewRun(d, "하늘");
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/MainTutorial"));
  ASSERT_TRUE(d.Tap("Canvas/MainWindow/ScheduleButton"));
  const struct {
    const char* word;
    const char* write;
  } kNever[] = {{"스케쥴", "스케줄"},
                {"일정", "스케줄"},
                {"새소식", "새 소식"},
                {"돈이", "골드가"},
                {"합니다", "해요체"}};
  for (Text* text : d.scene().root()->GetComponentsInChildren<Text>(true)) {
    const std::string& s = text->text;
    if (std::find(std::begin(kQuoted), std::end(kQuoted), s) != std::end(kQuoted)) continue;
    for (const auto& w : kNever) {
      EXPECT_EQ(s.find(w.word), std::string::npos)
          << text->gameObject->Path() << " says \"" << s << "\": write " << w.write;
    }
  }
  EXPECT_EQ(d.Text("Canvas/MainWindow/MoneyButton/Unit"), "골드");
  EXPECT_EQ(d.Text("Canvas/MainWindow/CashButton/Unit"), "플로르");
}

}  // namespace
