// BackEndGameInfoTest: the mirror of the player's cloud row "CashTable" (premium currency,
// time-leap items, hint items, room extension), its load at sign-in and its push on every change.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/object.h"

class BackendClient;
struct BackendReply;

// The mirror is the only owner of the four paid values. Until a load has succeeded the row is
// not known, so nothing is pushed: a push then would overwrite the stored row with zeros.
class BackEndGameInfoTest : public Component {
 public:
  // Link, set in the scene.
  BackendClient* backend = nullptr;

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

  // Whether a load has succeeded in this run: paid actions wait for it.
  bool IsRowLoaded() const { return rowLoaded_; }

  void OnClickInsertData_Cash();
  void GetGameInfo_Cash(const nlohmann::json* returnData);
  void GetData_Cash(const nlohmann::json& data);
  void OnClickGameInfoUpdate_Cash();
  std::string GetPrivateContentsIndate(const std::string& _tableName);
  void CheckError(const BackendReply& reply);

 private:
  bool rowLoaded_ = false;
  // A change the service has not taken yet; the next load pushes it instead of reading over it.
  bool dirty_ = false;
};
