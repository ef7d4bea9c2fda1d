// DataController: the heroine's numbers while a run is played, with every rule that changes them,
// the run set-up (new game, continue), the weekly snapshots and the time-leap rollback.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "items/item_effects.h"
#include "platform/clock.h"
#include "platform/object.h"
#include "state/heroine_name.h"
#include "state/snapshot_texts.h"
#include "state/xml_player_status_data.h"

class BackEndGameInfoTest;
class Button;
class GoogleManager;
class PhoneManager;
class PlayerLiveData;
class ScheduleDataController;
class ScheduleManager;
class XmlGameItemData;
struct ScheduleMenuData;

// The four values of the cloud row.
struct PaidValues {
  int cash = 0;
  int timeleap = 0;
  int hint = 0;
  int roomExtend = 0;
  bool operator==(const PaidValues&) const = default;
};

class DataController : public Component {
 public:
  static constexpr int kStoreCount = 4;
  static constexpr int kCharacterCount = 6;
  // The commit record's section of the numbers.
  static constexpr const char* kLiveSection = "DataController";
  static constexpr int kLastWeek = 64;
  // A time leap goes back at most this many weeks, so the record keeps the snapshots and
  // weekday-end copies of that many weeks and one more.
  static constexpr int kLeapWeeks = 4;
  // The premium-currency label while the cloud row has not loaded, and the notice of a paid
  // action refused then.
  static constexpr const char* kPaidValuesLoading = "…";
  static constexpr const char* kPaidValuesNotReadyNotice =
      "플로르 정보를 아직 불러오는 중이에요.\n잠시 후에 다시 시도해 주세요.";

  // Links, set in the scene.
  GoogleManager* googleM = nullptr;
  ScheduleManager* scheM = nullptr;
  ScheduleDataController* scheDataC = nullptr;
  XmlPlayerStatusData* xmlPlayerStatData = nullptr;
  BackEndGameInfoTest* backEndGameInfoTest = nullptr;
  PhoneManager* phoneM = nullptr;
  PlayerLiveData* liveData = nullptr;
  // The owned items and the catalogue: the items in use add their effects to the status values.
  XmlGameItemData* xmlGameItemD = nullptr;
  Button* b_money = nullptr;
  Button* b_cash = nullptr;

  // The current round's weekly snapshots: the very list the status file holds as its last round.
  std::shared_ptr<PlayerStatusList> playerStatusList = std::make_shared<PlayerStatusList>();
  // The weekday-end copy: the numbers when the weekday part ended.
  PlayerStatuseData tmpPlayerStatus;
  // The weekday-end copies of the last weeks, by week index: a leap back into a weekend part
  // returns to the numbers its weekday part ended with.
  std::map<int, PlayerStatuseData> weekdayEnds;
  int playRound = -1;
  int wasPlaying = 0;
  std::string playerName{heroine::kScriptName};  // until the player gives her a name
  int m_Strength = 0, m_Mental = 0, m_Dexterity = 0, m_Speak = 0, m_Charm = 0, m_Sensitivity = 0,
      m_Popular = 0;
  int m_Sick = 0;
  int m_Cash = 0;
  int m_Money = 0;
  int m_Income = 0;
  int m_Expenses = 0;
  int m_SickCount = 0;
  int m_LossCount = 0;
  std::array<int, kStoreCount> m_Store{};
  std::array<int, kCharacterCount> m_Event{};
  std::array<int, kCharacterCount> m_GoodFeeling{};
  int m_Resume = 0;
  int m_Timeleap = 0;
  int m_Skip_Ads = 0;
  int m_Skip_Cash = 0;
  int m_Hint = 0;
  int m_RoomExtend = 0;
  int isRoomExtend = 0;
  int weekNum = 0;
  int dayOrEnd = 0;

  void Awake() override;
  void DeclareLinks(LinkList& links) const override;
  // Takes the paid values again once the cloud row has loaded after the run was set up.
  void Update() override;

  // Status values and fatigue: Add and Sub never go below 0.
  void SetStrength(int v);
  void AddStrength(int n);
  void SubStrength(int n);
  void SetMental(int v);
  void AddMental(int n);
  void SubMental(int n);
  void SetDexterity(int v);
  void AddDexterity(int n);
  void SubDexterity(int n);
  void SetSpeak(int v);
  void AddSpeak(int n);
  void SubSpeak(int n);
  void SetCharm(int v);
  void AddCharm(int n);
  void SubCharm(int n);
  void SetSensitivity(int v);
  void AddSensitivity(int n);
  void SubSensitivity(int n);
  void SetPopular(int v);
  void AddPopular(int n);
  void SubPopular(int n);
  void SetSick(int v);
  void AddSick(int n);
  void SubSick(int n);

  // Money and its bookkeeping.
  void SetIncome(int v);
  void SetExpenses(int v);
  void SetSickCount(int v);
  void AddSickCount(int n);
  void SetLossCount(int v);
  void AddLossCount(int n);
  void SetMoney(int v);
  void AddMoney(int n);
  void SubMoney(int n);

  // Paid values, mirrored into the cloud row. Until the row has loaded for this run they are
  // not known: every change is refused (false, logged, nothing changed), and a shop shows
  // kPaidValuesNotReadyNotice instead of selling.
  bool PaidValuesReady() const;
  PaidValues GetPaidValues() const;
  // A purchase's change of the paid values, all at once: pushed to the cloud row in one update
  // whose result is checked, and only then taken. False (nothing changed) before the row has
  // loaded or when the service did not take the update.
  bool ChangePaidValues(const PaidValues& next);
  bool SetCash(int v);
  bool AddCash(int n);
  bool SubCash(int n);
  bool SetTimeleap(int v);
  bool AddTimeleap(int n);
  bool SubTimeleap(int n);
  bool SetHint(int v);
  bool AddHint(int n);
  bool SubHint(int n);
  bool SetRoomExtend(int v);
  // The room extension for `price` premium currency, one combined change of the row (and the
  // achievement); false (nothing changed) when it could not be paid.
  bool BuyRoomExtend(int price);

  // Item counts and run progress kept in the settings.
  void SetResume(int v);
  void AddResume(int n);
  void SubResume(int n);
  void SetSkipAds(int v);
  void AddSkipAds(int n);
  void SubSkipAds(int n);
  void SetSkipCash(int v);
  void AddSkipCash(int n);
  void SubSkipCash(int n);
  void SetWasPlaying(int v);
  void AddWasPlaying(int n);
  void SubWasPlaying(int n);
  void SetWeekNum(int v);
  void AddWeekNum(int n);
  void SubWeekNum(int n);
  void SetDayOrEnd(int v);
  void AddDayOrEnd(int n);
  void SubDayOrEnd(int n);
  void SetPlayRound(int v);
  void AddPlayRound(int n);
  void SubPlayRound(int n);
  void SetPlayerName(std::string_view name);

  // Per shop (0-3) and per character (0-5); an index outside the range changes nothing.
  void SetStoreData(int i, int v);
  void AddStore(int i, int n);
  void SubStore(int i, int n);
  void SetEventData(int i, int v);
  void AddEvent(int i, int n);
  void SubEvent(int i, int n);
  void SetGoodFeelingData(int i, int v);
  void SubGoodFeeling(int i, int n);
  // The affection rule; returns whether character i just reached 100 (and the phone gave it its
  // place in the contacts).
  bool AddGoodFeeling(int i, int n);

  void SetMoneyDisplay();
  void SetCashDisplay();

  int GetWasPlaying() const { return wasPlaying; }
  // The seven status values as she has them: what play gave her (the m_ fields, which the
  // snapshots and the record keep) plus the effects of the items in use now, never below 0.
  int GetStrength() const;
  int GetMental() const;
  int GetDexterity() const;
  int GetSpeak() const;
  int GetCharm() const;
  int GetSensitivity() const;
  int GetPopular() const;
  int GetSick() const { return m_Sick; }
  int GetIncome() const { return m_Income; }
  int GetExpenses() const { return m_Expenses; }
  int GetMoney() const { return m_Money; }
  int GetCash() const { return m_Cash; }
  int GetWeekNum() const { return weekNum; }
  int GetDayOrEnd() const { return dayOrEnd; }
  int GetSickCount() const { return m_SickCount; }
  int GetLossCount() const { return m_LossCount; }
  int GetStore(int i) const;
  int GetEvent(int i) const;
  int GetGoodFeeling(int i) const;
  const std::string& GetPlayerName() const { return playerName; }
  int GetPlayRound() const { return playRound; }
  int GetResume() const { return m_Resume; }
  int GetRoomExtend() const { return m_RoomExtend; }
  int GetTimeleap() const { return m_Timeleap; }
  int GetHint() const { return m_Hint; }
  int GetSkipAds() const { return m_Skip_Ads; }
  int GetSkipCash() const { return m_Skip_Cash; }

#ifndef NDEBUG
  // Developer buttons, in debug builds only: they grant money and premium currency.
  GameObject* cheatStatusBoard = nullptr;
  std::optional<LocalTime> adsSkipGoalTime, cashSkipGoalTime;
  void ClickMoneyButton();
  void ClickCashButton();
  void ResetCash();
  void CheatAllStautsBoard();
  void SetAdsSkipGoalTime();
  void SetCashSkipGoalTime();
  // The stored end times; nullopt when never stored or not a valid "yyyyMMddHHmmss".
  std::optional<LocalTime> GetAdsSkipGoalTime() const;
  std::optional<LocalTime> GetCashSkipGoalTime() const;
#endif

  // Run set-up.
  void InitDataControllerData();
  void ClearDataControllerData();
  void ClearBasicPlayerStatusData();

  // The effects of a played half-day slot (the plain activity code, without outcome prefix).
  void ChangeStatusBySchedule(std::string_view code, int factor = 1);
  void ChangeMoneyBySchedule(std::string_view code);
  void ChangeMoneyBySchedule(std::string_view code, int percent);
  // The same effects from a menu row (what the code-taking forms apply once the row is found).
  void ApplyScheduleStatus(const ScheduleMenuData& row, int factor);
  void ApplyScheduleMoney(const ScheduleMenuData& row, std::optional<int> percent = std::nullopt);

  // Weekly snapshots.
  void SavePlayerDataByWeekday();
  void SavePlayerDataByWeekend();
  void SavePlayerDataByMonthlyRent();
  // Removes the last n snapshots and takes the numbers of the week returned to (its start, or the
  // end of its weekday part when `isWeekday` is 1: the leap was taken in a weekend part); refused
  // (false, nothing changed) unless 1 <= n <= min(4, snapshots).
  bool SubPlayerStatusDataByTimeleap(int n, int isWeekday);
  // The longest leap possible now: min(4, finished weeks).
  int MaxTimeleapWeeks() const;
  void SetNextRoundStatusData();

  // The numbers a new run starts with.
  static PlayerStatuseData NewGameNumbers();
  // The current numbers as a weekly snapshot (Cash 0, arrays copied).
  PlayerStatuseData BuildSnapshot() const;
  // A record of what play gave (a snapshot, a weekday-end copy) with the effects of the items in
  // use now on its seven status values, as the getters show them: a window that sets the values
  // shown against a record shows what play changed, not what she wears.
  PlayerStatuseData ShownWithItemsInUse(PlayerStatuseData numbers) const;

 private:
  void ApplySnapshot(const PlayerStatuseData& snapshot);
  void CopyPaidValuesFromCloudRow();
  // The commit record's section: written, read back at Continue, and the stores derived from it
  // (the status file and the run's settings keys).
  bool ChangePaidValue(int& field, int v, void (BackEndGameInfoTest::*push)(int), const char* key);
  void SaveLiveSection(pugi::xml_node section) const;
  bool RestoreLiveSection();
  void DeriveLiveSection(pugi::xml_node section);
  void ContinueFromFiles();
  // The status file's current round is the very list held here.
  void HandListToFile();
  // Whether a run is set up, and whether its paid values came from a loaded cloud row.
  bool runSetUp_ = false;
  bool paidValuesFromLoadedRow_ = false;
  // The snapshots' texts as last committed, and as last derived.
  mutable SnapshotTexts savedSnapshots_;
  SnapshotTexts derivedSnapshots_;
  void Changed();
  // The seven status values' effects of the items in use, summed once for a read of them all.
  ItemEffects::Values EffectsInUse() const;
  // A status value as shown: `base` plus the effect on it of the items in use.
  int Shown(int base, int status) const;
  void StoreInt(const char* key, int value);
  void SetStatus(int& field, int v);
  void AddStatus(int& field, int64_t n);
  void SetField(int& field, int v);
  const ScheduleMenuData* MenuRow(std::string_view code) const;
};
