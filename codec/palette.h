// The game's colours have 6 bits a channel, a bitmap's have 8.
#pragma once

#include <array>
#include <string_view>

#include "codec/bytes.h"

namespace vornkit {

struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  friend bool operator==(Colour, Colour) = default;
};

constexpr Colour kBlack{0, 0, 0};

constexpr size_t kColourCount = 256;
constexpr size_t kPaletteSize = 3 * kColourCount;
constexpr uint8_t kBrightestVgaValue = 63;

using VgaPalette = std::array<Colour, kColourCount>;

Colour ToBitmapColour(Colour vga_colour);
Colour ToVgaColour(Colour bitmap_colour);

// The palette in the first 768 bytes of a block. Refuses fewer bytes, and values above 63.
VgaPalette ParsePalette(ByteView block, std::string_view subject);
Bytes PaletteBytes(const VgaPalette& palette);

// The same as a packed block.
VgaPalette DecodePaletteBlock(ByteReader& archive);
void EncodePaletteBlock(const VgaPalette& palette, Bytes& archive);

}  // namespace vornkit
