// BackEndGameInfoTest: loads the player's "CashTable" row into the mirror at sign-in and writes
// the whole row back after every change of a paid value.
#include "online/back_end_game_info_test.h"

#include <array>
#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "online/backend_reply_log.h"
#include "platform/formats.h"
#include "platform/links.h"
#include "platform/log.h"

using namespace backend_log;

namespace {

constexpr const char* kTable = "CashTable";
constexpr const char* kCash = "Cash";
constexpr const char* kTimeleap = "Timeleap";
constexpr const char* kHint = "Hint";
constexpr const char* kRoomExtend = "RoomExtend";
constexpr const char* kRowKey = "inDate";

constexpr const char* kNotLoaded = "클라우드 행을 아직 불러오지 않아 저장하지 않습니다.";
constexpr const char* kNoRowKey = "클라우드 행에 inDate가 없어 다시 읽습니다.";
constexpr const char* kChangeWaits = "클라우드 행에 inDate가 없어 변경을 다음 읽기까지 보류합니다.";

std::optional<int> ColumnValue(const nlohmann::json& row, const char* column) {
  auto text = FirstElementText(row, column);
  return text ? ParseInt(*text) : std::nullopt;
}

bool HasRow(const nlohmann::json& body) { return FirstRow(body) != nullptr; }

std::string KeysText(const nlohmann::json& body) {
  std::string keys;
  for (const auto& [key, value] : body.items()) keys += (keys.empty() ? "" : ", ") + key;
  return keys;
}

}  // namespace

// Before the row has loaded the stored values are unknown: a change then is refused, so the
// mirror never holds a value the row did not give it.
void BackEndGameInfoTest::SetAndPush(int& field, int value) {
  if (!rowLoaded_) {
    Log::Warn(kNotLoaded);
    return;
  }
  field = value;
  OnClickGameInfoUpdate_Cash();
}

void BackEndGameInfoTest::OnLoginChanged() {
  if (!rowLoaded_) return;
  Log::Warn("로그인이 바뀌어 클라우드 행을 다시 불러올 때까지 저장하지 않습니다.");
  rowLoaded_ = false;
  dirty_ = false;
}

void BackEndGameInfoTest::SetPlayerCash(int _newNum) { SetAndPush(player_Cash, _newNum); }

void BackEndGameInfoTest::SetPlayerHint(int _newNum) { SetAndPush(player_Hint, _newNum); }

void BackEndGameInfoTest::SetPlayerTimeleap(int _newNum) { SetAndPush(player_Timeleap, _newNum); }

void BackEndGameInfoTest::SetPlayerRoomExtend(int _newNum) {
  SetAndPush(player_RoomExtend, _newNum);
}

// Every path of the push leaves dirty_ clear exactly when the service took the row.
bool BackEndGameInfoTest::SetPlayerRow(int cash, int timeleap, int hint, int roomExtend) {
  if (!rowLoaded_ || backend == nullptr) {
    Log::Warn(kNotLoaded);
    return false;
  }
  const std::array<int, 4> before{player_Cash, player_Timeleap, player_Hint, player_RoomExtend};
  const bool wasDirty = dirty_;
  player_Cash = cash;
  player_Timeleap = timeleap;
  player_Hint = hint;
  player_RoomExtend = roomExtend;
  OnClickGameInfoUpdate_Cash();
  if (!dirty_) return true;
  player_Cash = before[0];
  player_Timeleap = before[1];
  player_Hint = before[2];
  player_RoomExtend = before[3];
  dirty_ = wasDirty;
  return false;
}

void BackEndGameInfoTest::OnClickPrivateContents_Cash() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetPrivateContents(kTable);
  if (!reply.success) return CheckError(reply);
  if (!HasRow(reply.json)) {
    OnClickInsertData_Cash();
    return;
  }
  Log::Info("테이블 읽기");
  // A change the service never took is newer than the stored row: send it rather than lose it.
  if (rowLoaded_ && dirty_) return OnClickGameInfoUpdate_Cash();
  rowLoaded_ = GetGameInfo_Cash(reply.json.is_null() ? nullptr : &reply.json) || rowLoaded_;
}

bool BackEndGameInfoTest::GetGameInfo_Cash(const nlohmann::json* returnData) {
  if (returnData == nullptr) {
    Log::Info("데이터가 없습니다.");
    return false;
  }
  Log::Infof("데이터가 존재합니다. : returnData.Keys = {}", KeysText(*returnData));
  if (returnData->contains("rows")) {
    if (!(*returnData)["rows"].is_array()) return false;
    bool loaded = false;
    for (const nlohmann::json& row : (*returnData)["rows"]) loaded = GetData_Cash(row);
    return loaded;
  }
  const nlohmann::json* row = FirstRow(*returnData);
  return row != nullptr && GetData_Cash(*row);
}

bool BackEndGameInfoTest::GetData_Cash(const nlohmann::json& data) {
  Log::Infof("cash = {}", FirstElementText(data, kCash).value_or(""));
  // All four values or none: a row that is partly unreadable leaves the mirror as it was.
  auto cash = ColumnValue(data, kCash);
  auto hint = ColumnValue(data, kHint);
  auto timeleap = ColumnValue(data, kTimeleap);
  auto roomExtend = ColumnValue(data, kRoomExtend);
  if (!cash || !hint || !timeleap || !roomExtend) {
    Log::Warn("클라우드 행의 값을 읽을 수 없어 이전 값을 유지합니다.");
    return false;
  }
  player_Cash = *cash;
  player_Hint = *hint;
  player_Timeleap = *timeleap;
  player_RoomExtend = *roomExtend;
  return true;
}

BackendParams BackEndGameInfoTest::RowParams() const {
  return {{kCash, player_Cash},
          {kTimeleap, player_Timeleap},
          {kHint, player_Hint},
          {kRoomExtend, player_RoomExtend}};
}

void BackEndGameInfoTest::ZeroMirror() {
  player_Cash = player_Hint = player_Timeleap = player_RoomExtend = 0;
}

bool BackEndGameInfoTest::InsertRow(const BackendParams& params) {
  BackendReply reply = backend->Insert(kTable, params);
  LogInsert(reply);
  return reply.success;
}

void BackEndGameInfoTest::OnClickInsertData_Cash() {
  if (backend == nullptr) return;
  if (!InsertRow({{kCash, 0}, {kTimeleap, 0}, {kHint, 0}, {kRoomExtend, 0}})) return;
  // The new row holds zeros, and so does the mirror from now on: it must never carry another
  // account's values into this row.
  ZeroMirror();
  rowLoaded_ = true;
  dirty_ = false;
}

void BackEndGameInfoTest::OnClickGameInfoUpdate_Cash() {
  if (backend == nullptr) return;
  if (!rowLoaded_) {
    Log::Warn(kNotLoaded);
    return;
  }
  const BackendParams params = RowParams();
  RowLookup row = FindRow(kTable);
  // An update names its row; a reply that lost the key is read once more before giving up.
  if (row.read && row.hasRow && row.key.empty()) {
    Log::Warn(kNoRowKey);
    row = FindRow(kTable);
  }
  Log::Infof("indate = {}", row.key);
  if (!row.read) {
    dirty_ = true;
    return;
  }
  // The row is gone (a cleared service): the player has none, so the whole row is hers again.
  if (!row.hasRow) {
    dirty_ = !InsertRow(params);
    return;
  }
  // Never a second row for the same player: the change waits for a read that names the row.
  if (row.key.empty()) {
    Log::Warn(kChangeWaits);
    dirty_ = true;
    return;
  }
  BackendReply reply = backend->Update(kTable, row.key, params);
  dirty_ = !reply.success;
  LogUpdate(reply);
}

std::string BackEndGameInfoTest::GetPrivateContentsIndate(const std::string& _tableName) {
  return FindRow(_tableName).key;
}

BackEndGameInfoTest::RowLookup BackEndGameInfoTest::FindRow(const std::string& table) {
  if (backend == nullptr) return {};
  BackendReply reply = backend->GetPrivateContents(table);
  if (!reply.success) {
    CheckError(reply);
    return {};
  }
  if (reply.json.is_null()) {
    Log::Info("데이터가 없습니다.");
    return {true, false, ""};
  }
  Log::Info("데이터가 존재합니다.");
  const nlohmann::json& body = reply.json;
  if (!HasRow(body)) return {true, false, ""};
  const nlohmann::json* last = body.contains("rows") ? &body["rows"].back() : FirstRow(body);
  return {true, true, FirstElementText(*last, kRowKey).value_or("")};
}

void BackEndGameInfoTest::CheckError(const BackendReply& reply) { backend_log::CheckError(reply); }

void BackEndGameInfoTest::DeclareLinks(LinkList& links) const {
  links.Required({{"backend", backend}});
}
