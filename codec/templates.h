// Templates are files of the user's from which outputs start. Each has a default, made here in
// code, for when it is missing or empty.
#pragma once

#include <string>

#include "codec/bitmap_head.h"

namespace vornkit {

// The file of that name in the working folder, or else the default.
File ReadTemplate(const std::string& name, Bytes default_bytes);

// A whole bitmap of the picture, with 256 distinct colours.
Bytes MakeDefaultBitmap(const Picture& picture);

// Refuses a template that is shorter than `length`, or whose headers are not laid out as the kit's
// own would be for a bitmap of that size.
void RequireStandardHead(const File& head_template, Size size, size_t length = kBitmapHeadSize);

// A template with such a head; it needs no pixels.
File LoadHeadTemplate(const std::string& name, Size size, size_t length = kBitmapHeadSize);

// A whole bitmap to draw into. Any head will do that has a colour for every index.
File LoadBitmapTemplate(const std::string& name, const Picture& default_picture);

// pal.000: the kit's own head for a bitmap of any size. The default shows each colour once.
File LoadPaletteBitmapTemplate();

}  // namespace vornkit
