// The heroine's name rules: trimming, what is refused, and her name in the game's own texts.
#include "state/heroine_name.h"

#include <gtest/gtest.h>

namespace {

// Runs small tables of names and script texts through the name functions. A typed name is trimmed
// first, and the check is then given the expected trimmed text, so a wrong trim cannot hide a
// wrong verdict.
TEST(HeroineName, TrimmedChecked) {
  const struct {
    const char* typed;
    const char* trimmed;
    heroine::NameProblem problem;
  } kCases[] = {
      {"민지", "민지", heroine::NameProblem::kNone},
      {"  민 지\t", "민 지", heroine::NameProblem::kNone},
      {"\u3000\u00a0민지\u200b\n", "민지", heroine::NameProblem::kNone},
      {"", "", heroine::NameProblem::kBlank},
      {" \u3000 ", "", heroine::NameProblem::kBlank},
      {"가나다라마바사아", "가나다라마바사아", heroine::NameProblem::kNone},
      {"가나다라마바사아자", "가나다라마바사아자", heroine::NameProblem::kTooLong},
      {"abcdefgh", "abcdefgh", heroine::NameProblem::kNone},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(heroine::TrimName(c.typed), c.trimmed) << c.typed;
    // The limit counts characters, not bytes: eight Hangul syllables take 24 bytes in UTF-8 and
    // pass, while nine are too long.
    EXPECT_EQ(heroine::CheckName(c.trimmed), c.problem) << c.typed;
  }
}

TEST(HeroineName, EveryScriptNameGivesWayToThePlayersName) {
  const struct {
    const char* text;
    const char* shown;
  } kCases[] = {{"설화", "민지"},
                {"설화야, 설화!", "민지야, 민지!"},
                {"의사", "의사"},
                {"", ""},
                {"설", "설"}};
  // What follows the name stays: 설화야 becomes 민지야, but a lone 설 is no match.
  for (const auto& c : kCases) EXPECT_EQ(heroine::WithPlayerName(c.text, "민지"), c.shown);
}

}  // namespace
