// Writes the sample artwork into the working folder, for scripts/tour.

#include <fstream>

#include "tests/support/sample_game.h"

int main() {
  for (const auto& [name, data] : vornkit::test::SampleArtwork()) {
    if (!(std::ofstream(name, std::ios::binary) << data << std::flush)) {
      return 1;
    }
  }
  return 0;
}
