// Whole-file reads and crash-safe writes in the data folder.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/error.h"

namespace Files {
bool Exists(const std::filesystem::path& p);
std::expected<std::string, Error> ReadAll(const std::filesystem::path& p);
// How far a write must survive: a killed process always (a rename over the old file is atomic),
// and with kPowerLoss also a power cut (the file and its folder are synced before and after the
// rename).
enum class Durability { kKill, kPowerLoss };
// Writes a temporary file in the same folder and renames it over the old one: afterwards the
// file holds either the old or the new content, never a mix. A simulated full disk (see
// fault_points.h) fails it before anything is written.
std::expected<void, Error> WriteAtomic(const std::filesystem::path& p, std::string_view content,
                                       Durability durability = Durability::kPowerLoss);
// A file written again and again over its own bytes (a copy of the saved run, written at every
// step): made when missing, padded with spaces when it was longer, with no new file and no
// rename, and kept open from its first write, so that each later write is one write call. A kill
// during a write can leave it torn, so it is for one of two alternating copies whose reader takes
// the newest whole one. A simulated full disk fails a write before any byte.
class InPlaceFile {
 public:
  explicit InPlaceFile(std::filesystem::path p) : path_(std::move(p)) {}
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;
  std::expected<void, Error> Overwrite(std::string_view content, Durability durability);

 private:
  std::expected<void, Error> Open();

  std::filesystem::path path_;
  int fd_ = -1;
  size_t size_ = 0;            // the file's length: a shorter content is padded to it
  bool folderSynced_ = false;  // the folder holds the file's name against a power cut
  std::string padded_;
};

// Syncs a file written by someone else (a store's library) and the folder holding its name, so
// both survive a power cut.
std::expected<void, Error> SyncWithFolder(const std::filesystem::path& p);

// Moves an unreadable file aside as NAME.unreadable-yyyyMMddHHmmss (the given local time) so
// that nothing is overwritten unread. Returns the new path.
std::expected<std::filesystem::path, Error> MoveAside(const std::filesystem::path& p,
                                                      const LocalTime& now);
}  // namespace Files
