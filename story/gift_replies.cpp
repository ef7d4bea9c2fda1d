// The gift reply tables.
#include "story/gift_replies.h"

#include <array>
#include <charconv>

namespace gift_replies {

namespace {

using Row = std::array<std::string_view, kColumns>;

// Columns: 0 게임팩, 1 고양이 낚싯대, 2 농구공, 3 다이어리, 4 서핑보드, 5 선크림, 6 손수건, 7 손목
// 보호대, 8 인형 키링, 9 소설, 10 드립 커피, 11 향수. Rows 0 to 3 are the first design's
// replies, kept as written (the trailing space of 재현's column 2 too).
constexpr std::array<Row, kPartners> gfitResponse{{
    {"고마워", "…… 의도가 뭐야?", "이 공으로 농구하면 다 이길수 있을 것 같아! ",
     "한번도 써본적은 없지만… 이제부터 써볼게.", "언제 탈진 모르지만 고마워.",
     "까먹지 않고 잘 바를게.", "…… 잘 챙겨 다닐 수 있겠지?", "별로 필요하진 않지만 잘 쓸게.",
     "너무 마음에 들어! 가방에 달고 다닐게!", "다 읽고 독후감 내야 하는 건 아니지?",
     "커피는 달달한게 좋은데….", "윽! 이게 무슨 냄새야!"},
    {"가끔… 생각나면 해볼게.", "길냥이라면 많이 아는데….", "밖에서 땀 흘리는 거 별로인데….",
     "고마워", "정말 고마워", "햇빛이 아무리 좋아도 내 피부를 태울순 없지. 고마워.", "고마워",
     "고마워", "고마워", "고맙긴 한데 내가 좋아하는 장르는 아냐.", "커피는 사먹는 게 편해.",
     "난 이미 향기로운 걸?"},
    {"이거 사려고 알바 중이었는데… 정말 고마워요!", "누나한테 쓰면 혼낼 거에요?",
     "오늘 친구들이랑 농구 한판 해야겠어요.", "벌써 샀는데… 갖고 있다가 내년에 쓸게요.",
     "이거 같이 바다 가자는 신호에요?", "하하…귀찮아서 선크림 잘 안 바르는데… 누나 써요.",
     "손수건 쓰는 습관 들일게요!", "이거 필요할 만큼 약하지 않아요.", "어디가… 귀여운 거죠?",
     "제가 이 작가 좋아하는 거 어떻게 알았어요?", "시험기간에 약 먹듯이 복용할게요.",
     "향수 뿌리는 남자 좋아해요?"},
    {"게임에 흥미를 붙여야 하나….", "와아! 복남이 새로운 장난감이다!", "고마워요", "고마워요",
     "서핑? 수영도 못 하는 걸요.", "밖을 잘 안나가서… 바를지 모르겠네요.", "고마워요",
     "운동을 잘 안해서요….", "고마워요.", "일하다 틈틈이 읽을게요.",
     "커피 마실때마다 생각하면 되는 거죠?", "고마워요"},
    // 진원: curt, a fact where a thanks would do, the care showing through.
    {"게임? 이럴 시간 있으면 견적서나 한 번 더 보겠다.",
     "고양이는 없는데. 사무실 앞 길냥이 주지, 뭐.", "공 던질 시간이 있을지 모르겠네. 받아는 둘게.",
     "일정은 휴대폰에 다 있어. 그래도 받아 둘게.",
     "바다 갈 시간이 나면 말할게. 언제가 될진 모르지만.", "현장 설치 나갈 때 바르면 되겠네.",
     "깔끔하네. 주머니에 넣고 다닐게. 안 잃어버려.", "꽃 박스 나를 때 쓰면 되겠다. 실용적이네.",
     "이걸 나보고 달고 다니라고? 차 키에나 달아 두지.", "책 읽을 틈은 없는데. 출장 갈 때 챙길게.",
     "야근할 때 마시면 되겠네. 가은 씨도 좋아하겠다.",
     "…내 취향은 어떻게 알았어? 이건 마음에 든다."},
    // 가은: sleepy, kind and practical, always thinking of the office.
    {"게임은 잘 못하지만, 주말에 한번 해 볼게요.", "사무실 앞 길냥이가 좋아하겠어요. 고마워요.",
     "농구공이요? 점심시간에 대표님이랑 던져 볼까요?",
     "다이어리다! 정시 퇴근한 날을 여기 적을래요.", "와, 크다. 이건 휴가를 내야 탈 수 있겠는데요?",
     "야외 현장 갈 때 꼭 바를게요. 고마워요.", "예쁜 손수건이네요. 아껴 쓸게요.",
     "이거 정말 필요했어요! 손목이 늘 시큰했거든요.",
     "귀엽네요. 근데 전 가방에 뭘 다는 걸 안 좋아해서요.",
     "읽다가 잠들면 어떡하죠? 그래도 잘 읽을게요.", "흐아암… 마침 커피가 떨어졌는데. 고마워요.",
     "향이 좋네요. 회의 있는 날 뿌리고 갈게요."},
}};

// Each row one 20, one 10, one -5 and nine 5; rows 0 and 3 put the 20 and the 10 on the gifts the
// partner's taste favours, so the warmest reply comes with the largest gain.
constexpr std::array<std::array<int, kColumns>, kPartners> gfitResponseGoodFeeling{{
    {5, 5, 20, 5, 5, 5, 5, 5, 10, 5, 5, -5},
    {5, 5, 5, 5, 20, 10, 5, 5, 5, -5, 5, 5},
    {20, 5, 5, 5, 5, -5, 5, 5, 5, 10, 5, 5},
    {5, 10, 5, 5, 5, 5, 5, -5, 5, 5, 20, 5},
    {-5, 5, 5, 5, 5, 5, 10, 5, 5, 5, 5, 20},
    {5, 5, 5, 10, 5, 5, 5, 20, -5, 5, 5, 5},
}};

constexpr std::string_view kGiftPrefix = "G_1";

}  // namespace

std::optional<int> Column(std::string_view code) {
  if (!code.starts_with(kGiftPrefix) || code.size() != kGiftPrefix.size() + 2) return std::nullopt;
  const std::string_view digits = code.substr(kGiftPrefix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  const int column = number - 1;
  if (column < 0 || column >= kColumns) return std::nullopt;
  return column;
}

std::optional<Reply> ReplyOf(int partner, std::string_view code) {
  const std::optional<int> column = Column(code);
  if (!column || partner < 0 || partner >= kPartners) return std::nullopt;
  const auto p = static_cast<size_t>(partner);
  const auto c = static_cast<size_t>(*column);
  return Reply{gfitResponse[p][c], gfitResponseGoodFeeling[p][c]};
}

}  // namespace gift_replies
