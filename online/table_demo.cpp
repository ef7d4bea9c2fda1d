// The developer table tests' shared operations.
#ifndef NDEBUG

#include "online/table_demo.h"

#include <array>

#include "online/back_end_game_info_test.h"
#include "online/backend_reply_log.h"
#include "platform/log.h"

using namespace backend_log;

namespace table_demo {

namespace {

// Runs single inserts, updates, deletes and dumps against the test tables and reports the outcome
// only through the log. Each write passes the backend's reply straight to a logging helper, and
// nothing is returned or kept here. A read takes the other path: GetGameInfo accepts the reply's
// data in either of two shapes and hands each row to GetData_Cash.
constexpr const char* kNoKey = "존재하지 않는 키 입니다.";
constexpr int kDemoCash = 9999;

// Status codes with their messages, for LogReply. The array's size is deduced, so another case
// needs only another entry.
constexpr std::array kDeleteFailures{
    FailureText{"403", "퍼블릭테이블의 타인정보를 삭제하고자 하였을 경우"},
    FailureText{"404", "존재하지 않는 tableName인 경우"},
    FailureText{"412", "비활성화 된 tableName인 경우"},
};

struct DumpColumn {
  const char* label;
  const char* member;
};

// The label is what the log prints and the member is the exact JSON key; they differ in case, as
// in "cash = " and "Cash".
constexpr DumpColumn kOldCashColumns[] = {{"cash = ", "Cash"},
                                          {"resume = ", "Resume"},
                                          {"timeLeap = ", "TimeLeap"},
                                          {"roomExpand = ", "RoomExpand"}};

// A row that lacks a column (a row of another layout) says so in place of the value.
void GetData_Cash(const nlohmann::json& row) {
  for (const DumpColumn& column : kOldCashColumns) {
    Log::Info(column.label + FirstElementText(row, column.member).value_or(kNoKey));
  }
  Log::Info(FirstElementText(row, "inDate").value_or(kNoKey));
}

}  // namespace

void InsertOldCashRow(BackendClient& backend) {
  LogInsert(backend.Insert(kOldCashTable,
                           {{"Cash", 0}, {"Resume", 0}, {"TimeLeap", 0}, {"RoomExpand", false}}));
}

void UpdateOldCash(BackendClient& backend, BackEndGameInfoTest& rowKeys) {
  // The update addresses a row by its key, so the key has to be looked up first. Only "Cash" is
  // sent along with it.
  const std::string key = rowKeys.GetPrivateContentsIndate(kOldCashTable);
  Log::Info("indate = " + key);
  LogUpdate(backend.Update(kOldCashTable, key, {{"Cash", kDemoCash}}));
}

void DeleteCustomRow(BackendClient& backend, const std::string& key) {
  LogReply(backend.Delete(kCustomTable, key), {"삭제 완료", kDeleteFailures, kCommonError});
}

void LogReadKey(const BackendReply& reply) {
  // FirstRow yields null when there is no row; the log line then ends after "= " instead of naming
  // a key.
  const nlohmann::json* row = FirstRow(reply.json);
  Log::Info("불러온 테이블의 indate = " +
            (row != nullptr ? FirstElementText(*row, "inDate").value_or("") : ""));
}

void GetGameInfo(const nlohmann::json* returnData) {
  // A null pointer and a JSON null both count as no data. An empty "rows" array does not: it logs
  // that data exists and then dumps no rows.
  if (returnData == nullptr || returnData->is_null()) {
    Log::Info("데이터가 없습니다.");
    return;
  }
  Log::Info("데이터가 존재합니다.");
  // The key is tested before it is indexed, because operator[] on a const JSON object must not be
  // given a missing key.
  if (returnData->contains("rows") && (*returnData)["rows"].is_array()) {
    for (const nlohmann::json& row : (*returnData)["rows"]) GetData_Cash(row);
  } else if (const nlohmann::json* row = FirstRow(*returnData)) {
    // Data without a "rows" array is dumped as a single row, if FirstRow finds one.
    GetData_Cash(*row);
  }
}

}  // namespace table_demo

#endif  // NDEBUG
