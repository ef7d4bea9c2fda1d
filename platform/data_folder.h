// Where saves, settings and local service data live.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>

#include "platform/error.h"

// The --data-dir option if given, else $XDG_DATA_HOME/petaldays, else
// ~/.local/share/petaldays. Creates the folder.
std::expected<std::filesystem::path, Error> ResolveDataFolder(
    const std::optional<std::filesystem::path>& option);
