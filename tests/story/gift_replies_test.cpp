// The partners' replies to gifts: the reply and its affection by partner and gift code, the
// column taken from the code, and the enthusiastic reply going with the partner's own taste.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "items/inventory_manager.h"
#include "story/gift_replies.h"

namespace {

using gift_replies::ReplyOf;

TEST(GiftReplies, EachPartnerRepliesToEachGiftWithItsAffection) {
  struct Case {
    int partner;
    const char* code;
    const char* text;
    int affection;
  } cases[] = {
      {0, "G_101", "고마워", 5},
      {0, "G_103", "이 공으로 농구하면 다 이길수 있을 것 같아! ", 20},
      {0, "G_109", "너무 마음에 들어! 가방에 달고 다닐게!", 10},
      {0, "G_110", "다 읽고 독후감 내야 하는 건 아니지?", 5},
      {0, "G_112", "윽! 이게 무슨 냄새야!", -5},
      {1, "G_110", "고맙긴 한데 내가 좋아하는 장르는 아냐.", -5},
      {1, "G_105", "정말 고마워", 20},
      {2, "G_101", "이거 사려고 알바 중이었는데… 정말 고마워요!", 20},
      {3, "G_111", "커피 마실때마다 생각하면 되는 거죠?", 20},
      {3, "G_112", "고마워요", 5},
      {3, "G_102", "와아! 복남이 새로운 장난감이다!", 10},
      {4, "G_112", "…내 취향은 어떻게 알았어? 이건 마음에 든다.", 20},
      {4, "G_101", "게임? 이럴 시간 있으면 견적서나 한 번 더 보겠다.", -5},
      {5, "G_108", "이거 정말 필요했어요! 손목이 늘 시큰했거든요.", 20},
      {5, "G_109", "귀엽네요. 근데 전 가방에 뭘 다는 걸 안 좋아해서요.", -5},
  };
  for (const Case& c : cases) {
    const auto reply = ReplyOf(c.partner, c.code);
    ASSERT_TRUE(reply) << c.partner << " " << c.code;
    EXPECT_EQ(reply->text, c.text) << c.partner << " " << c.code;
    EXPECT_EQ(reply->affection, c.affection) << c.partner << " " << c.code;
  }
}

TEST(GiftReplies, OnlyTheTwelveGiftsHaveAColumn) {
  EXPECT_EQ(gift_replies::Column("G_101"), 0);
  EXPECT_EQ(gift_replies::Column("G_112"), 11);
  for (const char* code :
       {"G_001", "G_100", "G_113", "G_1", "G_1010", "G_1x1", "G_1-1", "C_101", "F_001", ""}) {
    EXPECT_FALSE(gift_replies::Column(code)) << code;
    EXPECT_FALSE(ReplyOf(0, code)) << code;
  }
  EXPECT_FALSE(ReplyOf(-1, "G_101"));
  EXPECT_FALSE(ReplyOf(6, "G_101"));
}

// The reply's gain agrees with the taste the inventory goes by: 20 for the favourite, 10 for the
// liked gift, -5 for the disliked one, 5 for the rest; and every partner has a reply of his own.
TEST(GiftReplies, TheWarmestReplyGoesWithThePartnersTaste) {
  for (int partner = 0; partner < gift_replies::kPartners; ++partner) {
    const auto& taste = InventoryManager::giftGoodFeelingByChar[static_cast<size_t>(partner)];
    for (int column = 0; column < gift_replies::kColumns; ++column) {
      const std::string code = fmt::format("G_1{:02}", column + 1);
      const int expected = code == taste[3]   ? 20
                           : code == taste[2] ? 10
                           : code == taste[0] ? -5
                                              : 5;
      const auto reply = ReplyOf(partner, code);
      ASSERT_TRUE(reply);
      EXPECT_EQ(reply->affection, expected) << partner << " " << code;
      EXPECT_NE(reply->text, "a") << partner << " " << code;
      EXPECT_FALSE(reply->text.empty());
    }
  }
}

}  // namespace
