/*
 * Interprets and builds the head of a BMP file. ReadBitmapHead checks the two headers step by step
 * and reduces them to a BitmapHead, from which ComputeRowStart then finds a row, whichever way up
 * the rows are stored. MakeBitmapHead goes the other way and fills in a new head, mostly through
 * WriteHeadField.
 */
#include "codec/bitmap_head.h"

#include <algorithm>

#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr std::string_view kBitmapType = "BM";
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = kBitmapHeadersSize - kFileHeaderSize;

[[noreturn]] void Refuse(const File& bitmap, Depth depth, std::string_view fault) {
  Fail(Error::kBadFileFormat, bitmap.name,
       Text(fault, "; save it as an uncompressed Windows BMP ",
            depth == Depth::kIndexed ? "with 256 indexed colours (8 bits)" : "in 24 bits"));
}

uint32_t ReadHeadField(const File& bitmap, size_t offset) {
  return ByteReader(bitmap, offset).U32();
}

}  // namespace

BitmapHead ReadBitmapHead(const File& bitmap, Depth depth) {
  if (!AsText(bitmap.bytes).starts_with(kBitmapType)) {
    Refuse(bitmap, depth, "not a bitmap");
  }
  const size_t info_size = ReadHeadField(bitmap, kBiSizeOffset);
  // The old OS/2 header has only 12 bytes. Longer ones than the kit's own 40 pass, such as one of
  // 124 bytes, whose colour table then starts at 14 + 124 = 138.
  if (info_size < kInfoHeaderSize) {
    Refuse(bitmap, depth, "an OS/2 bitmap");
  }
  const size_t bit_count = ByteReader(bitmap, kBiBitCountOffset).U16();
  if (bit_count != static_cast<size_t>(depth)) {
    Refuse(bitmap, depth, Text(bit_count, " bits a pixel"));
  }
  if (ReadHeadField(bitmap, kBiCompressionOffset) != 0) {
    Refuse(bitmap, depth, "a compressed bitmap");
  }

  // Both fields are signed, and a negative height means rows stored from the top down. In 64 bits
  // even -2147483648 has an absolute value.
  const std::int64_t width = static_cast<std::int32_t>(ReadHeadField(bitmap, kBiWidthOffset));
  const std::int64_t height = static_cast<std::int32_t>(ReadHeadField(bitmap, kBiHeightOffset));
  BitmapHead head;
  head.size = {static_cast<size_t>(width), static_cast<size_t>(std::abs(height))};
  head.top_down = height < 0;
  head.row_length = head.size.width * (bit_count / 8);
  head.colour_table_offset = kFileHeaderSize + info_size;
  head.pixel_offset = ReadHeadField(bitmap, kBfOffBitsOffset);
  if (depth == Depth::kIndexed) {
    const size_t used = ReadHeadField(bitmap, kBiClrUsedOffset);
    head.colour_count = used == 0 ? kColourCount : std::min(used, kColourCount);
  }
  // A negative width is caught only here, after the cast above has made a huge number of it. The
  // pixels must not start before the colour table ends.
  if (width < 0 ||
      head.pixel_offset < head.colour_table_offset + head.colour_count * kColourEntrySize) {
    Refuse(bitmap, depth, "the bitmap's head is damaged");
  }
  return head;
}

Bytes MakeBitmapHead(Size size) {
  const size_t image_size = ComputeRowStride(size.width) * size.height;
  // Fields that are not set below stay 0, among them the compression, and so does the colour
  // table.
  File head{"a new bitmap", FittedTo(kBitmapHeadSize, AsBytes(kBitmapType))};
  WriteHeadField(head, kBfSizeOffset, kBitmapHeadSize + image_size);
  WriteHeadField(head, kBfOffBitsOffset, kBitmapHeadSize);
  WriteHeadField(head, kBiSizeOffset, kInfoHeaderSize);
  WriteHeadField(head, kBiWidthOffset, size.width);
  WriteHeadField(head, kBiHeightOffset, size.height);
  WriteHeadField(head, kBiSizeImageOffset, image_size);
  WriteHeadField(head, kBiClrUsedOffset, kColourCount);
  head.bytes[kBiPlanesOffset] = 1;
  head.bytes[kBiBitCountOffset] = static_cast<uint8_t>(Depth::kIndexed);
  return std::move(head.bytes);
}

size_t ComputeRowStart(const BitmapHead& head, size_t y) {
  // In bottom-up order, row 0 of 10 is stored as row 9. `y` must be less than the height, or the
  // subtraction wraps around.
  const size_t stored_row = head.top_down ? y : head.size.height - 1 - y;
  return head.pixel_offset + stored_row * ComputeRowStride(head.row_length);
}

void WriteHeadField(File& bitmap, size_t offset, size_t value) {
  Store(bitmap.bytes, offset, SplitU32(ToU32(value, bitmap.name, "the size of the bitmap")));
}

}  // namespace vornkit
