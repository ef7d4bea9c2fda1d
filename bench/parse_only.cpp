// The start-up baseline as a whole process: `bench_parse_only TEXT_FOLDER SAVES_FOLDER` reads and
// parses every packaged table and every first-start save, then exits. It links only the XML
// reader and the cipher, so its start is what any program reading those files pays.
#include <cstdio>

#include "bench/parse_only.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_parse_only TEXT_FOLDER SAVES_FOLDER\n");
    return 2;
  }
  return parse_only::ParseAll(argv[1], argv[2]) > 0 ? 0 : 1;
}
