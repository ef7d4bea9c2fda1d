// DataController's section of the commit record: the numbers, the run's progress, the weekday-end
// copies and the last weeks' snapshots; read back at Continue; and the stores that follow it (the
// status file, the run's settings keys).
#include <algorithm>

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/settings.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "state/xml_fields.h"

namespace {

constexpr const char* kNumbersAttribute = "NUMBERS";
constexpr const char* kWeekdayEndAttribute = "WEEKDAYEND";
constexpr const char* kValuesAttribute = "V";
constexpr const char* kWeekdayEndsElement = "WEEKDAYENDS";
constexpr const char* kSnapshotsElement = "SNAPSHOTS";
constexpr const char* kWeekAttribute = "WEEK";
constexpr const char* kRoundsAttribute = "ROUNDS";
constexpr const char* kWeeksAttribute = "WEEKS";
constexpr int kMaxRounds = 100000;
constexpr int kMaxCount = 999;
// Snapshots the record keeps: those a leap of the longest kind needs (the week before the one
// returned to holds its starting numbers).
constexpr int kKeptSnapshots = DataController::kLeapWeeks + 1;

struct CountField {
  const char* attribute;
  int DataController::*field;
  int lo, hi;
};
// The run's counts and progress the record keeps besides the snapshot fields.
constexpr CountField kRunFields[] = {
    {"RESUME", &DataController::m_Resume, 0, kMaxCount},
    {"SKIPADS", &DataController::m_Skip_Ads, 0, kMaxCount},
    {"SKIPCASH", &DataController::m_Skip_Cash, 0, kMaxCount},
    {"WASPLAYING", &DataController::wasPlaying, 0, 1},
    {"PLAYROUND", &DataController::playRound, 0, kMaxRounds},
    {"WEEKNUMBER", &DataController::weekNum, 0, kMaxRounds},
    {"DAYOREND", &DataController::dayOrEnd, 0, 1},
};

// The settings keys that mirror the run, and where their values stand in the section.
struct MirroredInt {
  const char* key;
  const char* attribute;
};
constexpr MirroredInt kMirroredInts[] = {
    {"Resume", "RESUME"},         {"SkipAds", "SKIPADS"},     {"SkipCash", "SKIPCASH"},
    {"WasPlaying", "WASPLAYING"}, {"PlayRound", "PLAYROUND"}, {"WeekNumber", "WEEKNUMBER"},
    {"DayOrEnd", "DAYOREND"},
};

std::expected<PlayerStatuseData, Error> Snapshot(pugi::xml_node node, const char* attribute) {
  return ParseStatusFieldsText(node.attribute(attribute).as_string());
}

// Where each snapshot of the section stands, for the kept texts: the two of the live numbers,
// then the weeks, then the weekday-end copies.
constexpr size_t kNumbersAt = 0;
constexpr size_t kWeekdayEndAt = 1;
constexpr size_t kWeeksAt = 2;
constexpr size_t kCopiesAt = kWeeksAt + static_cast<size_t>(kKeptSnapshots);

void AddSnapshot(pugi::xml_node node, const char* attribute, const std::string& text) {
  node.append_attribute(attribute).set_value(text.c_str());
}

// The snapshots of a section: the last weeks of the run.
std::expected<PlayerStatusList, Error> ReadSnapshots(pugi::xml_node list, SnapshotTexts& texts) {
  PlayerStatusList read;
  for (pugi::xml_node item : XmlFields::Elements(list)) {
    auto snapshot =
        texts.Parse(kWeeksAt + read.size(), item.attribute(kValuesAttribute).as_string());
    if (!snapshot) return std::unexpected(snapshot.error());
    read.push_back(*snapshot);
  }
  return read;
}

}  // namespace

void DataController::SaveLiveSection(pugi::xml_node section) const {
  AddSnapshot(section, kNumbersAttribute, savedSnapshots_.Text(kNumbersAt, BuildSnapshot()));
  AddSnapshot(section, kWeekdayEndAttribute, savedSnapshots_.Text(kWeekdayEndAt, tmpPlayerStatus));
  for (const CountField& count : kRunFields) {
    XmlFields::AddInt(section, count.attribute, this->*count.field);
  }
  XmlFields::AddText(section, "NAME", playerName);
  const int rounds =
      xmlPlayerStatData != nullptr ? static_cast<int>(xmlPlayerStatData->rounds.size()) : 1;
  const int weeks = static_cast<int>(playerStatusList->size());
  XmlFields::AddInt(section, kRoundsAttribute, rounds);
  XmlFields::AddInt(section, kWeeksAttribute, weeks);
  pugi::xml_node snapshots = section.append_child(kSnapshotsElement);
  size_t at = kWeeksAt;
  for (int week = std::max(0, weeks - kKeptSnapshots); week < weeks; ++week) {
    AddSnapshot(snapshots.append_child("item"), kValuesAttribute,
                savedSnapshots_.Text(at++, (*playerStatusList)[static_cast<size_t>(week)]));
  }
  pugi::xml_node copies = section.append_child(kWeekdayEndsElement);
  at = kCopiesAt;
  for (const auto& [week, copy] : weekdayEnds) {
    if (week < weeks - kLeapWeeks) continue;
    pugi::xml_node item = copies.append_child("item");
    XmlFields::AddInt(item, kWeekAttribute, week);
    AddSnapshot(item, kValuesAttribute, savedSnapshots_.Text(at++, copy));
  }
}

bool DataController::RestoreLiveSection() {
  if (liveData == nullptr) return false;
  std::optional<pugi::xml_node> section = liveData->Restore(kLiveSection);
  if (!section) return false;
  auto numbers = Snapshot(*section, kNumbersAttribute);
  auto weekdayEnd = Snapshot(*section, kWeekdayEndAttribute);
  std::expected<void, Error> read = !numbers      ? std::unexpected(numbers.error())
                                    : !weekdayEnd ? std::unexpected(weekdayEnd.error())
                                                  : std::expected<void, Error>();
  std::map<int, PlayerStatuseData> copies;
  for (pugi::xml_node item : XmlFields::Elements(section->child(kWeekdayEndsElement))) {
    if (!read) break;
    auto week = XmlFields::IntIn(item, kWeekAttribute, 0, kLastWeek);
    auto copy = Snapshot(item, kValuesAttribute);
    if (!week || !copy) {
      read = std::unexpected(!week ? week.error() : copy.error());
      break;
    }
    copies[*week] = *copy;
  }
  int counts[std::size(kRunFields)] = {};
  for (size_t i = 0; read && i < std::size(kRunFields); ++i) {
    const CountField& f = kRunFields[i];
    auto value = XmlFields::IntIn(*section, f.attribute, f.lo, f.hi);
    if (value) {
      counts[i] = *value;
    } else {
      read = std::unexpected(value.error());
    }
  }
  if (!read) {
    Log::Warnf("the record of the numbers is unreadable ({}); taking the last snapshot",
               read.error().message);
    return false;
  }
  ApplySnapshot(*numbers);
  tmpPlayerStatus = *weekdayEnd;
  weekdayEnds = std::move(copies);
  for (size_t i = 0; i < std::size(kRunFields); ++i) this->*kRunFields[i].field = counts[i];
  playerName = XmlFields::Text(*section, "NAME");
  if (playerName.empty()) playerName = heroine::kScriptName;
  return true;
}

// The status file holds every week of every round; the record the last weeks of this one. The
// file is brought in line with the record (behind after a kill, ahead of a commit that never
// came), then the run's settings keys are mirrored.
void DataController::DeriveLiveSection(pugi::xml_node section) {
  auto rounds = XmlFields::IntIn(section, kRoundsAttribute, 1, kMaxRounds);
  auto weeks = XmlFields::IntIn(section, kWeeksAttribute, 0, kLastWeek);
  const bool followed =
      rounds && weeks && xmlPlayerStatData != nullptr &&
      xmlPlayerStatData->FollowWindow(
          *rounds, *weeks, section.child(kSnapshotsElement), [this](pugi::xml_node snapshots) {
            auto window = ReadSnapshots(snapshots, derivedSnapshots_);
            return window ? std::optional(std::move(*window)) : std::nullopt;
          });
  if (!followed) Log::Warn("the status file cannot follow an unreadable record of the numbers");
  for (const MirroredInt& mirror : kMirroredInts) {
    settings().SetInt(mirror.key, section.attribute(mirror.attribute).as_int(0));
  }
  if (auto numbers =
          derivedSnapshots_.Parse(kNumbersAt, section.attribute(kNumbersAttribute).as_string())) {
    settings().SetInt("Money", numbers->Money);
  }
  settings().SetString("PlayerName", XmlFields::Text(section, "NAME"));
}
