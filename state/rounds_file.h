// A save file that keeps one list of weekly records per run ("round"), the last round being the
// run in progress. The current round's list is one shared object: whoever holds it appends to
// the file's last round. The file is a store derived from the run's commit record: its owner
// changes the list in memory, and the record's derive step brings the file in line (Follow) and
// writes it when it differs from what was last written (SaveIfChanged).
#pragma once

#include <algorithm>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "state/save_document.h"
#include "state/xml_fields.h"

// `Layout` gives the file (kSaveFile, kWritesSeedOut) and one record's element:
// static std::expected<Record, Error> Read(pugi::xml_node item);
// static void Write(pugi::xml_node item, const Record& record);
template <class Record, class Layout>
class RoundsFile : public Component {
 public:
  using List = std::vector<Record>;
  using ListPtr = std::shared_ptr<List>;
  // A run has 64 weeks: a round holding more was damaged, and the rest is not read.
  static constexpr size_t kWeeksInRun = 64;

  std::vector<ListPtr> rounds;
  std::filesystem::path xmlPath;

  void Awake() override {
    xmlPath = SaveDocument::PathFor(scene().platform(), Layout::kSaveFile.fileName);
    auto source =
        SaveDocument::LoadFileOrSeed(scene().platform(), Layout::kSaveFile,
                                     [this](pugi::xml_node root) { return ReadRounds(root); });
    if (!source) {
      Log::Errorf("{}: {}", Layout::kSaveFile.fileName, source.error().message);
      return;
    }
    if (*source == SaveSource::kFile) NoteWritten();
    if (*source == SaveSource::kSeed && Layout::kWritesSeedOut) (void)Write(kSeedWriteOut);
  }

  // The current round's list (the very object held), or a new empty list when there is none.
  ListPtr GetData() const { return rounds.empty() ? std::make_shared<List>() : rounds.back(); }

  // `list` becomes the current round (replacing it, or the first round), then the file is written.
  std::expected<void, Error> SaveData(ListPtr list) {
    SetCurrent(std::move(list));
    return Write();
  }

  // `list` becomes the current round, in memory; the file follows at the next derive.
  void SetCurrent(ListPtr list) {
    if (rounds.empty()) {
      rounds.push_back(std::move(list));
    } else {
      rounds.back() = std::move(list);
    }
  }

  // Opens a new empty round, in memory.
  void AppendRound() { rounds.push_back(std::make_shared<List>()); }

  // Brings the rounds in line with a committed run: `roundCount` rounds (at least one), the
  // current one holding `count` records whose last ones are `window`. Records before the window
  // that the file lost (a file set aside) are filled with the window's first, so the count holds.
  void Follow(size_t roundCount, size_t count, const List& window) {
    roundCount = std::max<size_t>(roundCount, 1);
    if (rounds.size() > roundCount) rounds.resize(roundCount);
    while (rounds.size() < roundCount) AppendRound();
    List& current = *rounds.back();
    const size_t first = count - std::min(count, window.size());
    if (current.size() > count) current.resize(count);
    if (current.size() < first && !window.empty()) {
      Log::Warnf("{} lost weeks {} to {}; they are filled from week {}", Layout::kSaveFile.fileName,
                 current.size() + 1, first, first + 1);
      current.resize(first, window.front());
    }
    current.resize(std::max(current.size(), first));
    for (size_t i = first; i < count; ++i) {
      const Record& record = window[i - first];
      if (i < current.size()) {
        if (!(current[i] == record)) current[i] = record;
      } else {
        current.push_back(record);
      }
    }
  }

  // A derive step: Follow the committed counts and `window` (the record's element of its last
  // weeks, as `read` makes a List of it: std::optional<List>, empty when unreadable), then
  // SaveIfChanged. A window with the same counts and element as the last one followed and
  // written, with no other write since, is not read at all: the record keeps only those weeks,
  // so the weeks before them never change once written. False when `read` could not read it.
  template <class Read>
  bool FollowWindow(int roundCount, int count, pugi::xml_node window, Read read) {
    if (followed_ && followed_->roundCount == roundCount && followed_->count == count &&
        followed_->writes == writes_ &&
        XmlFields::SameTree(window, followed_->window.first_child())) {
      return true;
    }
    std::optional<List> records = read(window);
    if (!records) return false;
    Follow(static_cast<size_t>(roundCount), static_cast<size_t>(count), *records);
    if (!SaveIfChanged()) return true;  // logged; tried again at the next derive
    if (!followed_) followed_.emplace();
    followed_->roundCount = roundCount;
    followed_->count = count;
    followed_->writes = writes_;
    followed_->window.reset();
    followed_->window.append_copy(window);
    return true;
  }

  // Writes the file when the rounds differ from what it holds.
  std::expected<void, Error> SaveIfChanged() {
    if (writtenRounds_ && rounds.size() == *writtenRounds_ && !rounds.empty() &&
        *rounds.back() == writtenLast_) {
      return {};
    }
    return Write();
  }

  // The whole list of rounds as the plain inner XML of the file: what the XML writer prints of
  // one SET element per round holding one item per record. A record printed for an earlier write
  // and unchanged since prints the same, so only the weeks that changed are printed again.
  std::string InnerXml() const {
    std::string text;
    printed_.resize(rounds.size());
    for (size_t r = 0; r < rounds.size(); ++r) {
      const List& round = *rounds[r];
      std::vector<PrintedRecord>& printed = printed_[r];
      if (round.empty()) {
        printed.clear();
        text += "<SET/>";
        continue;
      }
      printed.resize(round.size());
      text += "<SET>";
      for (size_t i = 0; i < round.size(); ++i) {
        if (!printed[i].text || !(printed[i].record == round[i])) {
          pugi::xml_document item;
          Layout::Write(item.append_child("item"), round[i]);
          printed[i] = {round[i], SaveDocument::ElementXml(item.document_element())};
        }
        text += *printed[i].text;
      }
      text += "</SET>";
    }
    return text;
  }

 private:
  std::expected<void, Error> ReadRounds(pugi::xml_node root) {
    std::vector<ListPtr> read;
    for (pugi::xml_node set : XmlFields::Elements(root)) {
      auto list = std::make_shared<List>();
      for (pugi::xml_node item : XmlFields::Elements(set)) {
        if (list->size() == kWeeksInRun) {
          Log::Warnf("{}: a round holds more than {} weeks; the rest is not read",
                     Layout::kSaveFile.fileName, kWeeksInRun);
          break;
        }
        auto record = Layout::Read(item);
        if (!record) return std::unexpected(record.error());
        list->push_back(std::move(*record));
      }
      read.push_back(std::move(list));
    }
    rounds = std::move(read);
    return {};
  }

  std::expected<void, Error> Write(Files::Durability durability = Files::Durability::kPowerLoss) {
    ++writes_;
    auto written = SaveDocument::WriteCipheredInner(xmlPath, Layout::kSaveFile.rootName, InnerXml(),
                                                    durability);
    if (!written) {
      Log::Errorf("{} not written: {}", Layout::kSaveFile.fileName, written.error().message);
      return written;
    }
    NoteWritten();
    return written;
  }

  // Earlier rounds never change once a later one exists, so the count and a copy of the last
  // round tell whether the file is behind.
  void NoteWritten() {
    writtenRounds_ = rounds.size();
    writtenLast_ = rounds.empty() ? List() : *rounds.back();
  }

  // What the file on disk holds: its round count (none while no file was read or written) and a
  // copy of its last round.
  std::optional<size_t> writtenRounds_;
  List writtenLast_;
  // Counts the writes tried, so a noted derive knows whether another write came after it.
  uint64_t writes_ = 0;
  struct FollowedWindow {
    int roundCount = 0;
    int count = 0;
    uint64_t writes = 0;
    pugi::xml_document window;
  };
  std::optional<FollowedWindow> followed_;
  // Each record as last printed, by round and place.
  struct PrintedRecord {
    Record record;
    std::optional<std::string> text;
  };
  mutable std::vector<std::vector<PrintedRecord>> printed_;
};
