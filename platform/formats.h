// Locale-independent number and date texts, written and parsed strictly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// Digits grouped by threes with ',' as .NET "{0:#,###0}" writes them: 0 -> "0",
// 1234 -> "1,234", -100000 -> "-100,000".
std::string FormatGrouped(int64_t v);
// As .NET "{0,3:N0}": grouped, right-aligned to at least 3 characters: 5 -> "  5".
std::string FormatN0Width3(int64_t v);
// "yyyyMMddHHmmss".
std::string FormatTimestamp(LocalTime t);
// "yyyyMMdd".
std::string FormatDayStamp(LocalTime t);
// Exactly 14 digits forming a valid date and time, else nullopt.
std::optional<LocalTime> ParseTimestamp(std::string_view text);
// The same two for a UTC instant: its date and time in UTC.
std::string FormatUtcTimestamp(UtcTime t);
std::optional<UtcTime> ParseUtcTimestamp(std::string_view text);
// Exactly 8 digits forming a valid date (midnight), else nullopt.
std::optional<LocalTime> ParseDayStamp(std::string_view text);
// A decimal int32 with an optional leading '-': no spaces, no '+', no overflow.
std::optional<int> ParseInt(std::string_view text);
// The text without the spaces, tabs and line breaks around it.
std::string_view Trimmed(std::string_view text);
// How many characters (code points) UTF-8 text holds, as a player counts them.
int CharacterCount(std::string_view utf8);
