// FONT1.0FN: a head of 23 bytes with two marker values, then for each glyph its raw size, its
// packed size and a run-length stream of its width, height and pixels.
#pragma once

#include <array>

#include "fonts/glyph_sheet.h"

namespace vornkit {

struct PackedFont {
  // Only the game knows what they mean. A sheet shows them as bars of that length in rows 0 and 1.
  std::array<size_t, 2> marker_values;
  Glyphs glyphs;
};

PackedFont ReadPackedFont(const File& file);

// Refuses the sheet for what the format cannot hold.
Bytes WritePackedFont(const PackedFont& font, std::string_view sheet_name);

}  // namespace vornkit
