// The scripts' words and their fallbacks: a face word outside the speaker's row shows face 0, a
// sub-face word outside it none, an unknown background or illustration the first picture.
#include "story/event_script.h"

#include <gtest/gtest.h>

namespace {

using namespace event_script;

// Each word goes through both lookups, so a row also shows which of the two lists it belongs to.
// Matching is by exact spelling within the speaker's own row: "우을" gives 설화 sub-face 5 and "우울"
// gives her none, while "우울" is 재현's sub-face 4.
TEST(EventScript, FaceAndSubFaceWordsByTheirSpeakersRow) {
  const struct {
    const char* speaker;
    const char* word;
    int face;
    std::optional<int> subFace;
  } kCases[] = {
      {"설화", "개구장이웃음", 1, std::nullopt},
      {"설화", "화남", 6, std::nullopt},
      {"설화", "우을", 0, 5},
      {"설화", "우울", 0, std::nullopt},
      {"재현", "우울", 0, 4},
      {"서준", "잘생긴미소", 3, std::nullopt},
      {"하민", "의아", 1, std::nullopt},
      {"하민", "땀", 0, std::nullopt},
      {"은애", "웃음", 1, std::nullopt},
      {"은애", "물음표", 0, 1},
      {"채빈", "환한웃음", 1, std::nullopt},
      {"채빈", "발그레", 0, std::nullopt},
  };
  for (const auto& c : kCases) {
    const Speaker* speaker = FindSpeaker(c.speaker);
    // Stops the test here, since the checks below dereference the pointer.
    ASSERT_NE(speaker, nullptr) << c.speaker;
    EXPECT_EQ(FaceNumber(*speaker, c.word), c.face) << c.speaker << " " << c.word;
    EXPECT_EQ(SubFaceNumber(*speaker, c.word), c.subFace) << c.speaker << " " << c.word;
  }
  EXPECT_EQ(FindSpeaker("세탁소"), nullptr) << "a speaker the tables do not know has no figure";
}

TEST(EventScript, EachSpeakerHasItsFigureAndPictures) {
  const struct {
    const char* speaker;
    int figure;
    int faces, subFaces;
    const char* lastFace;
  } kCases[] = {
      {"설화", 0, 7, 6, "faceSprite_Main_06"},       {"재현", 1, 7, 5, "faceSprite_JH_06"},
      {"서준", 2, 6, 3, "faceSprite_SJ_05"},         {"도윤", 3, 5, 1, "faceSprite_DY_04"},
      {"하민", 4, 6, 1, "faceSprite_HM_05"},         {"진원", 5, 5, 2, "faceSprite_JW_04"},
      {"가은", 6, 6, 2, "faceSprite_GE_05"},         {"은애", 7, 3, 3, "faceSprite_s1Chief_02"},
      {"채빈", 8, 3, 0, "faceSprite_s2Customer_02"},
  };
  for (const auto& c : kCases) {
    const Speaker* speaker = FindSpeaker(c.speaker);
    ASSERT_NE(speaker, nullptr) << c.speaker;
    EXPECT_EQ(speaker->figure, c.figure) << c.speaker;
    // Compares addresses, so the lookups by name and by figure number must reach the same entry,
    // not an equal copy.
    EXPECT_EQ(&SpeakerOfFigure(c.figure), speaker) << c.speaker;
    EXPECT_EQ(FaceCount(*speaker), c.faces) << c.speaker;
    EXPECT_EQ(SubFaceCount(*speaker), c.subFaces) << c.speaker;
    // Faces count from 0, so 설화's 7 faces end at "_06".
    EXPECT_EQ(FaceSprite(*speaker, c.faces - 1), c.lastFace) << c.speaker;
  }
}

TEST(EventScript, BackgroundsAndIllustrationsFallBackToTheFirstPicture) {
  EXPECT_EQ(BackgroundIndex("bgi_ballet"), 0);
  EXPECT_EQ(BackgroundIndex("bgi_flow"), 12);
  EXPECT_EQ(BackgroundIndex("bgi_departout_s"), 24);
  EXPECT_EQ(BackgroundIndex("bgi_myRoom"), 0) << "the room is drawn over picture 0";
  EXPECT_EQ(BackgroundIndex("bgi_moon"), 0);
  // Index 0 alone cannot tell a known name from a fallback; this check does, accepting the room
  // and refusing "bgi_moon" although both give 0.
  EXPECT_TRUE(IsBackground("bgi_myRoom"));
  EXPECT_FALSE(IsBackground("bgi_moon"));
  EXPECT_EQ(IllustrationIndex("good"), 5);
  EXPECT_EQ(IllustrationIndex("happy"), 6);
  // The word is looked up as a name, not read as a number, so "06" does not reach index 6.
  EXPECT_EQ(IllustrationIndex("06"), 0);
  // The first argument runs one below the figure number: 도윤 is 2 here and figure 3 in the table
  // above, 진원 4 and 5.
  EXPECT_EQ(IllustrationSprite(2, "03"), "illust_DY_03") << "script file 2 is 도윤's";
  EXPECT_EQ(IllustrationSprite(4, "happy"), "illust_JW_happy");
  EXPECT_EQ(IllustrationSprite(0, "06"), "illust_JH_01");
  // Only an unknown word falls back to "_01"; a character without pictures yields an empty name.
  EXPECT_EQ(IllustrationSprite(5, "01"), "") << "character 5 has no illustrations";
}

}  // namespace
