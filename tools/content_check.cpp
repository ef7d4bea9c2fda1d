// content-check [RESOURCES]: checks the packaged content (or the resources folder given) and
// lists every finding; exits 1 on any.
#include <build_settings.h>

#include <cstdio>
#include <filesystem>

#include "platform/resources.h"
#include "tools/content_check/content_check.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: content-check [RESOURCES_FOLDER]\n");
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : build_settings::kResourcesDir;
  Resources resources{folder};
  auto findings = ContentCheck::CheckAll(resources);
  for (const auto& f : findings) {
    std::fprintf(stderr, "%s: %s\n", f.resource.c_str(), f.message.c_str());
  }
  if (!findings.empty()) {
    std::fprintf(stderr, "content-check: %zu finding(s) in %s\n", findings.size(), folder.c_str());
    return 1;
  }
  std::printf("content-check: all content in %s is consistent\n", folder.c_str());
  return 0;
}
