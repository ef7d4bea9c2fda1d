// Packaged resources by name under one root: text/NAME.xml, sprites/NAME.png|svg,
// sounds/NAME.wav|ogg.
#include "platform/resources.h"

#include <array>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {
// A name stays inside its folder: not empty, not absolute and no ".." step. Names may hold
// sub-folders ("events/Event0").
bool SafeName(std::string_view name) {
  fs::path path{std::string(name)};
  if (name.empty() || path.is_absolute()) return false;
  for (const fs::path& step : path) {
    if (step == "..") return false;
  }
  return true;
}

// The first of folder/NAME.ext for the given extensions that is a file.
std::optional<fs::path> FirstPresent(const fs::path& folder, std::string_view name,
                                     std::array<std::string_view, 2> extensions) {
  if (!SafeName(name)) return std::nullopt;
  std::error_code ec;
  for (std::string_view extension : extensions) {
    fs::path candidate = folder / fmt::format("{}{}", name, extension);
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}
}  // namespace

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::TextPath(std::string_view name) const {
  return root_ / "text" / fmt::format("{}.xml", name);
}

std::expected<std::string, Error> Resources::Text(std::string_view name) const {
  if (!SafeName(name)) return Fail(fmt::format("not a resource name: \"{}\"", name));
  fs::path path = TextPath(name);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return Fail(fmt::format("no text resource \"{}\"", name));
  return Files::ReadAll(path);
}

std::optional<fs::path> Resources::SpritePath(std::string_view name) const {
  return FirstPresent(root_ / "sprites", name, {".png", ".svg"});
}

std::optional<fs::path> Resources::SoundPath(std::string_view name) const {
  return FirstPresent(root_ / "sounds", name, {".wav", ".ogg"});
}
