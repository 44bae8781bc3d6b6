// orbforge: a true-colour bitmap to PLANET.000, with a palette made for it.

#include "codec/bitmap_reader.h"
#include "planets/planet_file.h"
#include "planets/planet_palette.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// Each row is read from the right and stored as read, so the planet comes out mirrored. Gives the
// number of pixels that found no palette entry and became colour 0.
size_t FitPicture(const std::vector<Colour>& pixels, PlanetFile& planet) {
  size_t dropped = 0;
  for (size_t y = 0; y < kPlanetSize.height; ++y) {
    for (size_t x = 0; x < kPlanetSize.width; ++x) {
      const Colour colour = pixels[(y + 1) * kPlanetSize.width - 1 - x];
      if (const std::optional<uint8_t> index = AllocateColour(colour, planet.palette)) {
        planet.picture.Row(y)[x] = *index;
      } else {
        ++dropped;
      }
    }
  }
  return dropped;
}

bool AskYes(std::string_view prompt) {
  const std::string answer = AskText(prompt);
  return answer == "y" || answer == "Y";
}

RampColour AskRampColour(std::string_view heading) {
  ClearScreen();
  PrintLine(heading);
  const RampColour colour{AskNumber("Red?"), AskNumber("Green"), AskNumber("Blue")};
  ClearScreen();
  return colour;
}

void BuildColourRamps(VgaPalette& palette) {
  if (AskYes("Modify displayed text colors? (Y/N)")) {
    WriteTextRamp(AskRampColour("3 colors (RGB) 0-63; default r=g=b=63:"), palette);
  }
  if (AskYes("Modify background star colors? (Y/N)")) {
    WriteStarRamp(AskRampColour("3 colors (RGB) 0-63; defualt r,0 g,63 b,63:"), palette);
  }
}

void TrueColourPlanetImportMain() {
  ClearScreen();
  const std::vector<Colour> pixels = ReadTrueColourBitmap(
      ReadFile(AskText("File to convert [64x55 24-bit bitmap]:")), kPlanetSize);
  const std::string name = AskText("Planet name [This should be in captials!]:");
  ClearScreen();

  PlanetFile planet{name, CopyPaletteTemplate(), Picture(kPlanetSize, 0)};
  const size_t dropped = FitPicture(pixels, planet);
  BuildColourRamps(planet.palette);
  SaveGameFile("PLANET.000", WritePlanetFile(planet));

  if (dropped > 0) {
    PrintLine("ERROR: source file contained more than 205 unique");
    PrintLine(Text("colors!", Printed(dropped), "colors were deleted!"));
    Pause();
  }
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("orbforge", vornkit::TrueColourPlanetImportMain); }
