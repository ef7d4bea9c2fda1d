// Screenshots of the event window for looking at them, written to petaldays-story/ in the temp
// folder: for two characters' first events, a spoken line, the heroine's line, a narration line,
// a choice block and an illustration, each taken once its effect has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

#include "state/heroine_name.h"
#include "story/event_manager.h"
#include "story/event_script.h"
#include "tests/story/story_fixture.h"
#include "tests/support/event_steps.h"

namespace {

using namespace story_test;

std::filesystem::path Shot(const std::string& name) {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "petaldays-story";
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

// The record codes, then the heroine's own line.
constexpr std::array<const char*, 5> kKinds{"spoken", "illustration", "narration", "choices",
                                            "heroine"};
constexpr size_t kHeroineLine = 4;

// Plays the shown event to its end, shooting the first record of each kind.
std::array<bool, 5> ShootEvent(GameDriver& d, const std::string& prefix) {
  std::array<bool, 5> shot{};
  while (d.IsActive(kWindow)) {
    WaitIdle(d);
    if (!d.IsActive(kWindow)) break;
    const EventDialouge* shown = Events(d).currentDialouge;
    size_t kind = shown != nullptr ? static_cast<size_t>(std::clamp(shown->Code, 0, 3)) : 0;
    if (shown != nullptr && shown->Code == event_script::kSpokenLine &&
        shown->Speaker == heroine::kScriptName) {
      kind = kHeroineLine;
    }
    if (shown != nullptr && !shot[kind]) {
      shot[kind] = d.Screenshot(Shot(prefix + "-" + kKinds[kind]));
    }
    if (std::optional<std::string> tap = event_steps::NextTap(d)) {
      EXPECT_TRUE(d.Tap(*tap));
    } else {
      d.RunFrames(1);
    }
  }
  return shot;
}

TEST(EventScreens, SpokenNarrationChoicesAndIllustrationOfTwoCharacters) {
  const struct {
    const char* prefix;
    int shop;
    int character;
  } kCases[] = {{"jaehyeon", 0, 0}, {"seojun", 1, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.prefix);
    GameDriver d;
    ASSERT_TRUE(PlayUntilEvent(d, {c.shop}));
    ASSERT_EQ(Events(d).characterNum, c.character);
    const std::array<bool, 5> shot = ShootEvent(d, c.prefix);
    for (size_t k = 0; k < shot.size(); ++k) EXPECT_TRUE(shot[k]) << kKinds[k];
  }
}

}  // namespace
