// The content checker: loads every packaged resource with the game's own readers and checks each
// cross-reference the game relies on (codes, indexes, counts, thresholds, seed order).
#pragma once

#include <string>
#include <vector>

class Resources;

namespace ContentCheck {

// One problem found: the resource it is in and what is wrong, in words a content author can act on.
struct Finding {
  std::string resource;
  std::string message;
};

// Every finding over the resources under `resources.root()`; empty when the content is sound.
std::vector<Finding> CheckAll(const Resources& resources);

// The parts of CheckAll, each appending its findings.
void CheckSchedule(const Resources& resources, std::vector<Finding>& findings);
void CheckItems(const Resources& resources, std::vector<Finding>& findings);
void CheckSaveSeeds(const Resources& resources, std::vector<Finding>& findings);
void CheckScripts(const Resources& resources, std::vector<Finding>& findings);
void CheckFeed(const Resources& resources, std::vector<Finding>& findings);

}  // namespace ContentCheck
