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
// Writes a temporary file in the same folder, flushes and fsyncs it, renames it over the old
// one and fsyncs the folder: afterwards the file holds either the old or the new content, never
// a mix, even if the process is killed midway.
std::expected<void, Error> WriteAtomic(const std::filesystem::path& p, std::string_view content);
// Moves an unreadable file aside as NAME.unreadable-yyyyMMddHHmmss (the given local time) so
// that nothing is overwritten unread. Returns the new path.
std::expected<std::filesystem::path, Error> MoveAside(const std::filesystem::path& p,
                                                      const LocalTime& now);
}  // namespace Files
