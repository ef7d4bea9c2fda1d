// The debug log on spdlog: stderr and a rotating debug.log, plus a ring of recent lines.
#include "platform/log.h"

#include <deque>
#include <memory>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace {
constexpr size_t kRecentLines = 300;
constexpr size_t kFileBytes = 1024 * 1024;
constexpr size_t kRotatedFiles = 3;
constexpr const char* kFileName = "debug.log";
constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e [%l] %v";

struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> logger;
  std::deque<std::string> recent;
};

LogState& State() {
  static LogState state;
  return state;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> sinks) {
  auto logger = std::make_shared<spdlog::logger>("debug", sinks.begin(), sinks.end());
  logger->set_pattern(kPattern);
  logger->set_level(spdlog::level::debug);
  // Warnings and errors reach the file at once; the other lines when the frame ends (Flush), so
  // a kill loses at most the last frame's info lines and a frame writes the file once.
  logger->flush_on(spdlog::level::warn);
  return logger;
}

spdlog::sink_ptr StderrSink(spdlog::level::level_enum lowest) {
  auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  sink->set_level(lowest);
  return sink;
}

// Until Init runs, warnings and errors still reach stderr.
std::shared_ptr<spdlog::logger> StderrLogger() {
  return MakeLogger({StderrSink(spdlog::level::warn)});
}

void Write(spdlog::level::level_enum level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.logger) state.logger = StderrLogger();
  state.logger->log(level, "{}", message);
  state.recent.push_back(fmt::format("[{}] {}", spdlog::level::to_string_view(level), message));
  if (state.recent.size() > kRecentLines) state.recent.pop_front();
}
}  // namespace

namespace Log {

void Init(const std::optional<std::filesystem::path>& dataFolder, Echo echo) {
  const bool verbose = echo == Echo::kEverything;
  std::vector<spdlog::sink_ptr> sinks;
  if (echo != Echo::kNone) {
    sinks.push_back(StderrSink(verbose ? spdlog::level::debug : spdlog::level::warn));
  }
  std::string fileFailure;
  if (dataFolder) {
    // spdlog reports a file it cannot open by throwing; the game goes on without the file.
    try {
      auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
          (*dataFolder / kFileName).string(), kFileBytes, kRotatedFiles);
      file->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
      sinks.push_back(std::move(file));
    } catch (const spdlog::spdlog_ex& e) {
      fileFailure = e.what();
    }
  }
  {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.logger = MakeLogger(std::move(sinks));
  }
  if (!fileFailure.empty()) Warn("no debug.log: " + fileFailure);
}

void Debug(std::string_view message) { Write(spdlog::level::debug, message); }

void Info(std::string_view message) { Write(spdlog::level::info, message); }

void Warn(std::string_view message) { Write(spdlog::level::warn, message); }

void Error(std::string_view message) { Write(spdlog::level::err, message); }

void Flush() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.logger) state.logger->flush();
}

std::vector<std::string> Recent() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return {state.recent.begin(), state.recent.end()};
}

void ClearRecent() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.recent.clear();
}

}  // namespace Log
