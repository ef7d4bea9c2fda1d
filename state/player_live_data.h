// The live record of the run in progress, "PlayerLiveData.xml" (ciphered like the other saves).
//
// The weekly snapshots only hold the state at each week's end; the live record holds everything
// a run needs between them, so that quitting or killing the process loses nothing finished.
// Each owning manager adds a named section with a save callback; at Continue it reads its
// section back through Restore, which answers only when the record belongs to the run the
// status file holds now (same round, same number of weekly snapshots), else the owner falls back
// to the last snapshot. A record is written at the end of any frame in which MarkDirty was called,
// and at once by Write (a slot finished, a part ended). While held (a slot being played out)
// end-of-frame writes wait, so an interrupted slot plays again from its start.
#pragma once

#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/object.h"
#include "state/save_document.h"

class XmlPlayerStatusData;

class PlayerLiveData : public Component {
 public:
  static inline const SaveFile kSaveFile{"PlayerLiveData.xml", "", "PLAYERLIVEDATA"};

  // Link: the status file, whose current round and snapshot count identify the run.
  XmlPlayerStatusData* xmlPlayerStatData = nullptr;

  void Awake() override;
  void OnApplicationQuit() override;

  // Adds a section; `save` fills its element (attributes and children) at every write.
  void AddSection(std::string name, std::function<void(pugi::xml_node)> save);
  // The section as last written, when that record belongs to the current run; else nullopt.
  std::optional<pugi::xml_node> Restore(std::string_view name) const;

  // A run was set up (new game or continue): from now on changes are written.
  void BeginRun();
  // Something the record holds changed: written at the end of this frame (unless held).
  void MarkDirty() { dirty_ = true; }
  // Holds end-of-frame writes while a slot plays out; releasing leaves the changes dirty.
  void SetHeld(bool held) { held_ = held; }
  // Writes the record now (when a run is set up); a failure is logged and retried next frame.
  std::expected<void, Error> Write();

  bool dirty() const { return dirty_; }

 private:
  struct Section {
    std::string name;
    std::function<void(pugi::xml_node)> save;
  };
  struct Stamp {
    int round = 0;
    int weeks = 0;
  };

  void EndOfFrame();
  std::optional<Stamp> CurrentStamp() const;
  void Load();

  std::vector<Section> sections_;
  pugi::xml_document lastRecord_;  // as read at start or as last written
  std::filesystem::path xmlPath_;
  bool running_ = false;
  bool dirty_ = false;
  bool held_ = false;
};
