// BackEndGameInfoTest: the mirror of the player's cloud row "CashTable" (premium currency,
// time-leap items, hint items, room extension), its load at sign-in and its push on every change.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/services/backend_client.h"
#include "state/xml_player_schedule_data.h"
#include "state/xml_player_status_data.h"

// The mirror is the only owner of the four paid values. Until a load has succeeded the row is
// not known, so nothing is pushed: a push then would overwrite the stored row with zeros.
class BackEndGameInfoTest : public Component {
 public:
  // Link, set in the scene.
  BackendClient* backend = nullptr;
  void DeclareLinks(LinkList& links) const override;

  int player_Cash = 0;
  int player_Hint = 0;
  int player_Timeleap = 0;
  int player_RoomExtend = 0;

  // Loads the row into the mirror, inserting a row of zeros when the player has none.
  void OnClickPrivateContents_Cash();

  int GetPlayerCash() const { return player_Cash; }
  int GetPlayerHint() const { return player_Hint; }
  int GetPlayerTimeleap() const { return player_Timeleap; }
  int GetPlayerRoomExtend() const { return player_RoomExtend; }

  // Store the value in the mirror, then push the whole row.
  void SetPlayerCash(int _newNum);
  void SetPlayerHint(int _newNum);
  void SetPlayerTimeleap(int _newNum);
  void SetPlayerRoomExtend(int _newNum);
  // A purchase: all four values at once, pushed in one update whose result is told. When the
  // service does not take it (or the row has not loaded) the mirror keeps what it held.
  bool SetPlayerRow(int cash, int timeleap, int hint, int roomExtend);

  // Whether a load has succeeded in this run: paid actions wait for it.
  bool IsRowLoaded() const { return rowLoaded_; }
  // Someone else may be logged in now (a developer test handler changed the login): the row
  // loaded before is not this login's, so nothing is pushed until the next load.
  void OnLoginChanged();

  void OnClickInsertData_Cash();
  // Take the row out of a read body into the mirror: false when there was no whole row.
  bool GetGameInfo_Cash(const nlohmann::json* returnData);
  bool GetData_Cash(const nlohmann::json& data);
  void OnClickGameInfoUpdate_Cash();
  std::string GetPrivateContentsIndate(const std::string& _tableName);
  void CheckError(const BackendReply& reply);

#ifndef NDEBUG
  // Developer test operations on the run's tables "ScheduleTable" and "StatusTable" and on the
  // older cash layout. None of them reads into or writes from the mirror above.
  std::vector<PlayerScheduleData> scheduleListByWeek;  // the last schedule row read, or to write
  std::vector<PlayerStatuseData> statusListByWeek;     // the last status row read, or to write

  void OnClickPublicContentsh(const std::string& _tableName);
  void OnClickPrivateContents(const std::string& _tableName);
  void OnClickPrivateContents_Schedule();
  std::vector<PlayerScheduleData> GetkPrivateContents_Schedule();
  void GetGameInfo_Schedule(const nlohmann::json* returnData);
  void GetData_Schedule(const nlohmann::json& data);
  void OnClickInsertData_Schedule();
  void OnClickInsertData_Schedule_Test();
  void OnClickGameInfoUpdate_Schedule();
  void GameInfoUpdate_Schedule(const std::vector<PlayerScheduleData>& newScheData);
  void OnClickPrivateContents_Status();
  std::vector<PlayerStatuseData> GetkPrivateContents_Status();
  void GetGameInfo_Status(const nlohmann::json* returnData);
  void GetData_Status(const nlohmann::json& data);
  void OnClickInsertData_Status();
  void OnClickGameInfoUpdate_Status();
  void GameInfoUpdate_Status(const std::vector<PlayerStatuseData>& newStatusData);
  void OnClickInsertData(const std::string& _insertTableName);
  void OnClickGameInfoUpdate();
  void OnClickGameInfoDelete();
  // A setting of the scene: the row of "custom" the delete handler names.
  std::string deleteKey;
#endif

 private:
#ifndef NDEBUG
  bool ReadWeeks(const char* table, const char* column);
  void UpdateWeeks(const char* table, const char* column, nlohmann::json weeks);
#endif
  void SetAndPush(int& field, int value);
  // What a read of the player's rows found: whether it worked, whether she has a row, and the
  // key of her last row ("" when that row carries none).
  struct RowLookup {
    bool read = false;
    bool hasRow = false;
    std::string key;
  };
  RowLookup FindRow(const std::string& table);
  bool InsertRow(const BackendParams& params);
  BackendParams RowParams() const;
  void ZeroMirror();

  bool rowLoaded_ = false;
  // A change the service has not taken yet; the next load pushes it instead of reading over it.
  bool dirty_ = false;
};
