// The numbered write points and their test controls, read from the environment once.
#include "platform/fault_points.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

struct Controls {
  std::optional<int64_t> killAt;
  std::optional<int64_t> failFrom;
  std::string logFile;
  int64_t count = 0;
};

// The whole value must be a decimal number of at least 1: "12x", "0" and "-3" all give nullopt,
// which leaves that control off.
std::optional<int64_t> EnvNumber(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  long long n = std::strtoll(value, &end, 10);
  if (*end != '\0' || n < 1) return std::nullopt;
  return n;
}

// The first call reads the variables, so a change to them after that has no effect.
Controls& State() {
  static Controls controls = [] {
    Controls c;
    c.killAt = EnvNumber("PETAL_KILL_AT");
    c.failFrom = EnvNumber("PETAL_FAIL_WRITES_FROM");
    if (const char* log = std::getenv("PETAL_FAULT_LOG")) c.logFile = log;
    return c;
  }();
  return controls;
}

// Closing the file after each line flushes it, so the line outlives a SIGKILL that follows at
// once. A log that cannot be opened is skipped.
void LogPoint(const std::string& file, int64_t n, std::string_view what) {
  if (FILE* out = std::fopen(file.c_str(), "a")) {
    std::fprintf(out, "%lld %.*s\n", static_cast<long long>(n), static_cast<int>(what.size()),
                 what.data());
    std::fclose(out);
  }
}

}  // namespace

namespace FaultPoints {

bool Reach(std::string_view what) {
  Controls& c = State();
  const int64_t n = ++c.count;
  // Logged before the kill, so the fatal point is the log's last line.
  if (!c.logFile.empty()) LogPoint(c.logFile, n, what);
  // A real kill, as the operating system would do it: no destructor, no buffered write runs.
  if (c.killAt && n == *c.killAt) ::kill(::getpid(), SIGKILL);
  // With failFrom 3, points 1 and 2 return true, and 3 and later return false.
  return !(c.failFrom && n >= *c.failFrom);
}

int64_t Count() { return State().count; }

void Configure(std::optional<int64_t> killAt, std::optional<int64_t> failFrom) {
  Controls& c = State();
  // The count is not reset: after 5 points, killAt 1 becomes 6, the next point.
  c.killAt = killAt ? std::optional<int64_t>(c.count + *killAt) : std::nullopt;
  c.failFrom = failFrom ? std::optional<int64_t>(c.count + *failFrom) : std::nullopt;
}

}  // namespace FaultPoints
