// The debug log: spdlog to stderr and to a rotating debug.log in the data folder, with the
// last lines kept in memory for tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Log {
// What reaches stderr: nothing (tests and tools), warnings and errors (the game), or every line
// (--verbose, which also keeps the debug lines in debug.log).
enum class Echo { kNone, kWarnings, kEverything };

// May be called again (tests: a new data folder). debug.log keeps info, warnings and errors;
// without a data folder only stderr (as asked) and the in-memory ring are written.
void Init(const std::optional<std::filesystem::path>& dataFolder, Echo echo);
// Per-record dumps (every item, every slot, every achievement): seen only with --verbose.
void Debug(std::string_view message);
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

template <class... A>
void Debugf(fmt::format_string<A...> f, A&&... a) {
  Debug(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) {
  Info(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warnf(fmt::format_string<A...> f, A&&... a) {
  Warn(fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) {
  Error(fmt::format(f, std::forward<A>(a)...));
}

// Writes out the lines kept since the last flush (the scene does at the end of every frame).
void Flush();

// The last few hundred messages, oldest first, each as "[level] message".
std::vector<std::string> Recent();
void ClearRecent();
}  // namespace Log
