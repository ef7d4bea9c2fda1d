// Whole-file reads and crash-safe writes: a new file is fully on disk before it replaces the old.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "platform/fault_points.h"
#include "platform/formats.h"

namespace fs = std::filesystem;

namespace {
std::string Reason() { return std::strerror(errno); }

std::string Name(const fs::path& p) { return p.string(); }

fs::path Folder(const fs::path& p) {
  fs::path folder = p.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

bool WriteWhole(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Opens `p` read-only with `flags` added, syncs it and closes it; `what` names it in a failure.
std::expected<void, Error> SyncPath(const fs::path& p, int flags, std::string_view what) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (fd < 0) return Fail(fmt::format("cannot open {}{}: {}", what, Name(p), Reason()));
  bool synced = ::fsync(fd) == 0;
  std::string reason = Reason();
  ::close(fd);
  if (!synced) return Fail(fmt::format("cannot sync {}{}: {}", what, Name(p), reason));
  return {};
}

// The rename itself lives in the folder's entry list, so the folder is synced too; otherwise a
// power cut could bring back the old name.
std::expected<void, Error> SyncFolder(const fs::path& folder) {
  return SyncPath(folder, O_DIRECTORY, "folder ");
}

// Writes content to an open temporary file, syncs it when asked and closes the descriptor.
std::expected<void, Error> FillAndClose(int fd, const std::string& name, std::string_view content,
                                        bool sync) {
  bool written = WriteWhole(fd, content) && (!sync || ::fsync(fd) == 0);
  std::string reason = written ? "" : Reason();
  if (::close(fd) != 0 && written) {
    written = false;
    reason = Reason();
  }
  if (!written) return Fail(fmt::format("cannot write {}: {}", name, reason));
  return {};
}

// A free name for the set-aside copy: the stamp, then -2, -3 ... if a copy was made in the same
// second, so that an older copy is never replaced.
fs::path FreeAsideName(const fs::path& p, const LocalTime& now) {
  std::string base = p.string() + ".unreadable-" + FormatTimestamp(now);
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = fmt::format("{}-{}", base, n);
  return candidate;
}
}  // namespace

namespace Files {

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(p, ec);
}

std::expected<std::string, Error> ReadAll(const fs::path& p) {
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(fmt::format("cannot open {}: {}", Name(p), Reason()));
  std::string content;
  char buffer[1 << 16];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    content.append(buffer, static_cast<size_t>(got));
  }
  std::string reason = got < 0 ? Reason() : "";
  ::close(fd);
  if (got < 0) return Fail(fmt::format("cannot read {}: {}", Name(p), reason));
  return content;
}

std::expected<void, Error> WriteAtomic(const fs::path& p, std::string_view content,
                                       Durability durability) {
  if (!FaultPoints::Reach(p.filename().string())) {
    return Fail(fmt::format("cannot write {}: no space left on device", Name(p)));
  }
  const bool sync = durability == Durability::kPowerLoss;
  // The temporary file sits in the same folder: a rename is atomic only within one file system.
  std::string temporary = p.string() + ".tmp-XXXXXX";
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(fmt::format("cannot create a file next to {}: {}", Name(p), Reason()));
  if (auto filled = FillAndClose(fd, Name(p), content, sync); !filled) {
    ::unlink(temporary.c_str());
    return filled;
  }
  if (::rename(temporary.c_str(), p.c_str()) != 0) {
    std::string reason = Reason();
    ::unlink(temporary.c_str());
    return Fail(fmt::format("cannot replace {}: {}", Name(p), reason));
  }
  return sync ? SyncFolder(Folder(p)) : std::expected<void, Error>();
}

InPlaceFile::~InPlaceFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::expected<void, Error> InPlaceFile::Open() {
  const bool existed = Exists(path_);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) return Fail(fmt::format("cannot open {}: {}", Name(path_), Reason()));
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    std::string reason = Reason();
    ::close(fd_);
    fd_ = -1;
    return Fail(fmt::format("cannot write {}: {}", Name(path_), reason));
  }
  size_ = static_cast<size_t>(info.st_size);
  folderSynced_ = existed;
  return {};
}

std::expected<void, Error> InPlaceFile::Overwrite(std::string_view content, Durability durability) {
  if (!FaultPoints::Reach(path_.filename().string())) {
    return Fail(fmt::format("cannot write {}: no space left on device", Name(path_)));
  }
  if (fd_ < 0) {
    if (auto opened = Open(); !opened) return opened;
  }
  // Padding rather than truncating: freeing the tail's blocks costs more than writing spaces.
  padded_.assign(content);
  if (size_ > padded_.size()) padded_.resize(size_, ' ');
  bool ok = true;
  for (size_t done = 0; ok && done < padded_.size();) {
    ssize_t written =
        ::pwrite(fd_, padded_.data() + done, padded_.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) done += static_cast<size_t>(written);
    size_ = std::max(size_, done);
  }
  if (ok && durability == Durability::kPowerLoss) ok = ::fdatasync(fd_) == 0;
  if (!ok) return Fail(fmt::format("cannot write {}: {}", Name(path_), Reason()));
  if (folderSynced_ || durability != Durability::kPowerLoss) return {};
  auto synced = SyncFolder(Folder(path_));
  folderSynced_ = synced.has_value();
  return synced;
}

std::expected<fs::path, Error> MoveAside(const fs::path& p, const LocalTime& now) {
  fs::path aside = FreeAsideName(p, now);
  std::error_code ec;
  fs::rename(p, aside, ec);
  if (ec) return Fail(fmt::format("cannot move {} aside: {}", Name(p), ec.message()));
  if (auto synced = SyncFolder(Folder(p)); !synced) return std::unexpected(synced.error());
  return aside;
}

std::expected<void, Error> SyncWithFolder(const fs::path& p) {
  if (auto synced = SyncPath(p, 0, ""); !synced) return synced;
  return SyncFolder(Folder(p));
}

}  // namespace Files
