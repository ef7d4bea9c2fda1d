// The commit record of the run in progress, "PlayerLiveData.xml" (ciphered like the other saves).
//
// Every step of a run (a finished slot, a part end, a week end, a rent payment, a popup the week
// end waits on, a time leap, ...) is committed by one atomic write of this record, which holds
// everything needed to continue, in one section per owning manager, under a sequence number.
// The other stores of the run (the weekly files, the run's settings keys) are derived from it:
// each section may name a derive step that brings its stores in line with a committed section.
// It runs after every commit, and at start-up from the record on disk, so a store left behind or
// ahead by a kill is rewritten from the record before anything reads it. See
// docs/persistence.md.
//
// The record is kept in two copies written in turn, each over its own bytes (no new file, no
// rename, so a commit is cheap enough for every step); the newer whole copy is the record, and a
// copy torn by a kill during its write leaves the other one, one step older. Commits are made at
// the end of any frame in which MarkDirty was called (surviving a killed process) and at once by
// Commit (part and week ends ask for a power cut too). While held (a slot
// being played out) end-of-frame commits wait, so an interrupted slot plays again from its start.
// A commit that fails (a full disk) is not derived from, stops further commits and is reported
// through commitFailed(); Commit() tries again.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/object.h"
#include "state/save_document.h"

class PlayerLiveData : public Component {
 public:
  static inline const SaveFile kSaveFile{"PlayerLiveData.xml", "", "PLAYERLIVEDATA"};
  // The two copies: the record's own name and its second copy.
  static constexpr std::array<const char*, 2> kCopies{"PlayerLiveData.xml", "PlayerLiveData-2.xml"};

  // One manager's part of the record.
  struct Section {
    std::string name;
    // Fills the section (attributes and children) from the owner's memory at every commit.
    std::function<void(pugi::xml_node)> save;
    // Brings the stores derived from this section in line with a committed one; may be empty.
    std::function<void(pugi::xml_node)> derive;
  };

  void Awake() override;
  // First frame, before any window reads a store: the derived stores are repaired from the
  // record on disk.
  void Start() override;
  void OnApplicationQuit() override;

  void AddSection(Section section);
  // The section as last committed (or read at start-up); nullopt when there is no record.
  std::optional<pugi::xml_node> Restore(std::string_view name) const;
  // Whether a committed record was found at start-up or has been written since.
  bool HasRecord() const { return bool(lastRecord_.document_element()); }
  // Whether the run is still to be taken from the record (or, with none, from the files): true
  // until the first commit of this session. Continue restores then; a later set-up call (a
  // second Continue from the title, a time leap) keeps the state in memory, which the record
  // only follows.
  bool Restoring() const { return !committedInSession_ && !durableAtEndOfFrame_; }
  uint64_t sequence() const { return sequence_; }
  // The record as last committed (or read at start-up), for tools that compare runs.
  const pugi::xml_document& record() const { return lastRecord_; }

  // A run was set up (new game or continue): from now on changes are committed.
  void BeginRun();
  // Continue: the random sequence goes on from where the record left it.
  void RestoreRandom();
  // Something the record holds changed: committed at the end of this frame (unless held).
  void MarkDirty() { dirty_ = true; }
  // Holds end-of-frame commits while a slot plays out; releasing leaves the changes dirty. A
  // durable commit asked for in this frame is made first.
  void SetHeld(bool held);
  // Commits now (when a run is set up) and derives the stores.
  std::expected<void, Error> Commit(Files::Durability durability = Files::Durability::kKill);
  // The end of a part or a time leap: released, and committed against a power cut at the end of
  // this frame, after the updates, so that its syncs never fall inside a window's update. A
  // failure shows as commitFailed() from then on.
  void CommitDurablyAtEndOfFrame();

  bool dirty() const { return dirty_; }
  bool commitFailed() const { return failed_; }

 private:
  void EndOfFrame();
  void Load();
  // Derives the sections of `root` but those `unchanged` since the record derived last (every
  // one at start-up).
  void Derive(pugi::xml_node root, const std::vector<bool>& unchanged);

  std::vector<Section> sections_;
  pugi::xml_document lastRecord_;  // as read at start or as last committed
  std::array<std::filesystem::path, 2> paths_;
  // The two copies as written, each kept open from its first commit on (after Load has read or
  // set aside what was there).
  std::array<std::unique_ptr<Files::InPlaceFile>, 2> copies_;
  std::vector<std::string> printed_;  // each section of the last record as printed in it
  size_t nextCopy_ = 0;  // the copy the next commit writes: not the one holding the record
  uint64_t sequence_ = 0;
  bool running_ = false;
  bool dirty_ = false;
  bool held_ = false;
  bool failed_ = false;
  bool committedInSession_ = false;
  bool durableAtEndOfFrame_ = false;  // the frame's commit must hold against a power cut
};
