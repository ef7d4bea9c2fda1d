// The objects of the state subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildStateScene(Scene& /*scene*/) {}

void LinkStateScene(Scene& /*scene*/) {}
