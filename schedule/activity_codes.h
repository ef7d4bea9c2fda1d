// The week's half-day slots and the activity codes: slot keys and labels, activity indexes,
// outcome prefixes, families, backgrounds and slot sprites. Plain functions of their inputs.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace schedule {

constexpr int kSlotCount = 14;
constexpr int kWeekdaySlots = 10;  // slots 0-9; the weekend part is slots 10-13
constexpr int kWeekendFirst = 10;
constexpr int kDateSlot = 13;
constexpr int kActivityCount = 24;  // rows of the activity menu
constexpr int kDialogueRows = 23;   // rows of the dialogue table (no row for "tor1_tor")
constexpr int kHomeRestIndex = 16;  // "fre1_hom": what an unaffordable lesson or outing becomes
constexpr int kCharacterCount = 6;

// The stored plan key of each slot, Monday morning first.
extern const std::array<const char*, kSlotCount> kPlanKeys;

// The activity index 0-23 of a plain code; any other text (prefixed, date, placeholder) is 0.
int ActivityIndex(std::string_view code);
// The code of activity index i (0-23), empty outside the range.
std::string_view ActivityCode(int index);

// A played slot carries one outcome digit in front of its code.
enum class Outcome { kFailure = 0, kSuccess = 1, kBigSuccess = 2 };
bool HasOutcomePrefix(std::string_view code);
std::string_view StripOutcomePrefix(std::string_view code);
std::string WithOutcome(Outcome outcome, std::string_view code);

// The three-letter family ("edu", "ptj", ...); a code shorter than four characters is its own.
std::string_view Family(std::string_view code);
// The fourth character (the first digit of the activity number), '\0' when there is none.
char NumberDigit(std::string_view code);

// The date code and slot label of character c (0-5); the digit of a date code is c + 1.
struct DateSlot {
  const char* code;
  const char* label;
};
extern const std::array<DateSlot, kCharacterCount> kDateSlots;
// The character of a date code "datN_...", N from 1 to 6; -1 for anything else.
int DateCharacter(std::string_view code);

// Whether a plain code may stand in a plan: an activity of the index table or a date code.
bool IsPlayableCode(std::string_view code);

// "월요일 am" ... "일요일 pm": the day word of the slot and " am" or " pm".
std::string DayAndTime(int slot);

// The entry of the play-out's background list for a menu row's `Bgi`: -1 for the heroine's
// room ("bgi_myRoom"), 17 (the street by day) for any unknown name.
constexpr int kRoomBackground = -1;
int BackgroundEntry(std::string_view bgi);
extern const std::array<const char*, 21> kBackgroundNames;

// The slot sprite entry (0-10) of a code: shops 0-3 by number, lesson 4, job 5, free time 6,
// anything else 7-10 by its first digit.
int SlotSpriteEntry(std::string_view code);

}  // namespace schedule
