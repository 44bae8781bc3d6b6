/*
 * Converts palettes between raw bytes, an array of 256 colours and the wider channel values of
 * bitmaps. The block functions wrap ParsePalette and PaletteBytes in run-length packing, so packed
 * and plain palettes share one byte order and, on reading, the same checks.
 */
#include "codec/palette.h"

#include <algorithm>

#include "codec/run_length.h"

namespace vornkit {
namespace {

constexpr int kDroppedBits = 2;

// 63 becomes 252, not 255, and 64 would overflow to 0. Narrow turns 252 back into 63, so a VGA
// colour survives the round trip.
uint8_t Widen(uint8_t value) { return static_cast<uint8_t>(value << kDroppedBits); }
uint8_t Narrow(uint8_t value) { return value >> kDroppedBits; }

}  // namespace

Colour ToBitmapColour(Colour vga_colour) {
  return {Widen(vga_colour.red), Widen(vga_colour.green), Widen(vga_colour.blue)};
}

Colour ToVgaColour(Colour bitmap_colour) {
  return {Narrow(bitmap_colour.red), Narrow(bitmap_colour.green), Narrow(bitmap_colour.blue)};
}

VgaPalette ParsePalette(ByteView block, std::string_view subject) {
  // Has to come before the range check, because first() needs that many bytes to be there.
  RequireDecoded(kPaletteSize, block, subject, "a palette");
  RequireAtMost(kBrightestVgaValue, std::ranges::max(block.first(kPaletteSize)), subject,
                "a palette value");
  VgaPalette palette;
  for (size_t index = 0; index < kColourCount; ++index) {
    palette[index] = {block[3 * index], block[3 * index + 1], block[3 * index + 2]};
  }
  return palette;
}

Bytes PaletteBytes(const VgaPalette& palette) {
  Bytes bytes;
  for (const Colour colour : palette) {
    Append(bytes, {colour.red, colour.green, colour.blue});
  }
  return bytes;
}

VgaPalette DecodePaletteBlock(ByteReader& archive) {
  return ParsePalette(DecodeBlock(archive), archive.name());
}

void EncodePaletteBlock(const VgaPalette& palette, Bytes& archive) {
  EncodeBlock(PaletteBytes(palette), archive, "the palette");
}

}  // namespace vornkit
