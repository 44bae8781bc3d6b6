/*
 * Reads bitmaps into colours and pictures. Each reader first has ReadBitmapHead check the file,
 * then passes that head on to ReadColourTable, ReadRows or both. The functions at the end hold a
 * bitmap to a fixed size; TopRows and BottomRows depend on RequireRows before they crop.
 */
#include "codec/bitmap_reader.h"

#include <algorithm>

#include "codec/bitmap_head.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

// The stored rows from the top down, without their filler, which the file's last row may lack.
Picture ReadRows(const File& bitmap, const BitmapHead& head) {
  // The width counts bytes, so that one routine serves both depths: a row of 10 pixels in 24 bits
  // is 30 wide.
  const Size size{head.row_length, head.size.height};
  // With a height of 0, `size.height - 1` below would wrap around.
  if (Area(size) == 0) {
    return Picture(size, 0);
  }
  // The row that lies last in the file is row 0 if they are stored bottom-up, otherwise the bottom
  // one. Checking it first also means that no picture is allocated for a size the file cannot
  // hold.
  const size_t last_row =
      std::max(ComputeRowStart(head, 0), ComputeRowStart(head, size.height - 1));
  if (last_row + size.width > bitmap.bytes.size()) {
    Fail(Error::kInputPastEnd, bitmap.name,
         Text("the file ends before the last of its ", head.size.width, " x ", head.size.height,
              " pixels; save it again as an uncompressed Windows BMP"));
  }
  Picture rows(size, 0);
  for (size_t y = 0; y < size.height; ++y) {
    Copy(ByteReader(bitmap, ComputeRowStart(head, y)).Take(size.width), rows.Row(y));
  }
  return rows;
}

Colour ReadBlueGreenRed(ByteView bytes) { return ToVgaColour({bytes[2], bytes[1], bytes[0]}); }

VgaPalette ReadColourTable(const File& bitmap, const BitmapHead& head) {
  ByteReader table(bitmap, head.colour_table_offset);
  VgaPalette palette;
  for (Colour& colour : std::span(palette).first(head.colour_count)) {
    colour = ReadBlueGreenRed(table.Take(kColourEntrySize));
  }
  return palette;
}

}  // namespace

IndexedBitmap ReadIndexedBitmap(const File& bitmap) {
  const BitmapHead head = ReadBitmapHead(bitmap);
  return {bitmap.name, ReadColourTable(bitmap, head), ReadRows(bitmap, head)};
}

VgaPalette ReadPaletteFromBitmap(const File& bitmap) {
  return ReadColourTable(bitmap, ReadBitmapHead(bitmap));
}

std::vector<Colour> ReadTrueColourBitmap(const File& bitmap, Size size) {
  const BitmapHead head = ReadBitmapHead(bitmap, Depth::kTrueColour);
  RequireSize(size, head.size, bitmap.name);
  const Picture rows = ReadRows(bitmap, head);
  std::vector<Colour> pixels;
  for (ByteView rest = rows.pixels(); !rest.empty(); rest = rest.subspan(3)) {
    pixels.push_back(ReadBlueGreenRed(rest));
  }
  return pixels;
}

void RequireSize(Size needed, Size actual, std::string_view subject) {
  if (actual != needed) {
    Fail(Error::kBadFileFormat, subject,
         Text(actual.width, " x ", actual.height, " pixels; this picture must be ", needed.width,
              " x ", needed.height));
  }
}

void RequireRows(Size needed, const IndexedBitmap& bitmap) {
  if (bitmap.picture.width() != needed.width || bitmap.picture.height() < needed.height) {
    // This always fails, since the width or the height differs; it is called for its message.
    RequireSize(needed, bitmap.picture.size(), bitmap.name);
  }
}

Picture TopRows(const IndexedBitmap& bitmap, Size size) {
  RequireRows(size, bitmap);
  return Crop(bitmap.picture, {0, 0}, size);
}

Picture BottomRows(const IndexedBitmap& bitmap, Size size) {
  RequireRows(size, bitmap);
  // RequireRows has made sure that this difference is not negative.
  return Crop(bitmap.picture, {0, bitmap.picture.height() - size.height}, size);
}

}  // namespace vornkit
