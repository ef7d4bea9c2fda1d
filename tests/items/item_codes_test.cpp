// Item code rules: image table positions, look-ups by code, the effect text.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "items/item_codes.h"

namespace {

// A case without a sprite is a code the image table has no place for: the look-up must answer
// nullopt, not some default position.
struct SpriteCase {
  const char* code;
  std::optional<ItemCodes::FullSprite> sprite;
};

TEST(ItemCodes, FullSpritePositions) {
  using S = ItemCodes::FullSprite;
  // For room codes the first pair of digits is the group and the second, less one, the index:
  // R_0914 gives 9 and 13. Clothes share group 0, five to each hundred: C_105 gives 1 * 5 + 5 - 1
  // = 9.
  const SpriteCase cases[] = {
      {"R_0101", S{1, 0}},      {"R_0901", S{9, 0}},      {"R_0914", S{9, 13}},
      {"R_0706", S{7, 5}},      {"R_1106", S{11, 5}},     {"C_001", S{0, 0}},
      {"C_105", S{0, 9}},       {"C_205", S{0, 14}},      {"R_0915", std::nullopt},
      {"R_0805", std::nullopt}, {"R_1201", std::nullopt}, {"R_0000", std::nullopt},
      {"R_01", std::nullopt},   {"R_0x01", std::nullopt}, {"C_301", std::nullopt},
      {"C_006", std::nullopt},  {"C_000", std::nullopt},  {"G_101", std::nullopt},
      {"F_001", std::nullopt},  {"", std::nullopt},
  };
  for (const SpriteCase& c : cases) {
    auto sprite = ItemCodes::FullSpriteOf(c.code);
    // A mismatch ends the test here, because the comparisons below read c.sprite, which may be
    // empty.
    ASSERT_EQ(sprite.has_value(), c.sprite.has_value()) << c.code;
    if (sprite) {
      EXPECT_EQ(sprite->group, c.sprite->group) << c.code;
      EXPECT_EQ(sprite->index, c.sprite->index) << c.code;
    }
    EXPECT_EQ(ItemCodes::FullSpriteName(c.code).has_value(), c.sprite.has_value()) << c.code;
  }
}

TEST(ItemCodes, TheImageTableKnowsEightyCodes) {
  auto codes = ItemCodes::FullImageCodes();
  // A wrong size ends the test before front() and codes[15] could read past a short list.
  ASSERT_EQ(codes.size(), 80u);
  EXPECT_EQ(codes.front(), "C_001");
  // The clothes codes fill positions 0 to 14, C_205 being the last, so the first room code follows
  // at 15.
  EXPECT_EQ(codes[15], "R_0101");
  EXPECT_EQ(codes.back(), "R_1106");
  for (const auto& code : codes) EXPECT_TRUE(ItemCodes::FullSpriteOf(code)) << code;
}

TEST(ItemCodes, KindByFirstLetterAndGifts) {
  EXPECT_EQ(ItemCodes::GroupOf("G_101"), kGoodsGroup);
  EXPECT_EQ(ItemCodes::GroupOf("C_001"), kClothesGroup);
  EXPECT_EQ(ItemCodes::GroupOf("R_0101"), kInteriorGroup);
  EXPECT_EQ(ItemCodes::GroupOf("F_001"), kFoodsGroup);
  EXPECT_EQ(ItemCodes::GroupOf("X_1"), kFoodsGroup);  // previews of unknown letters: foods
  EXPECT_EQ(ItemCodes::GroupOf(""), kFoodsGroup);
  EXPECT_TRUE(ItemCodes::IsGiftable("G_101"));
  EXPECT_FALSE(ItemCodes::IsGiftable("G_003"));
  EXPECT_FALSE(ItemCodes::IsGiftable("C_101"));
  EXPECT_FALSE(ItemCodes::IsGiftable("G_113")) << "no reply for it";
  // The column is the last two digits less one, so G_112 gives 11, and G_113 below is past the
  // end.
  EXPECT_EQ(ItemCodes::GiftColumnOf("G_101"), 0);
  EXPECT_EQ(ItemCodes::GiftColumnOf("G_112"), 11);
  // G_1 is too short and G_1x2 has a letter among its digits: neither may yield a column from the
  // part that can be read.
  for (const char* code : {"G_113", "G_100", "G_001", "G_1", "G_1x2", "C_101"}) {
    EXPECT_EQ(ItemCodes::GiftColumnOf(code), std::nullopt) << code;
  }
  EXPECT_EQ(ItemCodes::RoomGroupOf("R_0503"), 5);
  EXPECT_EQ(ItemCodes::RoomGroupOf("C_001"), std::nullopt);
}

TEST(ItemCodes, LookUpsReturnTheFirstExactMatch) {
  // G_101 is listed twice with different counts, so index 0 below shows that the earlier entry
  // wins.
  std::vector<PlayerItem> group{{"G_101", 1, 1, 0}, {"G_102", 0, 0, 0}, {"G_101", 5, 5, 0}};
  EXPECT_EQ(ItemCodes::FindByCode(group, "G_101"), 0);
  EXPECT_EQ(ItemCodes::FindByCode(group, "G_102"), 1);
  EXPECT_EQ(ItemCodes::FindByCode(group, "g_101"), -1);
  EXPECT_EQ(ItemCodes::FindByCode(group, "G_10"), -1);
  EXPECT_EQ(ItemCodes::FindByCode(group, "C_001"), -1);
}

GameItem WithEffects(int str, int men, int sic) {
  GameItem item;
  item.EffectStr = str;
  item.EffectMen = men;
  item.EffectSic = sic;
  return item;
}

TEST(ItemCodes, EffectTextColoursGainsBlueAndFatigueRisesRed) {
  struct Case {
    GameItem item;
    std::string text;
  };
  GameItem all;
  all.EffectStr = all.EffectMen = all.EffectDex = all.EffectSpe = 1;
  all.EffectCha = all.EffectSen = all.EffectPop = all.EffectSic = 1;
  // Only effects other than zero get a line, with a newline between lines and none at the end.
  // Fatigue reverses the colours: -2 is a gain and blue, +5 is red.
  const Case cases[] = {
      {GameItem{}, ""},
      {WithEffects(3, 0, -2), "<color=#191ff0>체력 +3</color>\n<color=#191ff0>피로도 -2</color>"},
      {WithEffects(0, -4, 0), "<color=#f22323>멘탈 -4</color>"},
      {WithEffects(0, 0, 5), "<color=#f22323>피로도 +5</color>"},
      {all,
       "<color=#191ff0>체력 +1</color>\n<color=#191ff0>멘탈 +1</color>\n"
       "<color=#191ff0>손재주 +1</color>\n<color=#191ff0>말재주 +1</color>\n"
       "<color=#191ff0>매력 +1</color>\n<color=#191ff0>감수성 +1</color>\n"
       "<color=#191ff0>인기 +1</color>\n<color=#f22323>피로도 +1</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemCodes::GetItemStatusText(c.item), c.text);
}

}  // namespace
