// The slot and activity-code tables: indexes, prefixes, labels, backgrounds and slot sprites.
#include <gtest/gtest.h>

#include "schedule/activity_codes.h"
#include "schedule/schedule_data_controller.h"

namespace {

TEST(ActivityCodes, EveryCodeMapsToItsRowAndAnythingElseToTheFirstShop) {
  for (int i = 0; i < schedule::kActivityCount; ++i) {
    EXPECT_EQ(schedule::ActivityIndex(schedule::ActivityCode(i)), i) << i;
  }
  const struct {
    const char* code;
    int index;
  } kCases[] = {{"edu1_spe", 4}, {"1edu1_spe", 0}, {"dat3_doy", 0},  {"edu7_non", 0},
                {"", 0},         {"tor1_tor", 23}, {"sic1_hos", 22}, {"fre6_cafe", 21}};
  for (const auto& c : kCases) EXPECT_EQ(schedule::ActivityIndex(c.code), c.index) << c.code;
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
  EXPECT_EQ(schedule::WithOutcome(schedule::Outcome::kBigSuccess, "1ptj2_mov"), "2ptj2_mov");
}

TEST(ActivityCodes, DateCodesNameTheirCharacterAndNothingElseDoes) {
  for (int c = 0; c < schedule::kCharacterCount; ++c) {
    EXPECT_EQ(schedule::DateCharacter(schedule::kDateSlots[static_cast<size_t>(c)].code), c);
  }
  for (const char* bad : {"dat0_x", "dat7_x", "datX_x", "dat", "edu1_spe", ""}) {
    EXPECT_EQ(schedule::DateCharacter(bad), -1) << bad;
    EXPECT_FALSE(schedule::IsPlayableCode(bad) && schedule::Family(bad) == "dat") << bad;
  }
  EXPECT_STREQ(schedule::kDateSlots[4].label, "진원");
  EXPECT_STREQ(schedule::kDateSlots[4].code, "dat5_min");
}

TEST(ActivityCodes, TimeLabelsOfAllSlots) {
  const char* kDays[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};
  for (int slot = 0; slot < schedule::kSlotCount; ++slot) {
    EXPECT_EQ(schedule::DayAndTime(slot),
              std::string(kDays[slot / 2]) + (slot % 2 == 0 ? " am" : " pm"));
  }
}

TEST(ActivityCodes, SlotSpritesAndBackgrounds) {
  const struct {
    const char* code;
    int entry;
  } kSprites[] = {{"sto1_flo", 0},  {"sto3_flo", 2}, {"sto4_flo", 3}, {"edu2_flo", 4},
                  {"ptj6_date", 5}, {"fre1_hom", 6}, {"sic1_hos", 7}, {"dat2_sed", 8},
                  {"dat5_min", 10}, {"", 10},        {"to", 10}};
  for (const auto& c : kSprites) EXPECT_EQ(schedule::SlotSpriteEntry(c.code), c.entry) << c.code;
  EXPECT_EQ(schedule::BackgroundEntry("bgi_ballet"), 0);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_hospital"), 20);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_myRoom"), schedule::kRoomBackground);
  EXPECT_EQ(schedule::BackgroundEntry("bgi_moon"), 17);
}

TEST(ActivityCodes, TheDialogueTableHasEveryLineAuthored) {
  for (const auto& row : ScheduleDataController::menuData) {
    for (const std::string* line :
         {&row.speaker, &row.startDialouge, &row.midFailureDialouge, &row.endFailureDialouge,
          &row.midSuccessDialouge, &row.endSuccessDialouge, &row.midBigSuccessDialouge,
          &row.endBigSuccessDialouge}) {
      EXPECT_FALSE(line->empty()) << row.name;
    }
  }
  EXPECT_EQ(ScheduleDataController::menuData[15].startDialouge,
            "이쪽 일이라는 게 말이야,\n생각보다 꼼꼼함을 요구한다구.\n잘해줘야해.");
}

}  // namespace
