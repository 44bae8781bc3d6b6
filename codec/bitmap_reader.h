// Bitmaps as editors save them. Every importer reads through these routines.
#pragma once

#include <string>
#include <vector>

#include "codec/palette.h"
#include "codec/picture.h"

namespace vornkit {

struct IndexedBitmap {
  std::string name;
  VgaPalette palette;
  Picture picture;
};

IndexedBitmap ReadIndexedBitmap(const File& bitmap);

// Needs no pixels. Entries that the colour table lacks are black.
VgaPalette ReadPaletteFromBitmap(const File& bitmap);

// The pixels of a 24-bit bitmap of exactly that size, from the top left, in 6 bits a channel.
std::vector<Colour> ReadTrueColourBitmap(const File& bitmap, Size size);

// Refuses any other size.
void RequireSize(Size needed, Size actual, std::string_view subject);

// Refuses another width and too few rows.
void RequireRows(Size needed, const IndexedBitmap& bitmap);

// A picture of a fixed size out of a bitmap that may be taller.
Picture TopRows(const IndexedBitmap& bitmap, Size size);
Picture BottomRows(const IndexedBitmap& bitmap, Size size);

}  // namespace vornkit
