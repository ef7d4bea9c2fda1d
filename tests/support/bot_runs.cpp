// Bot runs in worker processes: each worker writes one line per finished run to its pipe, the
// parent reads every pipe as lines come and hands the results on in seed order.
#include "tests/support/bot_runs.h"

#include <linux/magic.h>
#include <poll.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace bot {

namespace {

// The folder may be null, as from an unset environment variable. Creating entries in a directory
// needs both write and search permission, hence W_OK with X_OK.
bool IsWritableTmpfs(const char* folder) {
  struct statfs info {};
  return folder != nullptr && ::statfs(folder, &info) == 0 && info.f_type == TMPFS_MAGIC &&
         ::access(folder, W_OK | X_OK) == 0;
}

// What the parent needs of a run, on one line: the numbers, then the ending's name to the end.
std::string Encode(size_t index, const RunResult& r) {
  const Numbers& n = r.final;
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", index, r.seed, r.weeks,
                     r.ending, n.strength, n.mental, n.dexterity, n.speak, n.charm, n.sensitivity,
                     n.popular, n.fatigue, n.money, r.backAtTitle ? 1 : 0, r.actions, r.endingName);
}

// Reads the fields in the order Encode writes them; a field added to one must be added to the
// other at the same place. Whatever the line doesn't carry, such as weekChecks, affection and the
// scene fields, keeps its default in the parent.
bool Decode(const std::string& line, const Policy& policy, size_t& index, RunResult& r) {
  std::istringstream in(line);
  Numbers& n = r.final;
  int back = 0;
  in >> index >> r.seed >> r.weeks >> r.ending >> n.strength >> n.mental >> n.dexterity >>
      n.speak >> n.charm >> n.sensitivity >> n.popular >> n.fatigue >> n.money >> back >> r.actions;
  // Tested before the name is read: an empty name makes getline fail, yet the line still counts
  // and endingName stays empty.
  if (!in) return false;
  in >> std::ws;
  std::getline(in, r.endingName);
  r.backAtTitle = back != 0;
  r.policy = policy.name;
  return true;
}

// A write to a pipe may take only part of the text, so the loop goes on from the first byte not
// yet taken.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

[[noreturn]] void RunWorker(const RunsOptions& o, int worker, int fd) {
  // With 8 runs and 3 jobs, worker 1 plays runs 1, 4 and 7. The seed follows from the run's index,
  // so the number of jobs doesn't change which seeds are played.
  for (int i = worker; i < o.runs; i += o.jobs) {
    const uint64_t seed = o.seed + static_cast<uint64_t>(i);
    const RunResult run = PlayRuns(1, seed, *o.policy, o.scratchFolder).front();
    if (!WriteAll(fd, Encode(static_cast<size_t>(i), run))) ::_exit(1);
  }
  ::_exit(0);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  std::string pending;  // bytes read after the last full line
};

// Reads what a worker has written; every full line becomes a result. False at its end.
bool ReadLines(Worker& w, const Policy& policy, std::map<size_t, RunResult>& done) {
  char buffer[4096];
  // One read per call: poll has reported this pipe ready, and a second read could block while
  // other workers wait.
  const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
  if (n <= 0) return false;
  w.pending.append(buffer, static_cast<size_t>(n));
  for (size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
    size_t index = 0;
    RunResult run;
    if (Decode(w.pending.substr(0, end), policy, index, run)) done[index] = std::move(run);
    w.pending.erase(0, end + 1);
  }
  return true;
}

bool PlayInWorkers(const RunsOptions& o, const std::function<void(const RunResult&)>& onRun) {
  std::fflush(nullptr);  // nothing buffered is written twice by the workers
  std::vector<Worker> workers(static_cast<size_t>(o.jobs));
  for (int k = 0; k < o.jobs; ++k) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      RunWorker(o, k, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // The parent's write end is closed before the next fork, so no later worker inherits it;
    // otherwise this pipe would not reach its end when its worker exits.
    workers[static_cast<size_t>(k)] = {pid, pipeFds[0], {}};
  }
  std::map<size_t, RunResult> done;
  size_t next = 0;
  for (size_t open = workers.size(); open > 0;) {
    std::vector<pollfd> polled;
    for (const Worker& w : workers)
      if (w.fd >= 0) polled.push_back({w.fd, POLLIN, 0});
    if (::poll(polled.data(), polled.size(), -1) < 0) continue;
    for (const pollfd& p : polled) {
      // Not a test for POLLIN alone: a worker that has exited may show only as POLLHUP, and its
      // pipe must still be read to its end.
      if (p.revents == 0) continue;
      for (Worker& w : workers) {
        if (w.fd != p.fd || ReadLines(w, *o.policy, done)) continue;
        ::close(w.fd);
        w.fd = -1;
        --open;
      }
    }
    // If runs 1 and 2 arrive before run 0, they wait in the map, and all three go out once run 0
    // is there.
    for (auto it = done.find(next); it != done.end(); it = done.find(++next)) {
      onRun(it->second);
      done.erase(it);
    }
  }
  // A missing run stops next at its index, so this also catches a line that didn't decode.
  bool ok = next == static_cast<size_t>(o.runs);
  for (const Worker& w : workers) {
    int status = 0;
    // waitpid stands before ok so that each worker is still reaped after an earlier one has
    // failed.
    ok = ::waitpid(w.pid, &status, 0) == w.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         ok;
  }
  return ok;
}

}  // namespace

std::filesystem::path DefaultScratchFolder() {
  const char* const candidates[] = {"/dev/shm", std::getenv("XDG_RUNTIME_DIR")};
  for (const char* folder : candidates)
    if (IsWritableTmpfs(folder)) return folder;
  return std::filesystem::temp_directory_path();
}

bool PlayRunsSideBySide(const RunsOptions& o, const std::function<void(const RunResult&)>& onRun) {
  if (o.jobs > 1) return PlayInWorkers(o, onRun);
  for (int i = 0; i < o.runs; ++i)
    onRun(PlayRuns(1, o.seed + static_cast<uint64_t>(i), *o.policy, o.scratchFolder).front());
  return true;
}

}  // namespace bot
