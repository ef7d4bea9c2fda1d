// The objects of the shell subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildShellScene(Scene& /*scene*/) {}

void LinkShellScene(Scene& /*scene*/) {}
