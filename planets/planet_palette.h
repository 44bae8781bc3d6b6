// A planet's palette has two ramps, for text and for the stars. A picture's colours go around them.
#pragma once

#include <optional>

#include "codec/palette.h"

namespace vornkit {

// Red, green and blue as typed: they may have fractions, and count as 0 or 63 beyond those.
struct RampColour {
  double red;
  double green;
  double blue;
};

// A working copy of pal.000, here a raw palette. The default is black but for the two usual ramps.
VgaPalette CopyPaletteTemplate();

// The first entry open to pictures that is either that colour or black, and so free to become it.
// Black itself is entry 0. Nothing if the palette is full.
std::optional<uint8_t> AllocateColour(Colour colour, VgaPalette& palette);

// Entries 128 to 143, from black up towards the colour.
void WriteTextRamp(RampColour colour, VgaPalette& palette);

// Entries 224 to 255, from the colour down. Entry 224 is open to pictures too, and the ramp wins.
void WriteStarRamp(RampColour colour, VgaPalette& palette);

}  // namespace vornkit
