// The phone's fixed tables and the draws made from them.
#include "story/phone_tables.h"

#include <algorithm>
#include <limits>

#include "platform/random.h"

namespace phone {

namespace {

constexpr int kWeeksPerSeason = 4;
constexpr int kSeasons = 4;
constexpr int kPercent = 100;

// Per season (spring, summer, autumn, winter), the draw 0 to 99 below which each picture shows;
// the first bound above the draw gives the picture.
constexpr std::array<std::array<int, WeatherData::kPictureCount>, kSeasons> kWeatherBounds{{
    {50, 70, 100, 100},
    {30, 60, 100, 100},
    {40, 70, 100, 100},
    {25, 50, 75, 100},
}};

// Temperatures by the week number (not the season): a band holds weeks up to `lastWeek`, drawn
// from `lo` up to but not including `hi`.
struct TemperatureBand {
  int lastWeek;
  int lo, hi;
};
constexpr std::array<TemperatureBand, 4> kTemperatureBands{{
    {9, -2, 24},
    {19, 15, 32},
    {29, 8, 28},
    {std::numeric_limits<int>::max(), -15, 4},
}};

constexpr int kFirstBandAffection = 80;
constexpr int kBandWidth = 62;

}  // namespace

void CallData::Set(int _num, std::string _name, std::string _profile) {
  displayNum = _num;
  characterName = std::move(_name);
  characterProfile = std::move(_profile);
}

bool ValidContactOrder(std::string_view order) {
  return order.size() == static_cast<size_t>(kCharacterCount) &&
         std::ranges::all_of(order, [](char c) { return c >= '0' && c <= '7'; });
}

const std::array<std::string_view, 20> FortuneData::fortuneMessage{
    "마음이 앞서면 일을 그르칠 수 있습니다.",
    "후련하게 멋진 선택하고 돌아 오는거야!",
    "흥미진진한 기회가 찾아오면 받아들이세요.",
    "열심히 한 만큼 넌 빛날 거야!",
    "사랑은 산소같은 것입니다. 살기 위해서 필요합니다.",
    "오래, 크게, 그리고 자주 웃으세요.",
    "당신이 만든 행복이 주위를 감쌀 것입니다.",
    "자신만의 무대를 만드세요. 관객이 기다리고 있습니다.",
    "시간이 해결해 줄 것이니, 고개 드세요.",
    "어제보다 좋은 하루가 될 것입니다.",
    "아직 선택권이 남아있을 때 기회를 잡으세요.",
    "즐길 수 있을 때 즐겨버려!",
    "당신이 얼마나 행복한가는 당신의 감사의 깊이에 달려있다.",
    "깊어지는 밤을 좋아하는 이유 오롯이 당신만을 생각할 수 있어서",
    "친구란 당신의 과거를 이해해 주고 미래를 믿어주며, 현재의 당신을 있는 그대로 받아주는 "
    "사람이다.",
    "매일 희망이라는 태양이 떠오르게 하자!",
    "외로움의 터널에 끝이 보입니다. 밝은 빛을 만끽하세요.",
    "당신은 아름답습니다.",
    "안 생길 것 같죠? 생겨요. 좋은 일!",
    "세상의 그 어떤 꽃도 흔들림 없이 피는 꽃은 없다.",
};

std::string_view FortuneData::GetFortuneMessage(Random& random) {
  return fortuneMessage[static_cast<size_t>(
      random.Range(0, static_cast<int>(fortuneMessage.size())))];
}

int WeatherData::GetWeatherData(int weekNum, Random& random) {
  const int season = ((weekNum / kWeeksPerSeason) % kSeasons + kSeasons) % kSeasons;
  const int r = random.Range(0, kPercent);
  const auto& bounds = kWeatherBounds[static_cast<size_t>(season)];
  for (int picture = 0; picture < kPictureCount; ++picture) {
    if (r < bounds[static_cast<size_t>(picture)]) return picture;
  }
  return kPictureCount - 1;
}

int WeatherData::GetTemperaturaData(int weekNum, Random& random) {
  for (const TemperatureBand& band : kTemperatureBands) {
    if (weekNum <= band.lastWeek) return random.Range(band.lo, band.hi);
  }
  return 0;
}

std::optional<int> CallReceiveBand(int a) {
  const int last = kFirstBandAffection + kBandWidth * kReceiveBands - 1;
  if (a < kFirstBandAffection || a > last) return std::nullopt;
  return (a - kFirstBandAffection) / kBandWidth;
}

}  // namespace phone
