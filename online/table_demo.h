// What the two developer table-test components share: the older cash layout (in a table of its
// own, "CashTableOld", so no test ever touches the live cloud row), its dump, the update and
// delete handlers' logs. Debug builds only.
#pragma once

#ifndef NDEBUG

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/backend_client.h"

class BackEndGameInfoTest;

namespace table_demo {

inline constexpr const char* kOldCashTable = "CashTableOld";
inline constexpr const char* kCustomTable = "custom";

// Inserts "Cash" 0, "Resume" 0, "TimeLeap" 0, "RoomExpand" false into the older layout's table.
void InsertOldCashRow(BackendClient& backend);
// Sets "Cash" 9999 on the player's row of the older layout, named by the row-key look-up.
void UpdateOldCash(BackendClient& backend, BackEndGameInfoTest& rowKeys);
// Deletes the row of "custom" with the given key and logs the outcome.
void DeleteCustomRow(BackendClient& backend, const std::string& key);
// Logs "불러온 테이블의 indate = " and the key of the first row read.
void LogReadKey(const BackendReply& reply);
// The dump of a read: whether it has data, then the older cash columns and the key per row.
void GetGameInfo(const nlohmann::json* returnData);

}  // namespace table_demo

#endif  // NDEBUG
