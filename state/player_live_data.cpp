// The live record of the run in progress: sections written together, read back per owner.
#include "state/player_live_data.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "state/xml_fields.h"
#include "state/xml_player_status_data.h"

namespace {
// The first element of a record names the run it belongs to.
constexpr const char* kRunElement = "RUN";
constexpr const char* kRoundAttribute = "ROUND";
constexpr const char* kWeeksAttribute = "WEEKS";
}  // namespace

void PlayerLiveData::Awake() {
  xmlPath_ = SaveDocument::PathFor(scene().platform(), kSaveFile.fileName);
  Load();
  scene().AddEndOfFrameHook([this] { EndOfFrame(); });
}

void PlayerLiveData::OnApplicationQuit() { EndOfFrame(); }

void PlayerLiveData::Load() {
  if (!Files::Exists(xmlPath_)) return;
  auto document = SaveDocument::ReadCiphered(xmlPath_, kSaveFile.rootName);
  std::expected<void, Error> valid;
  if (!document) {
    valid = std::unexpected(document.error());
  } else {
    pugi::xml_node run = (*document)->document_element().child(kRunElement);
    auto round = XmlFields::Int(run, kRoundAttribute);
    auto weeks = XmlFields::Int(run, kWeeksAttribute);
    if (!round) valid = std::unexpected(round.error());
    if (!weeks) valid = std::unexpected(weeks.error());
  }
  if (!valid) {
    (void)SaveDocument::SetAside(scene().platform(), xmlPath_, valid.error().message);
    return;
  }
  lastRecord_.reset(**document);
}

void PlayerLiveData::AddSection(std::string name, std::function<void(pugi::xml_node)> save) {
  sections_.push_back({std::move(name), std::move(save)});
}

std::optional<PlayerLiveData::Stamp> PlayerLiveData::CurrentStamp() const {
  if (xmlPlayerStatData == nullptr) return std::nullopt;
  const auto& rounds = xmlPlayerStatData->rounds;
  return Stamp{static_cast<int>(rounds.size()),
               rounds.empty() ? 0 : static_cast<int>(rounds.back()->size())};
}

std::optional<pugi::xml_node> PlayerLiveData::Restore(std::string_view name) const {
  pugi::xml_node root = lastRecord_.document_element();
  std::optional<Stamp> now = CurrentStamp();
  if (!root || !now) return std::nullopt;
  pugi::xml_node run = root.child(kRunElement);
  if (run.attribute(kRoundAttribute).as_int(-1) != now->round ||
      run.attribute(kWeeksAttribute).as_int(-1) != now->weeks) {
    return std::nullopt;
  }
  pugi::xml_node section = root.child(std::string(name).c_str());
  if (!section) return std::nullopt;
  return section;
}

void PlayerLiveData::BeginRun() {
  running_ = true;
  dirty_ = true;
}

std::expected<void, Error> PlayerLiveData::Write() {
  std::optional<Stamp> stamp = CurrentStamp();
  if (!running_ || !stamp) return {};
  pugi::xml_document record;
  pugi::xml_node root = record.append_child(kSaveFile.rootName.c_str());
  pugi::xml_node run = root.append_child(kRunElement);
  XmlFields::AddInt(run, kRoundAttribute, stamp->round);
  XmlFields::AddInt(run, kWeeksAttribute, stamp->weeks);
  for (const Section& section : sections_) section.save(root.append_child(section.name.c_str()));
  auto written = SaveDocument::WriteCiphered(xmlPath_, record);
  if (!written) {
    Log::Errorf("{} not written: {}", kSaveFile.fileName, written.error().message);
    return written;
  }
  lastRecord_.reset(record);
  dirty_ = false;
  return {};
}

void PlayerLiveData::EndOfFrame() {
  if (dirty_ && !held_) (void)Write();
}
