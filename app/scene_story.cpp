// The objects of the story subsystem in the scene, and their links.
#include "app/scene_parts.h"

void BuildStoryScene(Scene& /*scene*/) {}

void LinkStoryScene(Scene& /*scene*/) {}
