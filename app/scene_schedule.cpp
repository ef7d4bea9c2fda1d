// The objects of the schedule subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildScheduleScene(Scene& /*scene*/) {}

void LinkScheduleScene(Scene& /*scene*/) {}
