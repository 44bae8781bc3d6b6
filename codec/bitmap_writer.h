// An extractor's bitmap starts as a copy of a template; colours and pixels are then written into
// it. Whatever is not written stays as the template has it.
#pragma once

#include "codec/palette.h"
#include "codec/picture.h"

namespace vornkit {

// Sets one entry of the colour table, in 8 bits a channel. Its fourth byte stays.
void WriteColourToBitmap(size_t index, Colour colour, File& bitmap);

// Sets the colours of the whole table. The fourth bytes stay.
void WritePaletteToBitmap(const VgaPalette& palette, File& bitmap);

// Sets the whole table, with zero in every fourth byte.
void WriteColourTable(const VgaPalette& palette, File& bitmap);

// Puts the picture into the top rows, wherever the head says they lie. A short file grows as far
// as its last pixel, and not by that row's filler.
void WritePixelsToBitmap(const Picture& picture, File& bitmap);

// The template's head, corrected for the size of the picture, and that picture.
File MakeSizedBitmap(const File& head_template, const Picture& picture);

}  // namespace vornkit
