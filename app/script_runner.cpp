// The --script command interpreter.
#include "app/script_runner.h"

#include <string>

#include "app/game_session.h"
#include "platform/formats.h"

namespace {

struct Command {
  std::string verb;
  std::string argument;
};

Command Split(const std::string& line) {
  size_t space = line.find(' ');
  if (space == std::string::npos) return {line, ""};
  return {line.substr(0, space), line.substr(space + 1)};
}

// Runs one command; returns an error text, empty on success.
std::string Run(GameSession& session, const Command& c, bool& quit) {
  if (c.verb == "tap") {
    switch (session.Tap(c.argument)) {
      case TapResult::Ok:
        return {};
      case TapResult::NoSuchObject:
        return "no such object: " + c.argument;
      case TapResult::NotVisible:
        return "not visible: " + c.argument;
    }
  }
  if (c.verb == "back") return session.Back(), std::string{};
  if (c.verb == "type") return session.Type(c.argument), std::string{};
  if (c.verb == "frames") {
    auto n = ParseInt(c.argument);
    if (!n || *n < 0) return "frames needs a whole number: " + c.argument;
    session.RunFrames(*n);
    return {};
  }
  if (c.verb == "wait") {
    char* end = nullptr;
    double seconds = std::strtod(c.argument.c_str(), &end);
    if (c.argument.empty() || end == nullptr || *end != '\0' || seconds < 0)
      return "wait needs a number of seconds: " + c.argument;
    session.RunSeconds(seconds);
    return {};
  }
  if (c.verb == "shot") {
    auto saved = session.Screenshot(c.argument);
    return saved ? std::string{} : "screenshot failed: " + saved.error().message;
  }
  if (c.verb == "quit") {
    quit = true;
    return {};
  }
  return "unknown command: " + c.verb;
}

}  // namespace

int RunScript(GameSession& session, std::istream& commands, std::ostream& errors) {
  int failures = 0;
  int lineNumber = 0;
  std::string line;
  bool quit = false;
  while (!quit && std::getline(commands, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::string error = Run(session, Split(line), quit);
    if (!error.empty()) {
      errors << "line " << lineNumber << ": " << error << "\n";
      ++failures;
    }
  }
  return failures;
}
