// Writes the reverberation demonstration sounds into the folder given on the
// command line (the build runs it into the data folder).
#include <cstdio>
#include <string>

#include "acoustic/tools/wavsynth.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <sounds folder>\n", argv[0]);
    return 2;
  }
  std::string error;
  if (!wavsynth::WriteDemoFiles(argv[1], error)) {
    std::fprintf(stderr, "wavsynth: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
