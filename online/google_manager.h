// GoogleManager: the achievement reporter. One report method per achievement, the achievement
// board and the state dump; reports are fire and forget.
#pragma once

#include "platform/object.h"

class GamesService;

class GoogleManager : public Component {
 public:
  // Link, set in the scene.
  GamesService* games = nullptr;
  void DeclareLinks(LinkList& links) const override;

  // The new-game achievement: its result is logged, then every state is dumped.
  void UnlockAchievement();
  void UnlockAchievement_1();
  void UnlockAchievement_2();
  void UnlockAchievement_3();
  void UnlockAchievement_4();
  void UnlockAchievement_5();
  // Step achievements: one step each.
  void UnlockAchievement_6();
  void UnlockAchievement_7();
  void UnlockAchievement_8();
  void UnlockAchievement_9();
  void UnlockAchievement_10();
  void UnlockAchievement_11();
  void UnlockAchievement_12();
  void UnlockAchievement_13();
  void UnlockAchievement_14();
  void UnlockAchievement_15();
  void UnlockAchievement_16();
  void UnlockAchievement_17();
  void UnlockAchievement_18();
  void UnlockAchievement_19();
  void UnlockAchievement_20();
  void UnlockAchievement_21();
  void UnlockAchievement_22();
  void UnlockAchievement_23();
  void UnlockAchievement_24();
  void UnlockAchievement_25();
  void UnlockAchievement_26();
  void UnlockAchievement_27();
  void UnlockAchievement_28();
  void UnlockAchievement_29();
  void UnlockAchievement_30();
  void UnlockAchievement_31();
  void UnlockAchievement_32();
  void UnlockAchievement_33();
  void UnlockAchievement_34();
  void UnlockAchievement_35();
  void UnlockAchievement_36();
  void UnlockAchievement_37();
  void UnlockAchievement_38();
  // 39 and 40 report the same achievement.
  void UnlockAchievement_39();
  void UnlockAchievement_40();
  // A step: once per time-leap item used.
  void UnlockAchievement_41();
  void UnlockAchievement_42();
  void UnlockAchievement_43();
  void UnlockAchievement_44();
  void UnlockAchievement_45();
  void UnlockAchievement_46();
  void UnlockAchievement_47();
  void UnlockAchievement_48();
  void UnlockAchievement_49();
  void UnlockAchievement_50();
  void UnlockAchievement_51();
  void UnlockAchievement_52();
  void UnlockAchievement_53();
  void UnlockAchievement_54();
  void UnlockAchievement_55();
  void UnlockAchievement_56();
  void UnlockAchievement_57();
  void UnlockAchievement_58();
  void UnlockAchievement_59();
  void UnlockAchievement_60();
  void UnlockAchievement_61();
  void UnlockAchievement_62();

  // Shows the achievement board over the game.
  void OpenAchievementBoard();
  // Loads every achievement's state and writes them to the debug log.
  void RoadAchievementsState();

  // What UnlockAchievement_<number> does (0: UnlockAchievement), for callers that pick the
  // achievement by number.
  void Report(int number);
};
