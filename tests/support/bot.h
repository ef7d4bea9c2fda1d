// A bot that plays whole runs through the game driver the way a player does: the title, New game,
// the opening and a name, then every week planned with a simple policy and played out, through
// the end-of-week popups, to an ending and back to the title.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DataController;
class GameObject;
class EndingManager;
class EventManager;
class InventoryManager;
class ShopManager;
class FadeManager;
class ScheduleDataController;
class ScheduleDoingManager;
class ScheduleManager;
struct ScheduleMenuData;
class GameDriver;

namespace bot {

// What the bot reads to plan a slot: the heroine's numbers as the planner shows them.
struct Numbers {
  int strength = 0, mental = 0, dexterity = 0, speak = 0, charm = 0, sensitivity = 0, popular = 0;
  int fatigue = 0;
  int money = 0;
  std::array<int, 6> affection{};
  int week = 0;                                         // finished weeks
  const std::vector<ScheduleMenuData>* menu = nullptr;  // the activity menu
};

// A policy picks the activity code of the next empty slot.
struct Policy {
  std::string name;
  std::function<std::string(const Numbers&, int slot)> pick;
  // Whether she pays the dearest rent when money allows (it raises every value by 10).
  bool dearRent = true;
  // The flower shops (0 to 3) she works at from the first week, hired before its plan as a
  // granted job application hires (she sends no résumé: the application's 20-hour waits would
  // stop a run).
  std::vector<int> hires;
  // The character (0 to 5) she courts, -1 none: in his events she takes the choice a hint would
  // mark (in anyone else's another one), she buys his favourite and liked gifts when his date is
  // queued and gives them on the date.
  int court = -1;
};

// The built-in policies by name ("study", "work", "almighty", "rest", "unqualified", and
// "court:0" to "court:4", which work at the character's shop and court him); an unknown name
// gives none.
const Policy* FindPolicy(std::string_view name);
std::vector<std::string> PolicyNames();

// The state at the end of one week, taken when the week's records have just been written.
struct WeekCheck {
  int weeks = 0;          // week records
  int snapshots = 0;      // weekly snapshots
  int recordedMoney = 0;  // money of the last snapshot
  int money = 0;          // money held
  bool digitsOk = false;  // every slot of the last record carries its outcome digit
};

struct RunResult {
  uint64_t seed = 0;
  std::string policy;
  int weeks = 0;
  int ending = -1;  // ending number, -1 when none was reached
  std::string endingName;
  Numbers final;
  bool backAtTitle = false;
  // A character's ending scene played in the event window (its character and event number, 19
  // or 20; -1 none) and how often the album holds that scene as seen when the run ends.
  int sceneCharacter = -1;
  int sceneNum = -1;
  int sceneInAlbum = 0;
  std::vector<WeekCheck> weekChecks;
  // Number of player actions (taps and typing) the run took.
  int actions = 0;
};

class Bot {
 public:
  Bot(GameDriver& driver, const Policy& policy);

  // One player action (or one frame of waiting); false once the run is over (back at the title
  // after an ending) or the action budget is spent.
  bool Step();
  // Plays from wherever the game is until the run is over.
  RunResult Play(int maxActions = 200000);
  // A bot plays in the scene it was made in: after Restart or Kill, make a new one. Its next
  // New game/Continue choice is then Continue.
  void ContinueNext() { continueNext_ = true; }
  const RunResult& result() const { return result_; }

 private:
  bool Tap(std::string_view path);
  bool Active(std::string_view path) const;
  bool TitleStep();
  bool MainPopupsStep();
  bool PlannerStep();
  bool EventStep();
  bool PlayOutStep();
  bool HireStep();
  bool EndingStep();
  bool DateStep();
  bool InventoryStep();
  bool ShopStep();
  // The gift she would buy now for the courted character's queued date, or none.
  std::optional<std::string> GiftToBuy() const;
  // A held gift the courted character likes, to give on his date, or none.
  std::optional<std::string> GiftToGive() const;
  bool RentStep();
  void RecordWeekIfEnded();
  Numbers Read() const;
  // The managers the bot reads, looked up once: a bot belongs to one scene.
  struct Parts {
    const void* scene = nullptr;
    DataController* data = nullptr;
    ScheduleDataController* store = nullptr;
    ScheduleManager* planner = nullptr;
    ScheduleDoingManager* playOut = nullptr;
    FadeManager* fade = nullptr;
    EndingManager* ending = nullptr;
    EventManager* events = nullptr;
    InventoryManager* inventory = nullptr;
    ShopManager* shop = nullptr;
  };
  const Parts& parts() const;

  GameDriver& d_;
  const Policy& policy_;
  RunResult result_;
  bool started_ = false;
  bool continueNext_ = false;
  bool endingSeen_ = false;
  bool rentChosen_ = false;
  mutable Parts parts_;
  mutable std::map<std::string, GameObject*, std::less<>> objects_;
  int lastRecords_ = -1;  // unknown until first seen
};

// Plays `runs` runs, each in a fresh data folder (made inside `scratchFolder`, else the system's
// temporary folder) with seed `seed + i`.
std::vector<RunResult> PlayRuns(int runs, uint64_t seed, const Policy& policy,
                                const std::filesystem::path& scratchFolder = {});
// One line per run: seed, weeks, ending, status values and money.
std::string FormatRun(const RunResult& run);
std::string FormatSummary(const std::vector<RunResult>& runs);

}  // namespace bot
