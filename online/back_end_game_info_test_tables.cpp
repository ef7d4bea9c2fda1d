// BackEndGameInfoTest, test half: the run's week plans and weekly snapshots in the private
// tables "ScheduleTable" and "StatusTable", and generic table tests. Debug builds only. None of
// these reads into or writes from the live mirror of the cloud row.
#ifndef NDEBUG

#include <array>

#include <fmt/format.h>

#include "online/back_end_game_info_test.h"
#include "online/backend_reply_log.h"
#include "online/table_demo.h"
#include "platform/formats.h"
#include "platform/log.h"

using namespace backend_log;

namespace {

// Moves week lists between memory and one column of a table row. A read takes the reply's first
// row, walks the column's map from week0 upward and rebuilds scheduleListByWeek or
// statusListByWeek; a write turns a list back into a map of the same week names and sends it to
// the row whose key UpdateWeeks looks up first. Those two lists are the shared state: an update
// button sends what its list holds at that moment, so a read has to come first if the stored weeks
// are to be sent back.
constexpr const char* kScheduleTable = "ScheduleTable";
constexpr const char* kScheduleColumn = "ScheduleData";
constexpr const char* kStatusTable = "StatusTable";
constexpr const char* kStatusColumn = "StatusData";

// The position here is the index into weekData: monAm is 0, wedPm is 5, sunPm is 13. ScheduleWeek
// and GetData_Schedule both go through this array, so a changed order would put stored plans into
// other slots, and a changed key would leave its slot empty when older rows are read.
constexpr std::array<const char*, 14> kSlotKeys = {"monAm", "monPm", "tueAm", "tuePm", "wedAm",
                                                   "wedPm", "thuAm", "thuPm", "friAm", "friPm",
                                                   "satAm", "satPm", "sunAm", "sunPm"};
// One code per slot, in the order of kSlotKeys. The six codes repeat, so slots 6 and 12 start
// again with ptj1_hom.
constexpr std::array<const char*, 14> kTestCodes = {
    "ptj1_hom", "ptj2_hom", "ptj3_hom", "ptj4_hom", "ptj5_hom", "ptj6_hom", "ptj1_hom",
    "ptj2_hom", "ptj3_hom", "ptj4_hom", "ptj5_hom", "ptj6_hom", "ptj1_hom", "ptj2_hom"};

// Writers and the reader share this name, so both count from week0.
std::string WeekName(size_t i) { return fmt::format("week{}", i); }

// The 28 values of one week under their keys: a snapshot's fields without its Cash.
template <class Record, class Visit>
void ForEachTableField(Record& r, Visit&& visit) {
  // Record may be const (StatusWeek copies values out) or not (GetData_Status assigns through the
  // reference). The keys are the stored format: a field renamed here reads as 0 from rows written
  // under its former key.
  visit("Str", r.Str);
  visit("Men", r.Men);
  visit("Dex", r.Dex);
  visit("Spe", r.Spe);
  visit("Cha", r.Cha);
  visit("Sen", r.Sen);
  visit("Pop", r.Pop);
  visit("Sic", r.Sic);
  visit("Money", r.Money);
  visit("Income", r.Income);
  visit("Expenses", r.Expenses);
  visit("SickCount", r.SickCount);
  visit("LossCount", r.LossCount);
  // The index is part of the key, so Store[2] travels as "Store2". The loops follow the array
  // sizes; a longer array adds keys that older rows lack and that read as 0.
  for (size_t i = 0; i < r.Store.size(); ++i) visit(fmt::format("Store{}", i), r.Store[i]);
  for (size_t i = 0; i < r.Event.size(); ++i) visit(fmt::format("Event{}", i), r.Event[i]);
  for (size_t i = 0; i < r.GoodFeeling.size(); ++i) {
    visit(fmt::format("GoodFeeling{}", i), r.GoodFeeling[i]);
  }
}

// Values go out plain, while the reading side unwraps a container around the map, each week and
// each value. The result therefore can't be handed straight to GetData_Schedule.
nlohmann::json ScheduleWeek(const PlayerScheduleData& week) {
  nlohmann::json slots = nlohmann::json::object();
  for (size_t k = 0; k < kSlotKeys.size(); ++k) slots[kSlotKeys[k]] = week.weekData[k];
  return slots;
}

nlohmann::json StatusWeek(const PlayerStatuseData& week) {
  nlohmann::json values = nlohmann::json::object();
  ForEachTableField(week, [&](const std::string& key, int value) { values[key] = value; });
  return values;
}

// The weeks of a column as read: "week0", "week1", ... each a container of its map. Weeks are
// read in order while they are there; one that is missing ends the list (and is logged).
std::vector<const nlohmann::json*> Weeks(const nlohmann::json& row, const char* column) {
  // The pointers lead into row and are valid only as long as it lives unchanged.
  std::vector<const nlohmann::json*> weeks;
  // contains comes first because operator[] on a const json must not be given a missing key.
  const nlohmann::json* map = row.contains(column) ? FirstElement(row[column]) : nullptr;
  if (map == nullptr || !map->is_object()) return weeks;
  // The map's size bounds the search. With week0, week1 and week3 stored, i runs to 2, week2 is
  // not found and two weeks are returned; week3 is not reached. An unbroken run ends through the
  // bound, without a warning.
  for (size_t i = 0; i < map->size(); ++i) {
    auto it = map->find(WeekName(i));
    const nlohmann::json* week = it != map->end() ? FirstElement(*it) : nullptr;
    if (week == nullptr || !week->is_object()) {
      Log::Warnf("{}에 {}가 없어 거기까지만 읽습니다.", column, WeekName(i));
      break;
    }
    weeks.push_back(week);
  }
  return weeks;
}

}  // namespace

void BackEndGameInfoTest::OnClickPublicContentsh(const std::string& _tableName) {
  if (backend == nullptr) return;
  BackendReply reply = backend->GetPublicContents(_tableName, 1, "");
  if (!reply.success) return CheckError(reply);
  table_demo::LogReadKey(reply);
  table_demo::GetGameInfo(&reply.json);
}

void BackEndGameInfoTest::OnClickPrivateContents(const std::string& _tableName) {
  OnClickPublicContentsh(_tableName);
}

// The common read of both tables. False means no backend or a failed reply, and the lists are then
// untouched. True says only that the reply succeeded: one without a row also leaves the old list
// in place.
bool BackEndGameInfoTest::ReadWeeks(const char* table, const char* column) {
  if (backend == nullptr) return false;
  BackendReply reply = backend->GetPrivateContents(table);
  if (!reply.success) {
    CheckError(reply);
    return false;
  }
  table_demo::LogReadKey(reply);
  // The view compares characters; comparing the two pointers would compare addresses. Any column
  // other than the schedule's is read as status.
  if (std::string_view(column) == kScheduleColumn) {
    GetGameInfo_Schedule(&reply.json);
  } else {
    GetGameInfo_Status(&reply.json);
  }
  return true;
}

void BackEndGameInfoTest::OnClickPrivateContents_Schedule() {
  ReadWeeks(kScheduleTable, kScheduleColumn);
}

// Returns a copy of the list. ReadWeeks's result is not passed on, so after a failed read the
// caller gets the weeks of an earlier one, or whatever else the list held.
std::vector<PlayerScheduleData> BackEndGameInfoTest::GetkPrivateContents_Schedule() {
  ReadWeeks(kScheduleTable, kScheduleColumn);
  return scheduleListByWeek;
}

void BackEndGameInfoTest::GetGameInfo_Schedule(const nlohmann::json* returnData) {
  if (returnData == nullptr || returnData->is_null()) return Log::Info("데이터가 없습니다.");
  Log::Info("데이터가 존재합니다.");
  if (const nlohmann::json* row = FirstRow(*returnData)) GetData_Schedule(*row);
}

void BackEndGameInfoTest::GetData_Schedule(const nlohmann::json& data) {
  // Clearing here makes a read replace the list instead of adding to it, and it happens only once
  // a row has been found.
  scheduleListByWeek.clear();
  for (const nlohmann::json* week : Weeks(data, kScheduleColumn)) {
    PlayerScheduleData record;
    for (size_t k = 0; k < kSlotKeys.size(); ++k) {
      // A slot that is missing or holds no plain value becomes the empty text, so a week with gaps
      // still counts as a week.
      record.weekData[k] = FirstElementText(*week, kSlotKeys[k]).value_or("");
    }
    scheduleListByWeek.push_back(std::move(record));
  }
}

void BackEndGameInfoTest::OnClickInsertData_Schedule() {
  if (backend == nullptr) return;
  // The new row starts with an empty map; weeks get into it through UpdateWeeks.
  LogInsert(backend->Insert(kScheduleTable, {{kScheduleColumn, nlohmann::json::object()}}));
}

void BackEndGameInfoTest::OnClickInsertData_Schedule_Test() {
  if (backend == nullptr) return;
  PlayerScheduleData week;
  for (size_t k = 0; k < kTestCodes.size(); ++k) week.weekData[k] = kTestCodes[k];
  // In nested braces, json makes an object of a list whose entries are all pairs starting with a
  // string, so this is a map of week0 and week1. Both carry the same plan.
  LogInsert(backend->Insert(
      kScheduleTable,
      {{kScheduleColumn, {{WeekName(0), ScheduleWeek(week)}, {WeekName(1), ScheduleWeek(week)}}}}));
}

// The key has to be fetched before the update, which addresses its row by it. The map passed in is
// sent as the column's value in one piece.
void BackEndGameInfoTest::UpdateWeeks(const char* table, const char* column, nlohmann::json weeks) {
  const std::string key = GetPrivateContentsIndate(table);
  Log::Info("indate = " + key);
  LogUpdate(backend->Update(table, key, {{column, std::move(weeks)}}));
}

void BackEndGameInfoTest::OnClickGameInfoUpdate_Schedule() {
  // Each tap adds a copy of the first week: a list of two is sent as three, with week2 equal to
  // week0. The check is needed because front() on an empty vector is undefined; an empty list is
  // sent as an empty map.
  if (!scheduleListByWeek.empty()) scheduleListByWeek.push_back(scheduleListByWeek.front());
  GameInfoUpdate_Schedule(scheduleListByWeek);
}

void BackEndGameInfoTest::GameInfoUpdate_Schedule(
    const std::vector<PlayerScheduleData>& newScheData) {
  if (backend == nullptr) return;
  nlohmann::json weeks = nlohmann::json::object();
  // Names come from the position in the list, so the numbering has no gaps, as Weeks needs when it
  // reads them back.
  for (size_t i = 0; i < newScheData.size(); ++i) weeks[WeekName(i)] = ScheduleWeek(newScheData[i]);
  UpdateWeeks(kScheduleTable, kScheduleColumn, std::move(weeks));
}

void BackEndGameInfoTest::OnClickPrivateContents_Status() {
  ReadWeeks(kStatusTable, kStatusColumn);
}

std::vector<PlayerStatuseData> BackEndGameInfoTest::GetkPrivateContents_Status() {
  ReadWeeks(kStatusTable, kStatusColumn);
  return statusListByWeek;
}

void BackEndGameInfoTest::GetGameInfo_Status(const nlohmann::json* returnData) {
  if (returnData == nullptr || returnData->is_null()) return Log::Info("데이터가 없습니다.");
  Log::Info("데이터가 존재합니다.");
  if (const nlohmann::json* row = FirstRow(*returnData)) GetData_Status(*row);
}

void BackEndGameInfoTest::GetData_Status(const nlohmann::json& data) {
  statusListByWeek.clear();
  for (const nlohmann::json* week : Weeks(data, kStatusColumn)) {
    // Cash is not among the visited fields and keeps the value a new record starts with.
    PlayerStatuseData record;
    ForEachTableField(record, [&](const std::string& key, int& value) {
      auto text = FirstElementText(*week, key);
      // An absent key and a text that ParseInt yields nothing for both give 0, so a week stored
      // with fewer keys still loads.
      value = text ? ParseInt(*text).value_or(0) : 0;
    });
    statusListByWeek.push_back(record);
  }
}

void BackEndGameInfoTest::OnClickInsertData_Status() {
  if (backend == nullptr) return;
  LogInsert(backend->Insert(kStatusTable, {{kStatusColumn, nlohmann::json::object()}}));
}

// The weeks of the status list are written with their values, and the schedule list is left
// as it is.
void BackEndGameInfoTest::OnClickGameInfoUpdate_Status() {
  GameInfoUpdate_Status(statusListByWeek);
}

void BackEndGameInfoTest::GameInfoUpdate_Status(
    const std::vector<PlayerStatuseData>& newStatusData) {
  if (backend == nullptr) return;
  nlohmann::json weeks = nlohmann::json::object();
  for (size_t i = 0; i < newStatusData.size(); ++i)
    weeks[WeekName(i)] = StatusWeek(newStatusData[i]);
  UpdateWeeks(kStatusTable, kStatusColumn, std::move(weeks));
}

void BackEndGameInfoTest::OnClickInsertData(const std::string& _insertTableName) {
  if (backend == nullptr) return;
  // Only this table has an insert here; another name just logs the general error.
  if (_insertTableName == "CashTable") return table_demo::InsertOldCashRow(*backend);
  Log::Warn(kCommonError);
}

void BackEndGameInfoTest::OnClickGameInfoUpdate() {
  if (backend != nullptr) table_demo::UpdateOldCash(*backend, *this);
}

void BackEndGameInfoTest::OnClickGameInfoDelete() {
  if (backend != nullptr) table_demo::DeleteCustomRow(*backend, deleteKey);
}

#endif  // NDEBUG
