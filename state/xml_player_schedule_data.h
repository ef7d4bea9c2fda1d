// The week plans as played, one round per run, in "PlayerScheduleData.xml".
#pragma once

#include <array>
#include <string>

#include "state/rounds_file.h"

// One week's plan: the activity codes of the 14 half-day slots, Monday morning first.
struct PlayerScheduleData {
  std::array<std::string, 14> weekData;

  bool operator==(const PlayerScheduleData&) const = default;
};

struct PlayerScheduleLayout {
  static inline const SaveFile kSaveFile{"PlayerScheduleData.xml", "PlayerScheduleData",
                                         "PLAYERSCHEDULE"};
  static constexpr bool kWritesSeedOut = true;
  static constexpr const char* kSlots[14] = {"MONAM", "MONPM", "TUEAM", "TUEPM", "WEDAM",
                                             "WEDPM", "THUAM", "THUPM", "FRIAM", "FRIPM",
                                             "SATAM", "SATPM", "SUNAM", "SUNPM"};

  static std::expected<PlayerScheduleData, Error> Read(pugi::xml_node item) {
    PlayerScheduleData record;
    for (size_t i = 0; i < record.weekData.size(); ++i) {
      record.weekData[i] = XmlFields::Text(item, kSlots[i]);
    }
    return record;
  }
  static void Write(pugi::xml_node item, const PlayerScheduleData& record) {
    for (size_t i = 0; i < record.weekData.size(); ++i) {
      XmlFields::AddText(item, kSlots[i], record.weekData[i]);
    }
  }
};

using PlayerScheduleList = std::vector<PlayerScheduleData>;

class XmlPlayerScheduleData : public RoundsFile<PlayerScheduleData, PlayerScheduleLayout> {
 public:
  // After an ending: a new empty round, which the next new game replaces with its own list.
  void SetNextRoundPlayerScheduleData() { AppendRound(); }
};
