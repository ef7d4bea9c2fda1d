// The weekly snapshots of the heroine's numbers, one round per run, in "PlayerStatuseData.xml".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/rounds_file.h"

// One weekly snapshot. Cash is kept for the file's layout; the game always stores 0 there.
struct PlayerStatuseData {
  int Str = 0, Men = 0, Dex = 0, Spe = 0, Cha = 0, Sen = 0, Pop = 0, Sic = 0;
  int Money = 0, Cash = 0, Income = 0, Expenses = 0;
  int SickCount = 0, LossCount = 0;
  std::array<int, 4> Store{};
  std::array<int, 6> Event{};
  std::array<int, 6> GoodFeeling{};

  bool operator==(const PlayerStatuseData&) const = default;
};

// Calls visit(attributeName, field) for the 30 fields in the file's attribute order.
template <class Record, class Visit>
void ForEachStatusField(Record& r, Visit&& visit) {
  static constexpr const char* kStore[] = {"STORE01", "STORE02", "STORE03", "STORE04"};
  static constexpr const char* kEvent[] = {"EVENT01", "EVENT02", "EVENT03",
                                           "EVENT04", "EVENT05", "EVENT06"};
  static constexpr const char* kFeeling[] = {"GOODFEELING01", "GOODFEELING02", "GOODFEELING03",
                                             "GOODFEELING04", "GOODFEELING05", "GOODFEELING06"};
  visit("STR", r.Str);
  visit("MEN", r.Men);
  visit("DEX", r.Dex);
  visit("SPE", r.Spe);
  visit("CHA", r.Cha);
  visit("SEN", r.Sen);
  visit("POP", r.Pop);
  visit("SIC", r.Sic);
  visit("MONEY", r.Money);
  visit("CASH", r.Cash);
  visit("INCOME", r.Income);
  visit("EXPENSES", r.Expenses);
  visit("SICKCOUNT", r.SickCount);
  visit("LOSSCOUNT", r.LossCount);
  for (size_t i = 0; i < r.Store.size(); ++i) visit(kStore[i], r.Store[i]);
  for (size_t i = 0; i < r.Event.size(); ++i) visit(kEvent[i], r.Event[i]);
  for (size_t i = 0; i < r.GoodFeeling.size(); ++i) visit(kFeeling[i], r.GoodFeeling[i]);
}

// A snapshot as attributes of one element: read (every attribute required) and write. Values
// beyond what a run can reach are logged and kept within it.
std::expected<PlayerStatuseData, Error> ReadStatusFields(pugi::xml_node node);
void WriteStatusFields(pugi::xml_node node, const PlayerStatuseData& record);
// The same 30 fields as one text of decimal numbers separated by commas, in the same order: the
// commit record's compact form, written at every step.
std::string StatusFieldsText(const PlayerStatuseData& record);
std::expected<PlayerStatuseData, Error> ParseStatusFieldsText(std::string_view text);

struct PlayerStatusLayout {
  static inline const SaveFile kSaveFile{"PlayerStatuseData.xml", "playerStatusData",
                                         "PLAYERSTATUS"};
  // The first save (the first new game) creates the file.
  static constexpr bool kWritesSeedOut = false;
  static std::expected<PlayerStatuseData, Error> Read(pugi::xml_node item) {
    return ReadStatusFields(item);
  }
  static void Write(pugi::xml_node item, const PlayerStatuseData& record) {
    WriteStatusFields(item, record);
  }
};

using PlayerStatusList = std::vector<PlayerStatuseData>;

class XmlPlayerStatusData : public RoundsFile<PlayerStatuseData, PlayerStatusLayout> {
 public:
  // After an ending: a new empty round, which the next new game replaces with its own list.
  void SetNextRountPlayerStatusData() { AppendRound(); }
};
