// The head of an uncompressed BMP file: file header, information header and colour table.
#pragma once

#include "codec/palette.h"
#include "codec/picture.h"

namespace vornkit {

// The head as the kit writes it. Editors write others, which BitmapHead describes.
constexpr size_t kBitmapHeadersSize = 54;
constexpr size_t kColourEntrySize = 4;  // blue, green, red and a spare byte
constexpr size_t kBitmapHeadSize = kBitmapHeadersSize + kColourCount * kColourEntrySize;

// Offsets of the fields that the kit reads or writes, by their standard names.
constexpr size_t kBfSizeOffset = 2;
constexpr size_t kBfOffBitsOffset = 10;
constexpr size_t kBiSizeOffset = 14;
constexpr size_t kBiWidthOffset = 18;
constexpr size_t kBiHeightOffset = 22;
constexpr size_t kBiPlanesOffset = 26;
constexpr size_t kBiBitCountOffset = 28;
constexpr size_t kBiCompressionOffset = 30;
constexpr size_t kBiSizeImageOffset = 34;
constexpr size_t kBiClrUsedOffset = 46;

enum class Depth : uint8_t { kIndexed = 8, kTrueColour = 24 };

struct BitmapHead {
  Size size;
  bool top_down = false;
  size_t row_length = 0;  // in bytes, without filler
  size_t colour_table_offset = 0;
  size_t colour_count = 0;
  size_t pixel_offset = 0;
};

// Reads the two headers. Refuses all but an uncompressed bitmap of that depth, and says how to save
// the file instead.
BitmapHead ReadBitmapHead(const File& bitmap, Depth depth = Depth::kIndexed);

// The kit's own head for an indexed bitmap, with a black colour table.
Bytes MakeBitmapHead(Size size);

// Rows are filled up to a multiple of four bytes.
constexpr size_t ComputeRowStride(size_t row_length) { return (row_length + 3) / 4 * 4; }

// The offset in the file of row y, counted from the top of the picture.
size_t ComputeRowStart(const BitmapHead& head, size_t y);

// Writes a 32-bit field of the head.
void WriteHeadField(File& bitmap, size_t offset, size_t value);

}  // namespace vornkit
