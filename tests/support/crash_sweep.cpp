// The kill-anywhere sweep: children forked from a process that holds no game, so each starts as
// a new game process would; their traces (one line per commit that changes what a player would
// see next) are compared with the uninterrupted run's.
#include "tests/support/crash_sweep.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/fault_points.h"
#include "state/data_controller.h"
#include "state/player_live_data.h"
#include "tests/support/bot.h"
#include "tests/support/game_driver.h"
#include "tests/support/temp_folder.h"

namespace crash {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSteps = 400000;
constexpr const char* kPointsPrefix = "points=";
constexpr const char* kEventsPrefix = "events=";

// Two weeks of hard lessons, so that she falls sick, then the bot's study plan; the fourth week
// ends with the rent. She works at the first flower shop from the first week, whose shifts lead
// into 재현's events: the first plays in the first week.
std::string SweepPick(const bot::Numbers& n, int slot) {
  if (n.week < 2) return slot % 2 == 0 ? "edu4_hea" : "ptj2_mov";
  return bot::FindPolicy("study")->pick(n, slot);
}
constexpr int kFirstShop = 0;
const bot::Policy kSweepPolicy{"sweep", SweepPick, true, {kFirstShop}};

// The committed record as one line, without its sequence number (a Continue commits once more
// what it restored, and the reference run never does).
std::string StateLine(const PlayerLiveData& live) {
  pugi::xml_document copy;
  copy.reset(live.record());
  copy.document_element().child("RUN").remove_attribute("SEQ");
  std::ostringstream text;
  copy.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

int EventsCounted(const DataController& data) {
  int events = 0;
  for (int c = 0; c < DataController::kCharacterCount; ++c) events += data.GetEvent(c);
  return events;
}

void WriteLine(int fd, const std::string& line) {
  const std::string text = line + "\n";
  // Unbuffered: what a killed child wrote before its death is read whole.
  if (::write(fd, text.data(), text.size()) < 0) _exit(3);
}

// The game as one process: from the title (Continue when a run is there, else New game) until
// `weeks` weeks are finished, killed on entering write `killAt` when given.
[[noreturn]] void Child(const fs::path& folder, int weeks, std::optional<int64_t> killAt,
                        uint64_t seed, const fs::path& traceFile, int stopPointsAt) {
  FaultPoints::Configure(killAt, std::nullopt);
  int fd = ::open(traceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) _exit(2);
  {
    DriverOptions options;
    options.dataFolder = folder;
    options.seed = seed;
    GameDriver d(options);
    bot::Bot player(d, kSweepPolicy);
    d.RunFrames(1);
    if (d.Get<DataController>()->GetWasPlaying() != 0) player.ContinueNext();
    uint64_t lastSequence = d.Get<PlayerLiveData>()->sequence();
    std::string lastLine;
    bool pointsWritten = false;
    for (int step = 0; step < kMaxSteps && player.Step(); ++step) {
      const PlayerLiveData& live = *d.Get<PlayerLiveData>();
      if (live.sequence() == lastSequence) continue;
      lastSequence = live.sequence();
      const std::string line = StateLine(live);
      if (line != lastLine) WriteLine(fd, line);
      lastLine = line;
      const int finished = static_cast<int>(d.Get<DataController>()->playerStatusList->size());
      if (!pointsWritten && finished >= stopPointsAt) {
        WriteLine(fd, kPointsPrefix + std::to_string(FaultPoints::Count()));
        WriteLine(fd, kEventsPrefix + std::to_string(EventsCounted(*d.Get<DataController>())));
        pointsWritten = true;
      }
      if (finished >= weeks) break;
    }
  }
  ::close(fd);
  _exit(0);
}

struct Trace {
  std::vector<std::string> lines;
  int64_t points = 0;
  int events = 0;
  bool killed = false;
};

Trace RunChild(const fs::path& folder, int weeks, std::optional<int64_t> killAt, uint64_t seed,
               int pointsAt) {
  const fs::path traceFile = folder.string() + ".trace";
  fs::create_directories(folder);
  pid_t child = ::fork();
  if (child == 0) Child(folder, weeks, killAt, seed, traceFile, pointsAt);
  int status = 0;
  ::waitpid(child, &status, 0);
  Trace trace;
  trace.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  std::string text = ReadFile(traceFile);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.starts_with(kPointsPrefix)) {
      trace.points = std::stoll(line.substr(std::string_view(kPointsPrefix).size()));
    } else if (line.starts_with(kEventsPrefix)) {
      trace.events = std::stoi(line.substr(std::string_view(kEventsPrefix).size()));
    } else if (!line.empty()) {
      trace.lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  return trace;
}

// The killed run's trace is a prefix of the reference; the continued run starts at the last
// state committed before the kill or at the one the kill interrupted, and from there follows the
// reference to its end.
std::optional<std::string> Compare(const std::vector<std::string>& reference, const Trace& before,
                                   const Trace& after, int64_t point) {
  const size_t n = before.lines.size();
  if (n > reference.size() ||
      !std::equal(before.lines.begin(), before.lines.end(), reference.begin())) {
    return fmt::format("kill at write {}: the run before it left the reference path", point);
  }
  if (after.lines.empty()) return fmt::format("kill at write {}: nothing after Continue", point);
  std::optional<size_t> start;
  for (size_t candidate : {n == 0 ? size_t{0} : n - 1, n}) {
    if (candidate < reference.size() && reference[candidate] == after.lines.front()) {
      start = candidate;
      break;
    }
  }
  if (!start) {
    return fmt::format("kill at write {}: continued at\n  {}\nafter\n  {}", point,
                       after.lines.front(), n == 0 ? "(nothing)" : before.lines.back());
  }
  for (size_t i = 0; i < after.lines.size(); ++i) {
    if (*start + i >= reference.size() || reference[*start + i] != after.lines[i]) {
      return fmt::format("kill at write {}: after Continue, state {} is\n  {}\nnot\n  {}", point, i,
                         after.lines[i],
                         *start + i < reference.size() ? reference[*start + i] : "(the end)");
    }
  }
  if (*start + after.lines.size() != reference.size()) {
    return fmt::format("kill at write {}: stopped {} states short", point,
                       reference.size() - *start - after.lines.size());
  }
  return std::nullopt;
}

}  // namespace

SweepResult Sweep(const SweepOptions& options) {
  TempFolder base;
  const int total = options.weeks + options.moreWeeks;
  const Trace reference =
      RunChild(base.path() / "reference", total, std::nullopt, options.seed, options.weeks);
  SweepResult result;
  result.points = reference.points;
  result.events = reference.events;
  std::vector<int64_t> kills;
  for (int64_t point = 1; point <= reference.points; point += std::max(1, options.every)) {
    kills.push_back(point);
  }
  // Each kill is a worker process of its own (two children, killed then continued), a few at a
  // time; a worker leaves its finding in a file.
  std::map<pid_t, int64_t> running;
  auto reap = [&](pid_t pid) {
    const int64_t point = running.at(pid);
    running.erase(pid);
    const std::string found = ReadFile(base.path() / fmt::format("{}.result", point));
    ++result.kills;
    if (!found.empty()) result.failures.push_back(found);
  };
  for (int64_t point : kills) {
    while (static_cast<int>(running.size()) >= std::max(1, options.jobs)) {
      int status = 0;
      reap(::wait(&status));
    }
    pid_t worker = ::fork();
    if (worker == 0) {
      const fs::path folder = base.path() / fmt::format("kill{}", point);
      const Trace killed = RunChild(folder, options.weeks, point, options.seed, options.weeks);
      std::string found;
      if (!killed.killed) {
        found = fmt::format("kill at write {}: the child was not killed", point);
      } else {
        const Trace continued = RunChild(folder, total, std::nullopt, options.seed, total + 1);
        found = Compare(reference.lines, killed, continued, point).value_or("");
      }
      WriteFile(base.path() / fmt::format("{}.result", point), found);
      _exit(0);
    }
    running[worker] = point;
  }
  while (!running.empty()) {
    int status = 0;
    reap(::wait(&status));
  }
  return result;
}

}  // namespace crash
