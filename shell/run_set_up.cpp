// The set-up of a run, step by step.
#include "shell/run_set_up.h"

void RunSetUp::NewGame() {
  for (const Step& step : steps) step.newGame();
}

void RunSetUp::ContinueGame() {
  for (const Step& step : steps) step.continueGame();
}

void RunSetUp::NextRound() {
  for (const Step& step : steps) {
    if (step.nextRound) step.nextRound();
  }
}
