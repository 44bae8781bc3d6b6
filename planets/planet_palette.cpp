/*
 * Manages the planet palette, in which fixed ranges serve the picture, the text and the stars. A
 * palette starts from a template or a default, picture colours then claim free entries one by one,
 * and ramps fill the text and star ranges. Black marks an entry as free.
 */
#include "planets/planet_palette.h"

#include <algorithm>

#include "codec/templates.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

struct Entries {
  size_t first;
  size_t last;
};

constexpr std::array<Entries, 2> kPictureEntries = {{{2, 126}, {144, 224}}};
constexpr Entries kTextEntries{128, 143};
constexpr Entries kStarEntries{224, 255};

double Limited(double value) { return std::clamp<double>(value, 0, kBrightestVgaValue); }
// The value is limited before the cast, since a double outside the byte's range has no defined
// result.
uint8_t ToVgaValue(double value) { return static_cast<uint8_t>(RoundToEven(Limited(value))); }

uint8_t TextLevel(double typed, int steps) {
  const int step = ToVgaValue(typed) / 16;
  return ToVgaValue(steps * step);
}

uint8_t StarLevel(double typed, int steps) {
  // Whole-number division sets the fall per entry. A typed 40 gives a step of 1 and runs from 40
  // down to 9 over the 32 entries, while anything below 24 gives a step of 0 and one flat colour.
  const int step = ToVgaValue(typed) / 24;
  return ToVgaValue(Limited(typed) - steps * step);
}

void WriteRamp(Entries entries, uint8_t (&level)(double, int), RampColour colour,
               VgaPalette& palette) {
  for (size_t entry = entries.first; entry <= entries.last; ++entry) {
    const auto steps = static_cast<int>(entry - entries.first);
    palette[entry] = {level(colour.red, steps), level(colour.green, steps),
                      level(colour.blue, steps)};
  }
}

VgaPalette DefaultPlanetPalette() {
  VgaPalette palette;
  WriteTextRamp({63, 63, 63}, palette);
  WriteStarRamp({0, 63, 63}, palette);
  // Must follow WriteStarRamp, which fills this entry too. Otherwise AllocateColour would find it
  // taken.
  palette[kStarEntries.first] = kBlack;  // left free for the picture
  return palette;
}

}  // namespace

VgaPalette CopyPaletteTemplate() {
  const File file = ReadTemplate("pal.000", PaletteBytes(DefaultPlanetPalette()));
  if (file.bytes.size() != kPaletteSize) {
    Fail(file.bytes.size() < kPaletteSize ? Error::kInputPastEnd : Error::kBadFileFormat, file.name,
         Text(file.bytes.size(),
              " bytes; for a planet this template must be a raw palette of 768 bytes, not a "
              "bitmap; without it, a default is used"));
  }
  return ParsePalette(file.bytes, file.name);
}

std::optional<uint8_t> AllocateColour(Colour colour, VgaPalette& palette) {
  // Black is never stored, since it would look like a free entry. It maps to colour 0.
  if (colour == kBlack) {
    return 0;
  }
  for (const Entries entries : kPictureEntries) {
    for (size_t entry = entries.first; entry <= entries.last; ++entry) {
      // The first free or equal entry wins. With all entries free, two new colours get 2 and 3,
      // and a repeat of the first gets 2 again. After 126 the search goes on at 144.
      if (palette[entry] == kBlack || palette[entry] == colour) {
        palette[entry] = colour;
        return static_cast<uint8_t>(entry);
      }
    }
  }
  return std::nullopt;
}

void WriteTextRamp(RampColour colour, VgaPalette& palette) {
  WriteRamp(kTextEntries, TextLevel, colour, palette);
}

void WriteStarRamp(RampColour colour, VgaPalette& palette) {
  WriteRamp(kStarEntries, StarLevel, colour, palette);
}

}  // namespace vornkit
