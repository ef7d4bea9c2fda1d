// BackEndGameInfo: the table test handlers.
#ifndef NDEBUG

#include "online/back_end_game_info.h"

#include "online/back_end_game_info_test.h"
#include "online/backend_reply_log.h"
#include "online/table_demo.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "platform/services/backend_client.h"

using namespace backend_log;
using namespace table_demo;

namespace {
// The upper bounds (exclusive) of the random "lv", "exp" and "score" of a sample row.
constexpr int kMaxLevel = 99;
constexpr int kMaxExp = 9999;
constexpr int kMaxScore = 99999;
}  // namespace

void BackEndGameInfo::OnClickInsertData() {
  if (backend == nullptr) return;
  Random& random = scene().platform().random;
  const int lv = random.Range(0, kMaxLevel);
  const int exp = random.Range(0, kMaxExp);
  const int score = random.Range(0, kMaxScore);
  // Each click adds another row. nlohmann turns a braced list of name and value pairs into an
  // object, so "equipItem" is stored as a nested map.
  LogInsert(backend->Insert(kCustomTable,
                            {{"lv", lv},
                             {"exp", exp},
                             {"score", score},
                             {"equipItem", {{"weapon", 123}, {"armor", 111}, {"helmet", 1345}}}}));
}

// "week0" is written as json::object() to be an empty map; plain braces would give null.
void BackEndGameInfo::OnClickInsertData_Schedule() {
  if (backend == nullptr) return;
  LogInsert(
      backend->Insert("ScheduleTable", {{"ScheduleData", {{"week0", nlohmann::json::object()}}}}));
}

void BackEndGameInfo::OnClickInsertData_Cash() {
  if (backend != nullptr) InsertOldCashRow(*backend);
}

void BackEndGameInfo::OnClickGetTableList() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetTableList();
  if (!reply.success) return Log::Warn(kCommonError + reply.message);
  for (auto [title, key] :
       {std::pair{"public Tables-----------------------------------------", "publicTables"},
        std::pair{"private Tables-----------------------------------------", "privateTables"}}) {
    Log::Info(title);
    // Checked first because operator[] on a non-const object would add the missing key as null. A
    // group that is absent logs its title alone.
    if (!reply.json.contains(key)) continue;
    for (const nlohmann::json& name : reply.json[key]) {
      // get<std::string>() throws on a value that is no string, so such a name is logged as its
      // JSON text.
      Log::Info(name.is_string() ? name.get<std::string>() : name.dump());
    }
  }
}

// Reads a single row from the start of the table, as the empty key asks for no later page. It
// leaves firstKey alone, so these reads do not disturb the paging of OnClickPublicContentsNext.
void BackEndGameInfo::ReadOne(const std::string& table, bool logKey) {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetPublicContents(table, 1, "");
  if (!reply.success) return CheckError(reply);
  if (logKey) LogReadKey(reply);
  GetGameInfo(&reply.json);
}

void BackEndGameInfo::OnClickPublicContents() { ReadOne(kCustomTable, false); }

void BackEndGameInfo::OnClickPublicContents_Cash() { ReadOne(kOldCashTable, true); }

void BackEndGameInfo::OnClickPrivateContents(const std::string& _tableName) {
  // This too is a public read, since ReadOne calls GetPublicContents for whatever table is named.
  ReadOne(_tableName, true);
}

void BackEndGameInfo::OnClickPublicContentsNext() {
  if (backend == nullptr) return;
  // One row per click: the first sends "", and each reply's firstKey is sent by the next click. A
  // reply without that key sets it back to "", so the click after it starts again at the first
  // page.
  BackendReply reply = backend->GetPublicContents(kCustomTable, 1, firstKey);
  // Leaving before firstKey is replaced means a failed click can be repeated for the same page.
  if (!reply.success) return CheckError(reply);
  // The key to go on from is a text, never its quoted JSON form.
  firstKey = reply.json.contains("firstKey")
                 ? FirstElementText(reply.json["firstKey"], "inDate").value_or("")
                 : "";
  Log::Info("단계별 리스트 가져오기 : firstKey = " + firstKey);
  GetGameInfo(&reply.json);
}

void BackEndGameInfo::OnClickGetPrivateContents() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetPrivateContents(kOldCashTable);
  if (!reply.success) return CheckError(reply);
  GetGameInfo(&reply.json);
}

void BackEndGameInfo::OnClickGetPublicContentsByGamerIndate() {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetPublicContentsByGamerIndate(kCustomTable, gamerIndateKey);
  if (!reply.success) return CheckError(reply);
  GetGameInfo(&reply.json);
}

void BackEndGameInfo::OnClickGameInfoUpdate() {
  // An update has to name its row, so the look-up object is needed as well as the client.
  if (backend != nullptr && rowKeys != nullptr) UpdateOldCash(*backend, *rowKeys);
}

void BackEndGameInfo::OnClickGameInfoDelete() {
  if (backend != nullptr) DeleteCustomRow(*backend, deleteKey);
}

void BackEndGameInfo::DeclareLinks(LinkList& links) const {
  // The two keys set in the scene, deleteKey and gamerIndateKey, are plain texts and not links, so
  // they are not listed here.
  links.Required({{"backend", backend}, {"rowKeys", rowKeys}});
}

#endif  // NDEBUG
