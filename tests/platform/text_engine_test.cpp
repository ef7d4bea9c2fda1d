// Text layout with the Nanum fonts: wrapping Korean at spaces or between syllables, line
// breaks, mixed sizes, and what changes a cached layout.
#include "platform/text_engine.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/fonts.h"

namespace {

// Each test passes a string and a style to a TextEngine that holds the game's font families, then
// reads back the lines, runs and sizes of the layout. LineText joins a line's runs, so the tests
// can compare what a line shows with the source text. Where a break must fall at an exact place,
// the box width is first measured with the same engine.
std::string LineText(const TextLine& line) {
  std::string s;
  for (const TextRun& r : line.runs) s += r.text;
  return s;
}

// gtest builds a new fixture for each test, so a changed style or a cached layout cannot reach the
// next one.
class TextEngineTest : public ::testing::Test {
 protected:
  TextEngineTest() {
    for (const FontFamily& family : ViewKit::GameFonts()) engine.AddFamily(family);
  }
  TextEngine engine;
  TextStyle style;
};

TEST_F(TextEngineTest, LongKoreanSentenceWrapsWithinANarrowBox) {
  const std::string sentence =
      "오늘은 꽃집에 손님이 많이 찾아와서 설화는 하루 종일 바빴지만 마음만은 즐거웠습니다.";
  const float width = 240;
  const TextLayout& layout = engine.Layout(sentence, style, width);
  EXPECT_GE(layout.lineCount, 3);
  ASSERT_EQ(layout.lines.size(), static_cast<size_t>(layout.lineCount));
  std::string joined;
  // Starts below zero so that a first line at y 0 passes the strict comparison.
  float lastY = -1;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, width);
    EXPECT_GT(line.width, 0);
    EXPECT_GT(line.y, lastY);
    lastY = line.y;
    if (!joined.empty()) joined += ' ';  // each break here is at a space
    joined += LineText(line);
  }
  // Holds only if the space at a break is in neither line's runs; a kept one would show up
  // doubled.
  EXPECT_EQ(joined, sentence);
  EXPECT_LE(layout.size.x, width);
  EXPECT_FLOAT_EQ(layout.size.y, layout.lines.back().y + layout.lines.back().height);
}

TEST_F(TextEngineTest, BreaksAtTheLastSpaceRatherThanInsideAWord) {
  // Measured in a box wide enough not to wrap. The extra 1 absorbs rounding but is too little for
  // a third word.
  float fitsTwoWords = engine.Measure("설화의 꽃집", style, 1000).x + 1;
  const TextLayout& layout = engine.Layout("설화의 꽃집 일기", style, fitsTwoWords);
  ASSERT_EQ(layout.lineCount, 2);
  EXPECT_EQ(LineText(layout.lines[0]), "설화의 꽃집");
  EXPECT_EQ(LineText(layout.lines[1]), "일기");
}

TEST_F(TextEngineTest, TextWithoutSpacesBreaksBetweenSyllables) {
  const std::string word = "가나다라마바사아자차카타파하";
  float threeSyllables = engine.Measure("가나다", style, 1000).x + 1;
  const TextLayout& layout = engine.Layout(word, style, threeSyllables);
  EXPECT_EQ(layout.lineCount, 5);  // 14 syllables, 3 a line
  std::string joined;
  for (const TextLine& line : layout.lines) {
    EXPECT_LE(line.width, threeSyllables);
    joined += LineText(line);
  }
  EXPECT_EQ(joined, word);
}

TEST_F(TextEngineTest, NewlinesBreakEvenWithoutWrapping) {
  style.wrap = false;
  const TextLayout& layout = engine.Layout("플로르가 부족합니다.\n\n다시 시도하세요", style, 50);
  ASSERT_EQ(layout.lineCount, 3);
  EXPECT_GT(layout.lines[0].width, 50);  // no wrap: overflows the box
  EXPECT_TRUE(layout.lines[1].runs.empty());
  // The blank line has no runs but keeps a height, so the text after it still moves down.
  EXPECT_GT(layout.lines[1].height, 0);
}

TEST_F(TextEngineTest, LineSpacingAndSizeTagsChangeTheHeight) {
  float one = engine.Measure("한 줄", style, 500).y;
  EXPECT_GT(one, style.size * 0.9f);
  float big = engine.Measure("<size=60>큰</size> 글씨", style, 500).y;
  EXPECT_GT(big, one * 1.6f);
  style.lineSpacing = 2;
  float two = engine.Measure("첫째\n둘째", style, 500).y;
  // A second line set two line heights below the first gives about 3 times one line; single
  // spacing would give about 2.
  EXPECT_GT(two, one * 2.9f);
}

TEST_F(TextEngineTest, RichTextOffShowsTags) {
  style.richText = false;
  const TextLayout& layout = engine.Layout("<b>굵게</b>", style, 500);
  ASSERT_EQ(layout.lineCount, 1);
  EXPECT_EQ(LineText(layout.lines[0]), "<b>굵게</b>");
}

TEST_F(TextEngineTest, ColourAndAlignmentDoNotChangeALayout) {
  const TextLayout* first = &engine.Layout("설화", style, 300);
  style.color = Color::Rgb(0xff0000, 0.3f);
  style.alignment = TextAnchor::LowerRight;
  // The same address means the cached layout was returned, so neither colour nor alignment may be
  // part of what identifies it.
  EXPECT_EQ(&engine.Layout("설화", style, 300), first);
  style.bold = true;
  EXPECT_NE(&engine.Layout("설화", style, 300), first);
}

TEST_F(TextEngineTest, EmptyTextMeasuresNothing) {
  EXPECT_EQ(engine.Measure("", style, 300), (Vec2{0, 0}));
  // Empty text has no line at all, unlike the blank line between two newlines above.
  EXPECT_EQ(engine.Layout("", style, 300).lineCount, 0);
}

TEST_F(TextEngineTest, UnknownFontFallsBackToTheDefaultFace) {
  style.font = "NoSuchFont";
  EXPECT_GT(engine.Measure("꽃", style, 300).x, 0);
  EXPECT_TRUE(engine.HasFont("NanumGothic"));
}

}  // namespace
