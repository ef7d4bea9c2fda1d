// Whole-file reads and crash-safe writes: a new file is fully on disk before it replaces the old.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The rename itself lives in the folder's entry list, so the folder is synced too; otherwise a
// power cut could bring back the old name.
std::expected<void, Error> SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(fmt::format("cannot open folder {}: {}", Name(folder), Reason()));
  bool synced = ::fsync(fd) == 0;
  std::string reason = Reason();
  ::close(fd);
  if (!synced) return Fail(fmt::format("cannot sync folder {}: {}", Name(folder), reason));
  return {};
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

std::expected<void, Error> OverwriteInPlace(const fs::path& p, std::string_view content,
                                            Durability durability) {
  if (!FaultPoints::Reach(p.filename().string())) {
    return Fail(fmt::format("cannot write {}: no space left on device", Name(p)));
  }
  const bool existed = Exists(p);
  int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(fmt::format("cannot open {}: {}", Name(p), Reason()));
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  // Padding rather than truncating: freeing the tail's blocks costs more than writing spaces.
  std::string padded(content);
  if (ok && info.st_size > static_cast<off_t>(padded.size())) {
    padded.resize(static_cast<size_t>(info.st_size), ' ');
  }
  for (size_t done = 0; ok && done < padded.size();) {
    ssize_t written =
        ::pwrite(fd, padded.data() + done, padded.size() - done, static_cast<off_t>(done));
    if (written < 0 && errno == EINTR) continue;
    ok = written > 0;
    if (ok) done += static_cast<size_t>(written);
  }
  if (ok && durability == Durability::kPowerLoss) ok = ::fdatasync(fd) == 0;
  std::string reason = ok ? "" : Reason();
  ::close(fd);
  if (!ok) return Fail(fmt::format("cannot write {}: {}", Name(p), reason));
  if (!existed && durability == Durability::kPowerLoss) return SyncFolder(Folder(p));
  return {};
}

std::expected<fs::path, Error> MoveAside(const fs::path& p, const LocalTime& now) {
  fs::path aside = FreeAsideName(p, now);
  std::error_code ec;
  fs::rename(p, aside, ec);
  if (ec) return Fail(fmt::format("cannot move {} aside: {}", Name(p), ec.message()));
  if (auto synced = SyncFolder(Folder(p)); !synced) return std::unexpected(synced.error());
  return aside;
}

}  // namespace Files
