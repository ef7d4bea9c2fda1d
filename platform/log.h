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
// May be called again (tests: a new data folder). Without a data folder only stderr (if asked)
// and the in-memory ring are written.
void Init(const std::optional<std::filesystem::path>& dataFolder, bool toStderr);
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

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

// The last few hundred messages, oldest first, each as "[level] message".
std::vector<std::string> Recent();
void ClearRecent();
}  // namespace Log
