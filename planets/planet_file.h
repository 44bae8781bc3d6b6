// PLANET.0nn: two zero bytes, the planet's name behind its length, a palette and the picture.
#pragma once

#include <string>

#include "codec/palette.h"
#include "codec/picture.h"

namespace vornkit {

constexpr Size kPlanetSize{64, 55};

struct PlanetFile {
  std::string name;
  VgaPalette palette;
  Picture picture;
};

// Of a file that is too long, the picture is the end.
PlanetFile ReadPlanetFile(const File& file);

// Refuses a name of more than 255 characters.
Bytes WritePlanetFile(const PlanetFile& planet);

}  // namespace vornkit
