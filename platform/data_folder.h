// Where saves, settings and local service data live.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/error.h"

// Makes every file and folder the process creates from now on readable by the player's account
// only (umask 077): the saves, the settings store with SQLite's -wal and -shm, the debug log.
// Called before anything in the data folder is opened.
void RestrictNewFilesToOwner();

// The --data-dir option if given, else $XDG_DATA_HOME/NAME, else ~/.local/share/NAME, with the
// application's folder name. Creates the folder.
std::expected<std::filesystem::path, Error> ResolveDataFolder(
    const std::optional<std::filesystem::path>& option, std::string_view folderName);
