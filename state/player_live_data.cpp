// The commit record of the run: sections written together under a sequence number, read back per
// owner, and the derived stores brought in line after each commit and at start-up.
#include "state/player_live_data.h"

#include <utility>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/scene.h"
#include "state/xml_fields.h"

namespace {
// The record's first element: its sequence number and where the random sequence stood.
constexpr const char* kRunElement = "RUN";
constexpr const char* kSequenceAttribute = "SEQ";
constexpr const char* kSeedAttribute = "RANDOMSEED";
constexpr const char* kDrawsAttribute = "RANDOMDRAWS";

std::optional<uint64_t> Unsigned(pugi::xml_node node, const char* attribute) {
  const pugi::xml_attribute value = node.attribute(attribute);
  const std::string_view text = value.as_string();
  if (!value || text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return value.as_ullong();
}
}  // namespace

void PlayerLiveData::Awake() {
  for (size_t i = 0; i < paths_.size(); ++i) {
    paths_[i] = SaveDocument::PathFor(scene().platform(), kCopies[i]);
  }
  Load();
  scene().AddEndOfFrameHook([this] { EndOfFrame(); });
}

void PlayerLiveData::Start() {
  if (HasRecord()) Derive(lastRecord_.document_element(), {});
}

void PlayerLiveData::OnApplicationQuit() { EndOfFrame(); }

namespace {
// One copy of the record as read: its document and sequence number, or why it cannot be used.
struct Copy {
  pugi::xml_document document;
  std::optional<uint64_t> sequence;
  std::string problem;
};

void ReadCopy(const std::filesystem::path& path, Copy& copy) {
  auto document = SaveDocument::ReadCiphered(path, PlayerLiveData::kSaveFile.rootName);
  if (!document) {
    copy.problem = document.error().message;
    return;
  }
  pugi::xml_node run = (*document)->document_element().child(kRunElement);
  copy.sequence = Unsigned(run, kSequenceAttribute);
  if (!copy.sequence || !Unsigned(run, kSeedAttribute) || !Unsigned(run, kDrawsAttribute)) {
    copy.sequence.reset();
    copy.problem = "no sequence number: written by an earlier version";
    return;
  }
  copy.document.reset(**document);
}
}  // namespace

// The newer whole copy is the record. One that cannot be read beside a good one was torn by a
// kill in the middle of its commit and is simply written again next; when neither can be read,
// both are set aside and the run goes on from its files.
void PlayerLiveData::Load() {
  std::array<Copy, 2> copies;
  std::optional<size_t> newest;
  for (size_t i = 0; i < copies.size(); ++i) {
    if (!Files::Exists(paths_[i])) continue;
    ReadCopy(paths_[i], copies[i]);
    if (copies[i].sequence && (!newest || *copies[i].sequence > *copies[*newest].sequence)) {
      newest = i;
    }
  }
  if (!newest) {
    for (size_t i = 0; i < copies.size(); ++i) {
      if (Files::Exists(paths_[i])) {
        (void)SaveDocument::SetAside(scene().platform(), paths_[i], copies[i].problem);
      }
    }
    return;
  }
  const size_t other = 1 - *newest;
  if (Files::Exists(paths_[other]) && !copies[other].sequence) {
    Log::Infof("{} was left by an interrupted commit ({}); the record is {}", kCopies[other],
               copies[other].problem, kCopies[*newest]);
  }
  sequence_ = *copies[*newest].sequence;
  lastRecord_.reset(copies[*newest].document);
  nextCopy_ = other;
}

void PlayerLiveData::AddSection(Section section) { sections_.push_back(std::move(section)); }

std::optional<pugi::xml_node> PlayerLiveData::Restore(std::string_view name) const {
  pugi::xml_node section = lastRecord_.document_element().child(std::string(name).c_str());
  if (!section) return std::nullopt;
  return section;
}

void PlayerLiveData::BeginRun() {
  running_ = true;
  dirty_ = true;
}

void PlayerLiveData::RestoreRandom() {
  pugi::xml_node run = lastRecord_.document_element().child(kRunElement);
  auto seed = Unsigned(run, kSeedAttribute);
  auto draws = Unsigned(run, kDrawsAttribute);
  if (seed && draws) scene().platform().random.Restore({*seed, *draws});
}

std::expected<void, Error> PlayerLiveData::Commit(Files::Durability durability) {
  if (!running_) return {};
  pugi::xml_document record;
  pugi::xml_node root = record.append_child(kSaveFile.rootName.c_str());
  pugi::xml_node run = root.append_child(kRunElement);
  const Random::State random = scene().platform().random.state();
  run.append_attribute(kSequenceAttribute).set_value(sequence_ + 1);
  run.append_attribute(kSeedAttribute).set_value(random.seed);
  run.append_attribute(kDrawsAttribute).set_value(random.draws);
  // A section that is the same as in the last record prints as it did there: most steps change
  // two or three of them.
  const pugi::xml_node last = lastRecord_.document_element();
  printed_.resize(sections_.size());
  std::vector<std::string> printed(sections_.size());
  std::vector<bool> unchanged(sections_.size());
  std::string inner = SaveDocument::ElementXml(run);
  for (size_t i = 0; i < sections_.size(); ++i) {
    pugi::xml_node node = root.append_child(sections_[i].name.c_str());
    sections_[i].save(node);
    const pugi::xml_node before = last.child(sections_[i].name.c_str());
    unchanged[i] = before && XmlFields::SameTree(node, before);
    printed[i] =
        unchanged[i] && !printed_[i].empty() ? printed_[i] : SaveDocument::ElementXml(node);
    inner += printed[i];
  }
  auto text = SaveDocument::CipheredText(kSaveFile.rootName, inner);
  std::unique_ptr<Files::InPlaceFile>& copy = copies_[nextCopy_];
  if (!copy) copy = std::make_unique<Files::InPlaceFile>(paths_[nextCopy_]);
  auto written = text ? copy->Overwrite(*text, durability)
                      : std::expected<void, Error>(std::unexpect, text.error());
  if (!written) {
    if (!failed_) Log::Errorf("{} not written: {}", kSaveFile.fileName, written.error().message);
    failed_ = true;
    return written;
  }
  failed_ = false;
  committedInSession_ = true;
  durableAtEndOfFrame_ = false;
  nextCopy_ = 1 - nextCopy_;
  ++sequence_;
  lastRecord_ = std::move(record);
  printed_ = std::move(printed);
  dirty_ = false;
  Derive(lastRecord_.document_element(), unchanged);
  // What a power cut keeps of the run, its mirrored keys keep too.
  if (durability == Files::Durability::kPowerLoss) settings().FlushMirrorsAtEndOfFrame();
  return {};
}

// Only derive steps write the derived stores, so a section that is the same as the one derived
// last has nothing to bring in line.
void PlayerLiveData::Derive(const pugi::xml_node root, const std::vector<bool>& unchanged) {
  // The keys the steps set mirror this record, which sets them again at the next start.
  settings().SetMirroring(true);
  for (size_t i = 0; i < sections_.size(); ++i) {
    const Section& section = sections_[i];
    if (!section.derive || (i < unchanged.size() && unchanged[i])) continue;
    pugi::xml_node node = root.child(section.name.c_str());
    if (node) section.derive(node);
  }
  settings().SetMirroring(false);
}

void PlayerLiveData::SetHeld(bool held) {
  if (held && durableAtEndOfFrame_) EndOfFrame();
  held_ = held;
}

void PlayerLiveData::CommitDurablyAtEndOfFrame() {
  held_ = false;
  dirty_ = true;
  durableAtEndOfFrame_ = true;
}

// A failed commit is not tried again every frame: the save-failure notice offers the retry.
void PlayerLiveData::EndOfFrame() {
  if (!dirty_ || held_ || failed_) return;
  const bool durable = std::exchange(durableAtEndOfFrame_, false);
  (void)Commit(durable ? Files::Durability::kPowerLoss : Files::Durability::kKill);
}
