// A save file that keeps one list of weekly records per run ("round"), the last round being the
// run in progress. The current round's list is one shared object: whoever holds it appends to
// the file's last round, and SaveData of that same list only writes the file.
#pragma once

#include <expected>
#include <memory>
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
    if (*source == SaveSource::kSeed && Layout::kWritesSeedOut) (void)Write();
  }

  // The current round's list (the very object held), or a new empty list when there is none.
  ListPtr GetData() const { return rounds.empty() ? std::make_shared<List>() : rounds.back(); }

  // `list` becomes the current round (replacing it, or the first round), then the file is written.
  std::expected<void, Error> SaveData(ListPtr list) {
    if (rounds.empty()) {
      rounds.push_back(std::move(list));
    } else {
      rounds.back() = std::move(list);
    }
    return Write();
  }

  // Opens a new empty round; written at the next save.
  void AppendRound() { rounds.push_back(std::make_shared<List>()); }

  // The whole list of rounds as the plain inner XML of the file.
  std::string InnerXml() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(Layout::kSaveFile.rootName.c_str());
    for (const ListPtr& round : rounds) {
      pugi::xml_node set = root.append_child("SET");
      for (const Record& record : *round) Layout::Write(set.append_child("item"), record);
    }
    return SaveDocument::InnerXml(document);
  }

 private:
  std::expected<void, Error> ReadRounds(pugi::xml_node root) {
    std::vector<ListPtr> read;
    for (pugi::xml_node set : XmlFields::Elements(root)) {
      auto list = std::make_shared<List>();
      for (pugi::xml_node item : XmlFields::Elements(set)) {
        auto record = Layout::Read(item);
        if (!record) return std::unexpected(record.error());
        list->push_back(std::move(*record));
      }
      read.push_back(std::move(list));
    }
    rounds = std::move(read);
    return {};
  }

  std::expected<void, Error> Write() {
    auto written =
        SaveDocument::WriteCipheredInner(xmlPath, Layout::kSaveFile.rootName, InnerXml());
    if (!written) {
      Log::Errorf("{} not written: {}", Layout::kSaveFile.fileName, written.error().message);
    }
    return written;
  }
};
