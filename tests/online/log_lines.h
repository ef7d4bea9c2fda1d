// Whether the debug log's recent lines hold a text: the online code reports through the log only.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/log.h"

inline bool LogHas(std::string_view part) {
  auto lines = Log::Recent();
  return std::ranges::any_of(lines, [&](const std::string& l) { return l.find(part) != l.npos; });
}
