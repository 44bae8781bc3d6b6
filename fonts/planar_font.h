// FONTS.000: a count that readers ignore, then for each glyph a header of 8 bytes and four planes.
#pragma once

#include "fonts/glyph_sheet.h"

namespace vornkit {

Glyphs ReadPlanarFont(const File& file);

// The glyphs must be whole groups wide. Refuses the sheet for what the format cannot hold.
Bytes WritePlanarFont(const Glyphs& glyphs, std::string_view sheet_name);

}  // namespace vornkit
