// The objects of the items subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildItemsScene(Scene& /*scene*/) {}

void LinkItemsScene(Scene& /*scene*/) {}
