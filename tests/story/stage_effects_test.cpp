// Stage effects counted in the engine's fixed steps: the slides in and out, the shake, the black
// fades between narration lines and the white flash before an illustration, each under the
// cover that takes the taps while it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui.h"
#include "story/event_manager.h"
#include "tests/schedule/schedule_fixture.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"
#include "ui/character_portrait.h"

namespace {

using namespace story_test;

constexpr int kNum = 15;
constexpr int kSteps = 60;

struct Stage {
  GameDriver d;
  std::optional<OwnScripts> scripts;
  explicit Stage(std::vector<EventDialouge> records) {
    schedule_test::NewRun(d);
    scripts.emplace(d, EventDialougeFile{List(std::move(records), 0, -1)});
    // Shown without a frame passing, so every fixed step is counted from the first record.
    EventManager& events = Events(d);
    events.SetEventIndex(0, kNum);
    events.eventWindow->SetActive(true);
    events.SetEventDialougeData();
    start = d.scene().routines().fixedStep();
  }
  int64_t start = 0;
  // Runs until `n` fixed steps have passed since the stage was shown (or `from`).
  void UntilStep(int n) { RunFixedSteps(d, static_cast<int>(start + n - Now())); }
  int64_t Now() { return d.scene().routines().fixedStep(); }
  EventManager& events() { return Events(d); }
  Vec2 Left() { return events().leftCharacter->gameObject->transform.anchoredPosition; }
  Vec2 Right() { return events().rightCharacter->gameObject->transform.anchoredPosition; }
  float GroundY() { return events().backgroundImage->rectTransform().anchoredPosition.y; }
  bool Covered() { return events().fadeImage->enabled; }
  float CoverAlpha() { return events().fadeImage->color.a; }
  // A tap on the next line now: true when the cover takes it.
  bool TapIsSwallowed() {
    return d.session().Tap(event_steps::kNextLine).result == TapResult::Covered;
  }
};

TEST(StageEffects, SlidesMoveSixteenAStepAndSlidesInEndAtRest) {
  const struct {
    const char* effect;
    const char* speaker;
    float leftFirst, leftLast, leftEnd;  // after the first step, the sixtieth, and the end
    float rightFirst, rightLast, rightEnd;
  } kCases[] = {
      {"L.IN", "재현", -1129, -185, -145, 145, 145, 145},
      {"R.IN", "설화", -145, -145, -145, 1129, 185, 145},
      {"L.OUT", "재현", -161, -1105, -1105, 145, 145, 145},
      {"R.OUT", "설화", -145, -145, -145, 161, 1105, 1105},
      {"A.OUT", "설화", -161, -1105, -1105, 161, 1105, 1105},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.effect);
    Stage s({Spoken(kNum, c.speaker, "움직인다.", c.effect), Spoken(kNum, "재현", "다음.")});
    EXPECT_EQ(s.Left().x, c.leftFirst);
    EXPECT_EQ(s.Right().x, c.rightFirst);
    EXPECT_TRUE(s.Covered());
    EXPECT_TRUE(s.TapIsSwallowed());
    s.UntilStep(kSteps - 1);
    EXPECT_EQ(s.Left().x, c.leftLast);
    EXPECT_EQ(s.Right().x, c.rightLast);
    EXPECT_TRUE(s.Covered()) << "the cover stays for all sixty steps";
    s.UntilStep(kSteps);
    EXPECT_EQ(s.Left().x, c.leftEnd);
    EXPECT_EQ(s.Right().x, c.rightEnd);
    EXPECT_FALSE(s.Covered());
    if (std::string(c.effect) == "A.OUT") {
      EXPECT_TRUE(s.d.IsActive("Canvas/EventWindow/LeftCharacter")) << "both figures go out";
      EXPECT_TRUE(s.d.IsActive("Canvas/EventWindow/RightCharacter"));
    }
    NextLine(s.d);
    EXPECT_EQ(s.Left(), EventManager::kLeftRest) << "a line without an effect stands at rest";
    EXPECT_EQ(s.Right(), EventManager::kRightRest);
  }
}

// The speaker and the ground jolt by 20, then -19.67, +19.33 ... and are put back exactly; a
// speaker without a figure shakes the ground alone.
TEST(StageEffects, TheShakeShrinksAndEndsExactlyWhereItBegan) {
  for (const char* speaker : {"설화", "세탁소 아저씨"}) {
    SCOPED_TRACE(speaker);
    const bool heroine = std::string(speaker) == "설화";
    Stage s({Spoken(kNum, speaker, "쿵!", "SHAKE"), Spoken(kNum, "재현", "다음.")});
    float expected = 0;
    for (int i = 0; i < kSteps; ++i) {
      expected += 20.0f * static_cast<float>(kSteps - i) / kSteps * (i % 2 == 0 ? 1 : -1);
      EXPECT_NEAR(s.GroundY(), expected, 1e-3) << "step " << i;
      if (heroine) {
        EXPECT_NEAR(s.Right().y, EventManager::kRightRest.y + expected, 1e-3) << i;
      }
      EXPECT_TRUE(s.Covered());
      RunFixedSteps(s.d, 1);
    }
    EXPECT_EQ(s.GroundY(), 0);
    EXPECT_EQ(s.Right(), EventManager::kRightRest);
    EXPECT_FALSE(s.Covered());
  }
}

// A fade to black over thirty steps shows the next line under the black by itself; that line's
// fade back clears over thirty more and moves the script on: two steps of the script, no tap.
TEST(StageEffects, ABlackFadeOutAndInMoveTheScriptOnWithoutATap) {
  Stage s({Spoken(kNum, "재현", "잠깐만."), Narration(kNum, "그날 밤.", "B.F.OUT"),
           Narration(kNum, "다음 날 아침.", "B.F.IN"), Spoken(kNum, "재현", "좋은 아침.")});
  NextLine(s.d);
  s.start = s.Now();  // the fade's first step was made in the tap's frame
  EXPECT_EQ(s.d.Text(kLine), "그날 밤.");
  EXPECT_EQ(s.events().d_Count, 1);
  EXPECT_TRUE(s.Covered());
  s.UntilStep(29);
  EXPECT_NEAR(s.CoverAlpha(), 1, 1e-4);
  EXPECT_EQ(s.d.Text(kLine), "그날 밤.");
  EXPECT_TRUE(s.TapIsSwallowed());
  s.UntilStep(30);
  EXPECT_EQ(s.d.Text(kLine), "다음 날 아침.") << "shown under the black";
  EXPECT_EQ(s.events().d_Count, 2);
  EXPECT_TRUE(s.TapIsSwallowed());
  s.UntilStep(59);
  EXPECT_TRUE(s.Covered());
  EXPECT_NEAR(s.CoverAlpha(), 0, 1e-4);
  s.UntilStep(60);
  EXPECT_FALSE(s.Covered());
  EXPECT_EQ(s.events().d_Count, 3);
  NextLine(s.d);
  EXPECT_EQ(s.d.Text(kLine), "좋은 아침.");
}

// A fade to black that no fade back follows clears under the next line, and a cover two effects
// share stays until the later one ends.
TEST(StageEffects, ABlackWithoutItsFadeBackClearsAndASharedCoverWaitsForTheLastEffect) {
  Stage s({Spoken(kNum, "재현", "잠깐만."), Narration(kNum, "그날 밤.", "B.F.OUT"),
           Spoken(kNum, "재현", "들어와.", "L.IN"), Spoken(kNum, "재현", "앉아.")});
  NextLine(s.d);
  s.start = s.Now();
  s.UntilStep(30);
  EXPECT_EQ(s.d.Text(kLine), "들어와.");
  s.UntilStep(60);
  EXPECT_NEAR(s.CoverAlpha(), 0, 1e-3) << "the black has cleared";
  EXPECT_TRUE(s.Covered()) << "the slide still runs";
  s.UntilStep(90);
  EXPECT_FALSE(s.Covered());
  EXPECT_EQ(s.Left(), EventManager::kLeftRest);
  NextLine(s.d);
  EXPECT_EQ(s.d.Text(kLine), "앉아.");
}

TEST(StageEffects, AnIllustrationComesOutOfAWhiteFlashAndStays) {
  Stage s({Spoken(kNum, "재현", "봐."), Illustration(kNum, "04"), Spoken(kNum, "재현", "어때?")});
  NextLine(s.d);
  s.start = s.Now();
  const Image* illustration = s.events().illustImage;
  EXPECT_TRUE(illustration->enabled);
  EXPECT_EQ(illustration->sprite, "illust_JH_04");
  EXPECT_EQ(s.events().fadeImage->color.r, 1) << "white";
  s.UntilStep(kSteps - 1);
  EXPECT_NEAR(s.CoverAlpha(), 0, 1e-4);
  EXPECT_TRUE(s.Covered());
  s.UntilStep(kSteps);
  EXPECT_FALSE(s.Covered());
  EXPECT_TRUE(illustration->enabled);
  EXPECT_EQ(s.d.Text(kLine), "봐.") << "the line before stays under the picture";
  NextLine(s.d);
  EXPECT_FALSE(illustration->enabled) << "the next line puts the picture away";
}

}  // namespace
