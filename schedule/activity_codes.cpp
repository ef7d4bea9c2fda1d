// The slot and activity-code tables of the week.
#include "schedule/activity_codes.h"

#include <algorithm>

namespace schedule {

// Holds the fixed tables of the weekly plan and the helpers that take activity codes apart. A code
// is a three-letter family, a digit and a suffix, as in "edu3_bal", and may carry an outcome digit
// in front. Family and NumberDigit read fixed positions, so a prefixed code has to pass through
// StripOutcomePrefix first. Table positions serve as indexes, so moving an entry changes what
// existing numbers mean.
const std::array<const char*, kSlotCount> kPlanKeys{
    "MondayAm",   "MondayPm", "TuesdayAm", "TuesdayPm",  "WednesdayAm", "WednesdayPm", "ThursdayAm",
    "ThursdayPm", "FridayAm", "FridayPm",  "SaturdayAm", "SaturdayPm",  "SundayAm",    "SundayPm"};

namespace {

// Row i of the activity menu and of the dialogue table holds the activity of index i.
constexpr std::array<std::string_view, kActivityCount> kActivityCodes{
    "sto1_flo", "sto2_flo", "sto3_flo",  "sto4_flo",  "edu1_spe", "edu2_flo",
    "edu3_bal", "edu4_hea", "edu5_mus",  "edu6_tea",  "ptj1_hom", "ptj2_mov",
    "ptj3_sca", "ptj4_clo", "ptj5_cafe", "ptj6_date", "fre1_hom", "fre2_sho",
    "fre3_par", "fre4_hea", "fre5_mov",  "fre6_cafe", "sic1_hos", "tor1_tor"};

constexpr std::array<const char*, 7> kDayWords{"월요일", "화요일", "수요일", "목요일",
                                               "금요일", "토요일", "일요일"};

constexpr std::string_view kRoomBackgroundName = "bgi_myRoom";
// Position of "bgi_street_d" in kBackgroundNames, used for unknown names; it has to follow if that
// table is reordered.
constexpr int kDefaultBackground = 17;

}  // namespace

// Entry i must hold the code with digit i + 1, because DateCharacter derives the index from the
// digit alone.
const std::array<DateSlot, kCharacterCount> kDateSlots{{{"dat1_jae", "재현"},
                                                        {"dat2_sed", "서준"},
                                                        {"dat3_doy", "도윤"},
                                                        {"dat4_ham", "하민"},
                                                        {"dat5_min", "진원"},
                                                        {"dat6_gae", "가은"}}};

const std::array<const char*, 21> kBackgroundNames{
    "bgi_ballet",  "bgi_bar1",       "bgi_bar2",        "bgi_bistro",   "bgi_cafe",
    "bgi_cinema",  "bgi_departin",   "bgi_departout_d", "bgi_edu",      "bgi_flow",
    "bgi_park_d",  "bgi_restaurant", "bgi_store1",      "bgi_store2",   "bgi_store3",
    "bgi_store4",  "bgi_store4_1",   "bgi_street_d",    "bgi_street_n", "bgi_ballet2",
    "bgi_hospital"};

// An unknown code, date codes included, gives 0, the same as "sto1_flo"; IsPlayableCode can tell
// them apart.
int ActivityIndex(std::string_view code) {
  auto it = std::find(kActivityCodes.begin(), kActivityCodes.end(), code);
  return it == kActivityCodes.end() ? 0 : static_cast<int>(it - kActivityCodes.begin());
}

std::string_view ActivityCode(int index) {
  if (index < 0 || index >= kActivityCount) return {};
  return kActivityCodes[static_cast<size_t>(index)];
}

// Unambiguous because every family in the tables starts with a letter.
bool HasOutcomePrefix(std::string_view code) {
  return !code.empty() && code.front() >= '0' && code.front() <= '2';
}

std::string_view StripOutcomePrefix(std::string_view code) {
  return HasOutcomePrefix(code) ? code.substr(1) : code;
}

// Replaces an earlier outcome instead of stacking a second: value 2 on "1edu3_bal" gives
// "2edu3_bal".
std::string WithOutcome(Outcome outcome, std::string_view code) {
  std::string prefixed(1, static_cast<char>('0' + static_cast<int>(outcome)));
  prefixed += StripOutcomePrefix(code);
  return prefixed;
}

std::string_view Family(std::string_view code) { return code.substr(0, 3); }

// A code too short to have a digit gives '\0', which matches no digit test.
char NumberDigit(std::string_view code) { return code.size() > 3 ? code[3] : '\0'; }

// "dat3_doy" gives 2. The suffix is not checked, and -1 means the code is no date.
int DateCharacter(std::string_view code) {
  if (Family(code) != "dat") return -1;
  const char digit = NumberDigit(code);
  if (digit < '1' || digit > '0' + kCharacterCount) return -1;
  return digit - '1';
}

// The match is exact for all but dates, so a code with its outcome prefix is not playable.
bool IsPlayableCode(std::string_view code) {
  if (DateCharacter(code) >= 0) return true;
  return std::find(kActivityCodes.begin(), kActivityCodes.end(), code) != kActivityCodes.end();
}

// Slots 0 to 11 name their own day; every other slot is a Sunday.
std::string DayAndTime(int slot) {
  constexpr int kSunday = 6;
  // Slot 5 is day 2 in the afternoon. The sign test matters because -1 / 2 rounds to 0 and would
  // name Monday.
  const int day = slot >= 0 && slot / 2 < kSunday ? slot / 2 : kSunday;
  return std::string(kDayWords[static_cast<size_t>(day)]) + (slot % 2 == 0 ? " am" : " pm");
}

// The room is answered first, since its name is not in the table and would otherwise get the
// default.
int BackgroundEntry(std::string_view bgi) {
  if (bgi == kRoomBackgroundName) return kRoomBackground;
  auto it = std::find(kBackgroundNames.begin(), kBackgroundNames.end(), bgi);
  return it == kBackgroundNames.end() ? kDefaultBackground
                                      : static_cast<int>(it - kBackgroundNames.begin());
}

int SlotSpriteEntry(std::string_view code) {
  const std::string_view family = Family(code);
  if (family == "edu") return 4;
  if (family == "ptj") return 5;
  if (family == "fre") return 6;
  // "sto" uses entries 0 to 3 and the remaining families share 7 to 10, picked by digit:
  // "sto2_flo" gives 1 and "dat3_doy" gives 9. Digits from 4 up, or none, share the last entry, so
  // "dat6_gae" gives 10.
  const int base = family == "sto" ? 0 : 7;
  switch (NumberDigit(code)) {
    case '1':
      return base;
    case '2':
      return base + 1;
    case '3':
      return base + 2;
    default:
      return base + 3;
  }
}

}  // namespace schedule
