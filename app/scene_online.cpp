// The objects of the online subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildOnlineScene(Scene& /*scene*/) {}

void LinkOnlineScene(Scene& /*scene*/) {}
