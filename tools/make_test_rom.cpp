// Writes a made-up ROM image that the editor accepts, for trying it without the game:
//   make_test_rom out.smc
#include <cstdio>

#include "tests/support/synthetic_rom.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.smc\n", argv[0]);
    return 2;
  }
  if (!zor::testing::writeFile(argv[1], zor::testing::makeSyntheticImage())) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
