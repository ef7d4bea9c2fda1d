// BackEndInitialize: starts the game-backend client on the first frame and, once it has started,
// has the temporary notice asked for (once per application start).
#pragma once

#include "platform/object.h"

class BackendClient;

class BackEndInitialize : public Component {
 public:
  // Link, set in the scene.
  BackendClient* backend = nullptr;

  // Set when the client reports itself started; cleared when the notice is asked for.
  bool isInitialize = false;

  void Start() override;
  void DeclareLinks(LinkList& links) const override;
  void Update() override;
};
