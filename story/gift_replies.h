// What a date partner says to a gift, and the affection the reply adds (on top of the change the
// partner's taste gives in the inventory). The tables cover the twelve giftable goods "G_101" to
// "G_112", column NN - 1 for "G_1NN".
#pragma once

#include <optional>
#include <string_view>

namespace gift_replies {

inline constexpr int kPartners = 6;
inline constexpr int kColumns = 12;

struct Reply {
  std::string_view text;
  int affection;
};

// The column of a gift code; none for any other code.
std::optional<int> Column(std::string_view code);
// Partner p's reply to the gift; none for a partner or a code outside the tables.
std::optional<Reply> ReplyOf(int partner, std::string_view code);

}  // namespace gift_replies
