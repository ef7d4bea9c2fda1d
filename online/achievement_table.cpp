// The achievement settings: ids as registered with the games service, step totals and names.
#include "online/achievement_table.h"

#include <array>

namespace {

// Holds the achievements as a compile-time table and hands it out as a read-only view. Each row's
// first number equals its position, so a method number can index the table directly. Rows 6 to 29
// and row 41 count steps; the others unlock at once and carry a step total of 0.
constexpr AchievementKind U = AchievementKind::Unlock;
constexpr AchievementKind S = AchievementKind::Step;
// A lesson or job played this often completes its first and its second achievement.
constexpr int kFirstSteps = 10;
// From row 6 to row 29 the even row takes kFirstSteps and the odd row after it takes this total:
// row 6 completes at 10 steps and row 7 at 50.
constexpr int kSecondSteps = 50;
// Used by row 41 alone. It equals kFirstSteps but is separate, so changing the lesson and job
// totals leaves that row as it is.
constexpr int kLeapSteps = 10;

// Rows 39 and 40 share one id, so from row 41 on the id's number is one lower than the method's:
// method 62 reports petal_ach_61. Keep the rows in method order. An extra row does not compile
// until kAchievementMethodCount is raised, but a missing row does compile and leaves a zeroed
// entry with an empty id at the end.
constexpr std::array<AchievementEntry, kAchievementMethodCount> kTable{{
    {0, "petal_ach_00", U, 0, "꽃집의 새 식구"},
    {1, "petal_ach_01", U, 0, "한 계절을 보내며"},
    {2, "petal_ach_02", U, 0, "반년의 기록"},
    {3, "petal_ach_03", U, 0, "세 번째 계절"},
    {4, "petal_ach_04", U, 0, "일 년의 끝자락"},
    {5, "petal_ach_05", U, 0, "아픈 만큼 자라는 마음"},
    {6, "petal_ach_06", S, kFirstSteps, "화술 입문"},
    {7, "petal_ach_07", S, kSecondSteps, "화술의 달인"},
    {8, "petal_ach_08", S, kFirstSteps, "꽃꽂이 입문"},
    {9, "petal_ach_09", S, kSecondSteps, "꽃꽂이의 달인"},
    {10, "petal_ach_10", S, kFirstSteps, "발레 입문"},
    {11, "petal_ach_11", S, kSecondSteps, "발레의 달인"},
    {12, "petal_ach_12", S, kFirstSteps, "체육관 입문"},
    {13, "petal_ach_13", S, kSecondSteps, "체육관의 달인"},
    {14, "petal_ach_14", S, kFirstSteps, "피아노 입문"},
    {15, "petal_ach_15", S, kSecondSteps, "피아노의 달인"},
    {16, "petal_ach_16", S, kFirstSteps, "다도 입문"},
    {17, "petal_ach_17", S, kSecondSteps, "다도의 달인"},
    {18, "petal_ach_18", S, kFirstSteps, "집안일 초보"},
    {19, "petal_ach_19", S, kSecondSteps, "집안일의 달인"},
    {20, "petal_ach_20", S, kFirstSteps, "영화관 아르바이트"},
    {21, "petal_ach_21", S, kSecondSteps, "영화관의 터줏대감"},
    {22, "petal_ach_22", S, kFirstSteps, "거리청소 아르바이트"},
    {23, "petal_ach_23", S, kSecondSteps, "거리의 수호자"},
    {24, "petal_ach_24", S, kFirstSteps, "의류점 아르바이트"},
    {25, "petal_ach_25", S, kSecondSteps, "의류점의 얼굴"},
    {26, "petal_ach_26", S, kFirstSteps, "카페 아르바이트"},
    {27, "petal_ach_27", S, kSecondSteps, "카페의 바리스타"},
    {28, "petal_ach_28", S, kFirstSteps, "회계 아르바이트"},
    {29, "petal_ach_29", S, kSecondSteps, "회계의 귀재"},
    {30, "petal_ach_30", U, 0, "꽃집의 단골손님"},
    {31, "petal_ach_31", U, 0, "꽃말 수집가"},
    {32, "petal_ach_32", U, 0, "플로르 부자"},
    {33, "petal_ach_33", U, 0, "만능 엔딩"},
    {34, "petal_ach_34", U, 0, "부자 엔딩"},
    {35, "petal_ach_35", U, 0, "사장 엔딩"},
    {36, "petal_ach_36", U, 0, "허약 엔딩"},
    {37, "petal_ach_37", U, 0, "적자 엔딩"},
    {38, "petal_ach_38", U, 0, "노말 엔딩"},
    {39, "petal_ach_39", U, 0, "시간을 되돌리다"},
    {40, "petal_ach_39", U, 0, "시간을 되돌리다"},
    {41, "petal_ach_40", S, kLeapSteps, "시간 여행자"},
    {42, "petal_ach_41", U, 0, "작은 도움"},
    {43, "petal_ach_42", U, 0, "마음을 담은 선물"},
    {44, "petal_ach_43", U, 0, "쇼핑의 즐거움"},
    {45, "petal_ach_44", U, 0, "방 꾸미기"},
    {46, "petal_ach_45", U, 0, "넓어진 나의 방"},
    {47, "petal_ach_46", U, 0, "첫 데이트"},
    {48, "petal_ach_47", U, 0, "두근거리는 전화"},
    {49, "petal_ach_48", U, 0, "인기 게시물"},
    {50, "petal_ach_49", U, 0, "추억의 앨범"},
    {51, "petal_ach_50", U, 0, "앨범 수집가"},
    {52, "petal_ach_51", U, 0, "완벽한 한 주"},
    {53, "petal_ach_52", U, 0, "대성공의 기쁨"},
    {54, "petal_ach_53", U, 0, "실패는 성공의 어머니"},
    {55, "petal_ach_54", U, 0, "튼튼한 몸"},
    {56, "petal_ach_55", U, 0, "단단한 마음"},
    {57, "petal_ach_56", U, 0, "섬세한 손길"},
    {58, "petal_ach_57", U, 0, "빛나는 말솜씨"},
    {59, "petal_ach_58", U, 0, "눈부신 매력"},
    {60, "petal_ach_59", U, 0, "풍부한 감수성"},
    {61, "petal_ach_60", U, 0, "모두의 인기인"},
    {62, "petal_ach_61", U, 0, "꽃처럼 피어난 날들"},
}};

}  // namespace

// The span points at static constant data, so callers may keep it for the whole run without
// copying.
std::span<const AchievementEntry> AchievementTable() { return kTable; }
