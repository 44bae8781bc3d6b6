// orbpack: an indexed bitmap to a planet file.

#include "codec/bitmap_reader.h"
#include "planets/planet_file.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// Asks for everything before it reads the bitmap. The bitmap's palette is stored as it is, with no
// colours moved, and the number is joined on as typed: 07 gives PLANET.007.
void PlanetImportMain() {
  ClearScreen();
  const std::string bitmap_name = AskText("Name of bitmap to convert");
  PrintLine();
  const std::string number = AskText("Planet number to output (00-99)");
  PrintLine();
  const std::string name = AskText("Name of planet (1-16 characters)");
  ClearScreen();

  const IndexedBitmap bitmap = ReadIndexedBitmap(ReadFile(bitmap_name));
  const PlanetFile planet{name, bitmap.palette, TopRows(bitmap, kPlanetSize)};
  SaveGameFile(DerivedName("PLANET.0" + number), WritePlanetFile(planet));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("orbpack", vornkit::PlanetImportMain); }
