// GoogleManager: each report method hands its achievement to the games service and returns;
// only the new-game report looks at its result.
#include "online/google_manager.h"

#include <string>

#include <fmt/format.h>

#include "online/achievement_table.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/services/games_service.h"

namespace {
// Turns a number into an achievement and passes it to the games service. The numbered methods all
// go through Report, which takes the entry at that index of the achievement table and either
// completes it or adds one step, depending on its kind. Only number 0 gets a result callback,
// which logs the outcome and then has the states loaded and dumped to the log. With no games
// service linked, reporting, the board and the dump do nothing.
constexpr double kUnlockedPercent = 100.0;
constexpr int kOneStep = 1;
}  // namespace

// The number is an unchecked index into the table, so callers must pass 0 up to the table's size
// less one; the cast would turn a negative number into a huge index. Without a service the method
// returns before it touches the table.
void GoogleManager::Report(int number) {
  if (games == nullptr) return;
  const AchievementEntry& entry = AchievementTable()[static_cast<size_t>(number)];
  // Stays empty for every number but 0, so the service must test the callback before calling it:
  // calling an empty std::function throws.
  std::function<void(bool)> onResult;
  if (number == 0) {
    // Captures this, so the manager must still exist when the result comes. The states are loaded
    // after a failure as well as after a success.
    onResult = [this, name = entry.name](bool success) {
      Log::Infof("새 게임 업적 \"{}\" 보고 {}", name, success ? "성공" : "실패");
      RoadAchievementsState();
    };
  }
  // An Unlock entry is reported at 100 percent in one call; any other kind moves one step per
  // call, so three calls ask for three steps.
  if (entry.kind == AchievementKind::Unlock) {
    games->ReportProgress(entry.id, kUnlockedPercent, std::move(onResult));
  } else {
    games->IncrementAchievement(entry.id, kOneStep, std::move(onResult));
  }
}

void GoogleManager::OpenAchievementBoard() {
  if (games != nullptr) games->ShowAchievementsUI();
}

// The states are handled in a callback that captures nothing, so it does not depend on the manager
// still being alive when they arrive.
void GoogleManager::RoadAchievementsState() {
  if (games == nullptr) return;
  games->LoadAchievements([](const std::vector<AchievementState>& states) {
    if (states.empty()) {
      Log::Info("No achievements returned");
      return;
    }
    Log::Infof("Got {} achievement instances", states.size());
    // The dump is gathered in one string and logged once: two states give a single log entry with
    // the heading and two tabbed lines.
    std::string dump = "My achievements:\n";
    for (const AchievementState& s : states) {
      dump += fmt::format("\t{} {} {} {}\n", s.id, s.percentCompleted,
                          s.completed ? "True" : "False", s.lastReportedDate);
    }
    Log::Debug(dump);
  });
}

// The suffix is the table index, and the method without one is index 0, so reordering the table
// changes which achievement these methods report.
void GoogleManager::UnlockAchievement() { Report(0); }
void GoogleManager::UnlockAchievement_1() { Report(1); }
void GoogleManager::UnlockAchievement_2() { Report(2); }
void GoogleManager::UnlockAchievement_3() { Report(3); }
void GoogleManager::UnlockAchievement_4() { Report(4); }
void GoogleManager::UnlockAchievement_5() { Report(5); }
void GoogleManager::UnlockAchievement_6() { Report(6); }
void GoogleManager::UnlockAchievement_7() { Report(7); }
void GoogleManager::UnlockAchievement_8() { Report(8); }
void GoogleManager::UnlockAchievement_9() { Report(9); }
void GoogleManager::UnlockAchievement_10() { Report(10); }
void GoogleManager::UnlockAchievement_11() { Report(11); }
void GoogleManager::UnlockAchievement_12() { Report(12); }
void GoogleManager::UnlockAchievement_13() { Report(13); }
void GoogleManager::UnlockAchievement_14() { Report(14); }
void GoogleManager::UnlockAchievement_15() { Report(15); }
void GoogleManager::UnlockAchievement_16() { Report(16); }
void GoogleManager::UnlockAchievement_17() { Report(17); }
void GoogleManager::UnlockAchievement_18() { Report(18); }
void GoogleManager::UnlockAchievement_19() { Report(19); }
void GoogleManager::UnlockAchievement_20() { Report(20); }
void GoogleManager::UnlockAchievement_21() { Report(21); }
void GoogleManager::UnlockAchievement_22() { Report(22); }
void GoogleManager::UnlockAchievement_23() { Report(23); }
void GoogleManager::UnlockAchievement_24() { Report(24); }
void GoogleManager::UnlockAchievement_25() { Report(25); }
void GoogleManager::UnlockAchievement_26() { Report(26); }
void GoogleManager::UnlockAchievement_27() { Report(27); }
void GoogleManager::UnlockAchievement_28() { Report(28); }
void GoogleManager::UnlockAchievement_29() { Report(29); }
void GoogleManager::UnlockAchievement_30() { Report(30); }
void GoogleManager::UnlockAchievement_31() { Report(31); }
void GoogleManager::UnlockAchievement_32() { Report(32); }
void GoogleManager::UnlockAchievement_33() { Report(33); }
void GoogleManager::UnlockAchievement_34() { Report(34); }
void GoogleManager::UnlockAchievement_35() { Report(35); }
void GoogleManager::UnlockAchievement_36() { Report(36); }
void GoogleManager::UnlockAchievement_37() { Report(37); }
void GoogleManager::UnlockAchievement_38() { Report(38); }
void GoogleManager::UnlockAchievement_39() { Report(39); }
void GoogleManager::UnlockAchievement_40() { Report(40); }
void GoogleManager::UnlockAchievement_41() { Report(41); }
void GoogleManager::UnlockAchievement_42() { Report(42); }
void GoogleManager::UnlockAchievement_43() { Report(43); }
void GoogleManager::UnlockAchievement_44() { Report(44); }
void GoogleManager::UnlockAchievement_45() { Report(45); }
void GoogleManager::UnlockAchievement_46() { Report(46); }
void GoogleManager::UnlockAchievement_47() { Report(47); }
void GoogleManager::UnlockAchievement_48() { Report(48); }
void GoogleManager::UnlockAchievement_49() { Report(49); }
void GoogleManager::UnlockAchievement_50() { Report(50); }
void GoogleManager::UnlockAchievement_51() { Report(51); }
void GoogleManager::UnlockAchievement_52() { Report(52); }
void GoogleManager::UnlockAchievement_53() { Report(53); }
void GoogleManager::UnlockAchievement_54() { Report(54); }
void GoogleManager::UnlockAchievement_55() { Report(55); }
void GoogleManager::UnlockAchievement_56() { Report(56); }
void GoogleManager::UnlockAchievement_57() { Report(57); }
void GoogleManager::UnlockAchievement_58() { Report(58); }
void GoogleManager::UnlockAchievement_59() { Report(59); }
void GoogleManager::UnlockAchievement_60() { Report(60); }
void GoogleManager::UnlockAchievement_61() { Report(61); }
void GoogleManager::UnlockAchievement_62() { Report(62); }

// The link is declared as required, although each method that uses it also returns quietly on
// null.
void GoogleManager::DeclareLinks(LinkList& links) const { links.Required({{"games", games}}); }
