// ExitGame: the Yes button of the exit popup quits the application.
#pragma once

#include "platform/object.h"

class ExitGame : public Component {
 public:
  void ExitGameFunc();
};
