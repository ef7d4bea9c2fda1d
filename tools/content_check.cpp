// content-check RESOURCES: checks the packaged content and lists every finding; exits 1 on any.
#include <cstdio>
#include <filesystem>

#include "platform/resources.h"
#include "state/content_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: content-check RESOURCES_FOLDER\n");
    return 2;
  }
  Resources resources{std::filesystem::path(argv[1])};
  auto findings = ContentCheck::CheckAll(resources);
  for (const auto& f : findings) {
    std::fprintf(stderr, "%s: %s\n", f.resource.c_str(), f.message.c_str());
  }
  if (!findings.empty()) {
    std::fprintf(stderr, "content-check: %zu finding(s) in %s\n", findings.size(), argv[1]);
    return 1;
  }
  std::printf("content-check: all packaged content is consistent\n");
  return 0;
}
