// The --script command interpreter.
#include "app/script_runner.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/game_session.h"
#include "platform/formats.h"

namespace {

// Plays a text script against a GameSession, one command a line, and turns each failure into an
// error text. RunScript reads a line, Split cuts it into verb and argument, and Run picks the
// session call by the verb. An empty string coming back means success, so a failed command is
// reported and counted while the script goes on. Only the quit flag, set by Run, ends the loop
// before the input does.
struct Command {
  std::string verb;
  std::string argument;
};

// Cuts at the first space only, so later spaces stay in the argument: "expect A/B two words" gives
// "expect" and "A/B two words", which Expect splits again into path and text.
Command Split(const std::string& line) {
  size_t space = line.find(' ');
  if (space == std::string::npos) return {line, ""};
  return {line.substr(0, space), line.substr(space + 1)};
}

std::string TapError(const TapReport& report, const std::string& target) {
  switch (report.result) {
    case TapResult::Ok:
      return {};
    case TapResult::NoSuchObject:
      return "no such object: " + target;
    case TapResult::NotVisible:
      return "not visible: " + target;
    case TapResult::Covered:
      return target + " is covered by " + report.cover;
  }
  return {};
}

// "\n" in an expected text stands for a line break.
std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound check keeps a lone backslash at the end of the text as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// expect PATH visible | expect PATH hidden | expect PATH TEXT (the label's text as shown).
std::string Expect(GameSession& session, const std::string& argument) {
  const Command c = Split(argument);
  if (c.verb.empty()) return "expect needs a path";
  // These two words are taken as states first, so a label reading exactly "visible" can't be
  // matched as text.
  if (c.argument == "visible" || c.argument == "hidden") {
    const bool wanted = c.argument == "visible";
    if (session.IsActive(c.verb) == wanted) return {};
    return (wanted ? "not visible: " : "not hidden: ") + c.verb;
  }
  std::optional<std::string> shown = session.ShownText(c.verb);
  if (!shown) return "no text at: " + c.verb;
  const std::string wanted = Unescape(c.argument);
  if (*shown == wanted) return {};
  return c.verb + " shows \"" + *shown + "\", not \"" + wanted + "\"";
}

// Runs one command; returns an error text, empty on success.
std::string Run(GameSession& session, const Command& c, bool& quit) {
  if (c.verb == "tap") return TapError(session.Tap(c.argument), c.argument);
  if (c.verb == "expect") return Expect(session, c.argument);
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
    // An empty argument needs its own test, because strtod then stops at the terminator as if all
    // was read; "2s" fails since end points at the "s".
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
    // Counted before blank lines and comments are skipped, so reported numbers match the script.
    ++lineNumber;
    // getline leaves the '\r' of a CRLF ending, which would otherwise become part of the argument
    // or hide a blank line.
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
