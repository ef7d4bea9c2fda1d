// The game's one scene: every object and component, created and linked in one place.
#pragma once

class Scene;

// Creates the root objects "Managers" and "Canvas", every subsystem's objects, the full-screen
// fade image above every window, and sets every link. Does not call Awake.
void BuildScene(Scene& scene);
