// Driver commands for automated play of the real game, one a line:
//   tap PATH | back | type TEXT | frames N | wait SECONDS | shot FILE | quit
//   expect PATH visible | expect PATH hidden | expect PATH TEXT
// Blank lines and lines starting with '#' are skipped. A tap on a target that something else
// covers fails (and is not made); `expect` compares a label's text as the player reads it.
#pragma once

#include <istream>
#include <ostream>

class GameSession;

// Runs the commands; each failed one is reported on `errors` with its line number.
// Returns the number of failed commands.
int RunScript(GameSession& session, std::istream& commands, std::ostream& errors);
