/*
 * Reads and writes a planet file, whose only part of variable length is the name.
 */
#include "planets/planet_file.h"

namespace vornkit {
namespace {

constexpr size_t kLeadingZeros = 2;

}  // namespace

PlanetFile ReadPlanetFile(const File& file) {
  ByteReader planet(file, kLeadingZeros);
  // Taken from the end before the name and palette are read from the front, so surplus bytes fall
  // between palette and picture.
  const ByteView pixels = planet.TakeLast(Area(kPlanetSize));
  const ByteView name = planet.Take(planet.Byte());
  return {std::string(AsText(name)), ParsePalette(planet.Take(kPaletteSize), file.name),
          Picture(kPlanetSize, pixels)};
}

Bytes WritePlanetFile(const PlanetFile& planet) {
  // Parentheses matter: this makes two zero bytes, not one byte of value 2.
  Bytes bytes(kLeadingZeros);
  bytes.push_back(ToByte(planet.name.size(), "The planet's name", "its length"));
  Append(bytes, AsBytes(planet.name));
  Append(bytes, PaletteBytes(planet.palette));
  Append(bytes, planet.picture.pixels());
  return bytes;
}

}  // namespace vornkit
