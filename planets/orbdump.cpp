// orbdump: a planet file to a bitmap named after the planet.

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "planets/planet_file.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void PlanetExtractMain() {
  ClearScreen();
  const std::string file_name = AskText("Planet file to extract");
  ClearScreen();
  const PlanetFile planet = ReadPlanetFile(ReadFile(file_name));

  // Only the headers come from the template, so the planet's own colour table goes in behind them
  // before the pixels.
  File bitmap = LoadHeadTemplate("temp.000", kPlanetSize, kBitmapHeadersSize);
  WriteColourTable(planet.palette, bitmap);
  WritePixelsToBitmap(planet.picture, bitmap);
  // A planet named SATURN gives SATU.BMP, so names that share their first four characters share a
  // bitmap name.
  SaveFile(DerivedName(Text(FirstCharacters(planet.name, 4), ".BMP")), bitmap.bytes);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("orbdump", vornkit::PlanetExtractMain); }
