// Rich-text tags of labels: nesting, colours with alpha, sizes, bold, literal text for
// malformed or unknown tags, <noparse>, and the literal wrapping of a typed name.
#include "platform/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the rich-text parser on short strings and compares the spans it returns, each a piece of
// text with colour, size and weight. Plain, Bold and Colored build the expected spans from the
// base style that is also passed to the parser. A table covers the tag syntax; separate tests
// cover a translucent base colour, a bold base and RichTextLiteral, whose result is fed back
// through the parser.
constexpr Color kPlum = Color::Rgb(0x4a2c40);
constexpr int kBase = 30;

TextSpan Plain(std::string text) { return {std::move(text), kPlum, kBase, false}; }
TextSpan Bold(std::string text) { return {std::move(text), kPlum, kBase, true}; }
// Passes a fifth value, true, that Plain and Bold leave at its default, so spans under a colour
// tag are told apart by more than their colour.
TextSpan Colored(std::string text, Color c, int size = kBase, bool bold = false) {
  return {std::move(text), c, size, bold, true};
}

struct Case {
  const char* name;
  const char* input;
  std::vector<TextSpan> expected;
};

// A refused opening tag opens nothing, so its closing tag stays literal too, as in the size zero
// row. In the alpha row hex 80 is 128, giving 128 / 255, about 0.5.
const Case kCases[] = {
    {"plain", "설화의 꽃집 일기", {Plain("설화의 꽃집 일기")}},
    {"bold", "<b>설화</b>의 꽃집", {Bold("설화"), Plain("의 꽃집")}},
    {"nested",
     "<color=#ff0000>빨강<size=40>큰<b>굵은</b></size></color>끝",
     {Colored("빨강", Color::Rgb(0xff0000)), Colored("큰", Color::Rgb(0xff0000), 40),
      Colored("굵은", Color::Rgb(0xff0000), 40, true), Plain("끝")}},
    {"inner colour wins and the outer one comes back",
     "<color=#ff0000>a<color=#00ff00>b</color>c</color>",
     {Colored("a", Color::Rgb(0xff0000)), Colored("b", Color::Rgb(0x00ff00)),
      Colored("c", Color::Rgb(0xff0000))}},
    {"eight-digit colour sets alpha",
     "<color=#00FF0080>반투명</color>",
     {Colored("반투명", Color::Rgb(0x00ff00, 128 / 255.0f))}},
    {"unclosed tag lasts to the end", "<b>굵게 끝까지", {Bold("굵게 끝까지")}},
    {"newline is kept in the span", "첫 줄\n<b>둘째</b>", {Plain("첫 줄\n"), Bold("둘째")}},
    {"colour of five digits is literal",
     "<color=#12345>x</color>",
     {Plain("<color=#12345>x</color>")}},
    {"colour that is not hex is literal", "<color=#gg0000>x", {Plain("<color=#gg0000>x")}},
    {"unknown tag is literal", "<i>기울임</i>", {Plain("<i>기울임</i>")}},
    {"size zero is literal", "<size=0>x</size>", {Plain("<size=0>x</size>")}},
    {"size with letters is literal", "<size=4a>x", {Plain("<size=4a>x")}},
    {"closing tag with nothing open is literal", "</b>x</color>", {Plain("</b>x</color>")}},
    {"lone brackets are literal", "3 < 5 > 1 <", {Plain("3 < 5 > 1 <")}},
    {"a bracket before a tag", "a <<b>b</b>", {Plain("a <"), Bold("b")}},
    {"noparse shows tags as typed", "<noparse><b>이름</b></noparse>님", {Plain("<b>이름</b>님")}},
    {"unclosed noparse runs to the end", "<b>x<noparse></b>y", {Bold("x</b>y")}},
    {"stray noparse end is literal", "a</noparse>", {Plain("a</noparse>")}},
    {"empty tags give no span", "<b></b>", {}},
};

TEST(RichText, ParsesTheTableOfCases) {
  for (const Case& c : kCases)
    EXPECT_EQ(ParseRichText(c.input, kPlum, kBase, false), c.expected) << c.name;
}

TEST(RichText, TagColourKeepsTheLabelAlpha) {
  Color faded = Color::Rgb(0x4a2c40, 0.5f);
  auto spans = ParseRichText("<color=#ff000080>a</color>b", faded, kBase, false);
  ASSERT_EQ(spans.size(), 2u);
  // The two alphas multiply: 0.5 from the label times 128 / 255 from the tag gives about 0.251.
  // Text after the closing tag returns to the label's own 0.5.
  EXPECT_FLOAT_EQ(spans[0].color.a, 0.5f * 128 / 255.0f);
  EXPECT_EQ(spans[1].color, faded);
}

TEST(RichText, BaseBoldStaysBoldAfterABoldTagCloses) {
  auto spans = ParseRichText("<b>a</b>b", kPlum, kBase, true);
  // Closing the tag restores the base weight, here bold, so both letters share one style and are
  // expected as a single merged span.
  EXPECT_EQ(spans, (std::vector<TextSpan>{Bold("ab")}));
}

TEST(RichText, LiteralShowsANameExactlyAsTyped) {
  // Some names contain the noparse end tag, which would close a plain noparse wrapping early and
  // let a bold tag after it take effect.
  const char* names[] = {"<b>설화</b>",
                         "<color=#ff0000>빨강",
                         "a</noparse><b>b",
                         "</noparse>",
                         "<noparse>x</noparse>",
                         "설화",
                         ""};
  for (const char* name : names) {
    auto spans = ParseRichText(RichTextLiteral(name), kPlum, kBase, false);
    std::string shown;
    for (const TextSpan& s : spans) {
      EXPECT_EQ(s.color, kPlum) << name;
      EXPECT_FALSE(s.bold) << name;
      shown += s.text;
    }
    EXPECT_EQ(shown, name);
  }
}

TEST(RichText, LiteralNameInsideStyledText) {
  // The typed end tag must not close the bold opened around the name: bold lasts through the name
  // and stops at the line's own end tag.
  std::string line = "<b>" + RichTextLiteral("</b><size=90>") + "</b> 님";
  EXPECT_EQ(ParseRichText(line, kPlum, kBase, false),
            (std::vector<TextSpan>{Bold("</b><size=90>"), Plain(" 님")}));
}

}  // namespace
