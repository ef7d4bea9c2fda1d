// ExitGame: quits the application.
#include "shell/exit_game.h"

#include "platform/application.h"

void ExitGame::ExitGameFunc() { Application::Quit(scene()); }
