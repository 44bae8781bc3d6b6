/*
 * Writes colours and pixels into a bitmap held in memory. The functions that do so go by the head
 * as it stands at that moment, so its size and offsets have to be right before they are called.
 */
#include "codec/bitmap_writer.h"

#include "codec/bitmap_head.h"

namespace vornkit {
namespace {

void StoreColour(const BitmapHead& head, size_t index, Colour colour, File& bitmap) {
  Store(bitmap.bytes, head.colour_table_offset + index * kColourEntrySize,
        std::array{colour.blue, colour.green, colour.red});
}

}  // namespace

void WriteColourToBitmap(size_t index, Colour colour, File& bitmap) {
  StoreColour(ReadBitmapHead(bitmap), index, colour, bitmap);
}

void WritePaletteToBitmap(const VgaPalette& palette, File& bitmap) {
  const BitmapHead head = ReadBitmapHead(bitmap);
  for (size_t index = 0; index < head.colour_count; ++index) {
    StoreColour(head, index, ToBitmapColour(palette[index]), bitmap);
  }
}

void WriteColourTable(const VgaPalette& palette, File& bitmap) {
  const BitmapHead head = ReadBitmapHead(bitmap);
  // Clears the fourth bytes too, which StoreColour does not touch.
  Store(bitmap.bytes, head.colour_table_offset, Bytes(head.colour_count * kColourEntrySize));
  WritePaletteToBitmap(palette, bitmap);
}

void WritePixelsToBitmap(const Picture& picture, File& bitmap) {
  const BitmapHead head = ReadBitmapHead(bitmap);
  for (size_t y = 0; y < picture.height(); ++y) {
    Store(bitmap.bytes, ComputeRowStart(head, y), picture.Row(y));
  }
}

File MakeSizedBitmap(const File& head_template, const Picture& picture) {
  const size_t length = kBitmapHeadSize + ComputeRowStride(picture.width()) * picture.height();
  File bitmap{head_template.name,
              FittedTo(length, ByteReader(head_template).Take(kBitmapHeadSize))};
  WriteHeadField(bitmap, kBfSizeOffset, length);
  WriteHeadField(bitmap, kBiWidthOffset, picture.width());
  WriteHeadField(bitmap, kBiHeightOffset, picture.height());
  // Has to follow the head fields: a positive height means rows stored from the bottom up, so the
  // place of each row depends on it.
  WritePixelsToBitmap(picture, bitmap);
  return bitmap;
}

}  // namespace vornkit
