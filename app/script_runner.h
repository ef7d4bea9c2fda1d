// Driver commands for automated play of the real game, one a line:
//   tap PATH | back | type TEXT | frames N | wait SECONDS | shot FILE | quit
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include <istream>
#include <ostream>

class GameSession;

// Runs the commands; each failed one is reported on `errors` with its line number.
// Returns the number of failed commands.
int RunScript(GameSession& session, std::istream& commands, std::ostream& errors);
