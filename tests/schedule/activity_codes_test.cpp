// The slot and activity-code tables: indexes, prefixes, labels, backgrounds and slot sprites.
#include <gtest/gtest.h>

#include "schedule/activity_codes.h"
#include "schedule/schedule_data_controller.h"

namespace {

// Checks the lookups between activity codes and their rows, labels, sprites and backgrounds, by
// calling them directly with no scene or running game. Each lookup has its own answer for a code
// it does not know: row 0 for ActivityIndex, -1 for DateCharacter, entry 10 for SlotSpriteEntry. A
// caller therefore cannot tell a bad code from the first shop by its index alone.
TEST(ActivityCodes, EveryCodeMapsToItsRowAndAnythingElseToTheFirstShop) {
  const struct {
    const char* code;
    int index;
  } kCases[] = {
      {"sto1_flo", 0},   {"sto2_flo", 1},   {"sto3_flo", 2},  {"sto4_flo", 3},  {"edu1_spe", 4},
      {"edu2_flo", 5},   {"edu3_bal", 6},   {"edu4_hea", 7},  {"edu5_mus", 8},  {"edu6_tea", 9},
      {"ptj1_hom", 10},  {"ptj2_mov", 11},  {"ptj3_sca", 12}, {"ptj4_clo", 13}, {"ptj5_cafe", 14},
      {"ptj6_date", 15}, {"fre1_hom", 16},  {"fre2_sho", 17}, {"fre3_par", 18}, {"fre4_hea", 19},
      {"fre5_mov", 20},  {"fre6_cafe", 21}, {"sic1_hos", 22}, {"tor1_tor", 23}, {"1edu1_spe", 0},
      {"dat3_doy", 0},   {"edu7_non", 0},   {"", 0},          {"edu1_spe ", 0}, {"EDU1_SPE", 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(schedule::ActivityIndex(c.code), c.index) << c.code;
    // Row 0 also answers for unknown codes, so the way back from index to code is checked here
    // only from 1 up.
    if (c.index > 0) {
      EXPECT_EQ(schedule::ActivityCode(c.index), c.code);
    }
  }
  EXPECT_EQ(schedule::ActivityCode(0), "sto1_flo");
  EXPECT_EQ(schedule::ActivityCode(24), "");
  EXPECT_EQ(schedule::ActivityCode(-1), "");
}

TEST(ActivityCodes, OnlyALeadingOutcomeDigitIsStripped) {
  const struct {
    const char* code;
    const char* plain;
  } kCases[] = {{"2edu1_spe", "edu1_spe"},
                {"0fre2_sho", "fre2_sho"},
                {"edu1_spe", "edu1_spe"},
                {"3edu1_spe", "3edu1_spe"},
                {"", ""},
                {"1", ""}};
  for (const auto& c : kCases) EXPECT_EQ(schedule::StripOutcomePrefix(c.code), c.plain) << c.code;
  // The old digit is replaced, not kept behind the new one: 1ptj2_mov becomes 2ptj2_mov, not
  // 21ptj2_mov.
  EXPECT_EQ(schedule::WithOutcome(schedule::Outcome::kBigSuccess, "1ptj2_mov"), "2ptj2_mov");
}

TEST(ActivityCodes, DateCodesNameTheirCharacterAndNothingElseDoes) {
  const struct {
    const char* code;
    const char* label;
  } kDates[] = {{"dat1_jae", "재현"}, {"dat2_sed", "서준"}, {"dat3_doy", "도윤"},
                {"dat4_ham", "하민"}, {"dat5_min", "진원"}, {"dat6_gae", "가은"}};
  for (int c = 0; c < schedule::kCharacterCount; ++c) {
    // The digit in the code counts from 1 and the character from 0, so dat1_jae is character 0.
    EXPECT_EQ(schedule::DateCharacter(kDates[c].code), c);
    // These are C strings; EXPECT_EQ would compare their addresses.
    EXPECT_STREQ(schedule::kDateSlots[static_cast<size_t>(c)].code, kDates[c].code);
    EXPECT_STREQ(schedule::kDateSlots[static_cast<size_t>(c)].label, kDates[c].label);
  }
  for (const char* bad : {"dat0_x", "dat7_x", "datX_x", "dat", "edu1_spe", ""}) {
    EXPECT_EQ(schedule::DateCharacter(bad), -1) << bad;
    // edu1_spe is playable but no date, so only the two conditions together must fail.
    EXPECT_FALSE(schedule::IsPlayableCode(bad) && schedule::Family(bad) == "dat") << bad;
  }
}

TEST(ActivityCodes, TimeLabelsOfAllSlots) {
  const char* kLabels[] = {"월요일 am", "월요일 pm", "화요일 am", "화요일 pm", "수요일 am",
                           "수요일 pm", "목요일 am", "목요일 pm", "금요일 am", "금요일 pm",
                           "토요일 am", "토요일 pm", "일요일 am", "일요일 pm"};
  for (int slot = 0; slot < schedule::kSlotCount; ++slot) {
    // Two slots make a day: slot 9 is day 9 / 2 = 4, Friday, and being odd it is pm.
    EXPECT_EQ(schedule::DayAndTime(slot), kLabels[slot]) << slot;
  }
  // Every other slot is a Sunday.
  EXPECT_EQ(schedule::DayAndTime(14), "일요일 am");
  EXPECT_EQ(schedule::DayAndTime(-1), "일요일 pm");
}

TEST(ActivityCodes, SlotSpritesAndBackgrounds) {
  const struct {
    const char* code;
    int entry;
  } kSprites[] = {{"sto1_flo", 0},  {"sto3_flo", 2}, {"sto4_flo", 3}, {"edu2_flo", 4},
                  {"ptj6_date", 5}, {"fre1_hom", 6}, {"sic1_hos", 7}, {"dat2_sed", 8},
                  {"dat5_min", 10}, {"", 10},        {"to", 10}};
  // Codes too short to name a family get entry 10, but so does dat5_min, so 10 does not by itself
  // mean a bad code.
  for (const auto& c : kSprites) EXPECT_EQ(schedule::SlotSpriteEntry(c.code), c.entry) << c.code;
  EXPECT_EQ(schedule::BackgroundEntry("bgi_ballet"), 0);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_hospital"), 20);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_myRoom"), schedule::kRoomBackground);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_moon"), 17);
}

TEST(ActivityCodes, TheDialogueTableHasEveryLineAuthored) {
  for (const auto& row : ScheduleDataController::menuData) {
    // The fields are listed by hand, so a line added to the row type is not checked until it is
    // added here.
    for (const std::string* line :
         {&row.speaker, &row.startDialouge, &row.midFailureDialouge, &row.endFailureDialouge,
          &row.midSuccessDialouge, &row.endSuccessDialouge, &row.midBigSuccessDialouge,
          &row.endBigSuccessDialouge}) {
      EXPECT_FALSE(line->empty()) << row.name;
    }
  }
  // Comparing one row in full, line breaks included, also pins its place: a row inserted before it
  // would fail here.
  EXPECT_EQ(ScheduleDataController::menuData[15].startDialouge,
            "이쪽 일이라는 게 말이야,\n생각보다 꼼꼼함을 요구한다구.\n잘해줘야해.");
}

}  // namespace
