// The phone's fixed tables and rules: the contacts (names and status lines), the contact order
// text, the twenty fortunes, the week's weather and temperature, and the affection bands at which
// incoming calls ring.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

class Random;

namespace phone {

inline constexpr int kCharacterCount = 6;
// Contacts 0 to 5 are the characters, 6 the parents.
inline constexpr int kContactCount = 7;
inline constexpr int kParents = 6;

// One contact: its row + 1 (0: not in the list), the name shown and the status line under it.
struct CallData {
  int displayNum = 0;
  std::string characterName;
  std::string characterProfile;
  void Set(int _num, std::string _name, std::string _profile);
};

struct Contact {
  const char* name;
  const char* profile;
};
// Names and status lines, contact by contact: each written by the contact himself.
inline constexpr std::array<Contact, kContactCount> kContacts{{
    {"재현", "농구할 사람. 과제 말고"},
    {"서준", "꽃과 행복을 같이 팝니다. 대학로 옆 꽃냥이"},
    {"도윤", "한 판만 하고 공부함 (진짜로)"},
    {"하민", "꽃은 기다릴 줄 안다"},
    {"진원", "견적 문의는 업무 시간에"},
    {"가은", "흐아암… 오늘은 정시 퇴근"},
    {"부모님♥", "순간순간을 사랑하며 살자~"},
}};

// The contact order: digit i is character i's row + 1, "0" while he or she has never reached 100.
inline constexpr std::string_view kNoContactOrder = "000000";
// Six places, each 0 to 7: anything else is not an order the game wrote.
bool ValidContactOrder(std::string_view order);

// The fortune popup's sayings, one drawn at random each time it opens.
struct FortuneData {
  static const std::array<std::string_view, 20> fortuneMessage;
  static std::string_view GetFortuneMessage(Random& random);
};

// The weather picture index (0 to 3) and the temperature of the week after `weekNum` finished
// weeks. Picture 3 (snow) comes only in winter; the temperature bands follow the week number.
struct WeatherData {
  static constexpr int kPictureCount = 4;
  static int GetWeatherData(int weekNum, Random& random);
  static int GetTemperaturaData(int weekNum, Random& random);
};

// The incoming call that affection `a` rings: one band of 62 points from 80 up to 699 (calls 0 to
// 9); none below 80 or above 699.
std::optional<int> CallReceiveBand(int a);
inline constexpr int kReceiveBands = 10;

}  // namespace phone
