// The data folder rule: the command-line option, else the XDG data home, else ~/.local/share.
#include "platform/data_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

// An environment variable's value, or nullopt when it is unset or empty.
std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::expected<fs::path, Error> DefaultFolder(std::string_view folderName) {
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = Env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / folderName;
  }
  if (auto home = Env("HOME")) return fs::path(*home) / ".local" / "share" / folderName;
  return Fail("no data folder: neither --data-dir, XDG_DATA_HOME nor HOME is set");
}
}  // namespace

void RestrictNewFilesToOwner() { ::umask(S_IRWXG | S_IRWXO); }

std::expected<fs::path, Error> ResolveDataFolder(const std::optional<fs::path>& option,
                                                 std::string_view folderName) {
  auto folder = option ? std::expected<fs::path, Error>(*option) : DefaultFolder(folderName);
  if (!folder) return folder;
  std::error_code ec;
  fs::create_directories(*folder, ec);
  if (ec)
    return Fail(fmt::format("cannot create data folder {}: {}", folder->string(), ec.message()));
  if (!fs::is_directory(*folder, ec)) {
    return Fail(fmt::format("data folder {} is not a folder", folder->string()));
  }
  return folder;
}
