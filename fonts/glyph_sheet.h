// A glyph sheet shows the glyphs of a font in reading order on a plain background. Nothing but that
// order tells them apart, and nothing but the background around them tells their size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codec/bitmap_reader.h"

namespace vornkit {

constexpr Size kGlyphSheetSize{320, 200};
constexpr Point kFirstGlyphCorner{4, 4};

// Fixed for the bonus font, and the default for the others.
constexpr uint8_t kUsualBackground = 223;

using Glyphs = std::vector<Picture>;

struct GlyphSheet {
  std::string name;
  Picture picture;
  uint8_t background;  // also the colour of everything beyond the edges
};

// Refuses a bitmap of another size. The background is the colour of the bottom left pixel.
GlyphSheet ReadGlyphSheet(const File& bitmap);

// The pixels up to the next background pixel, to the right and downwards.
size_t MeasureGlyphWidth(const GlyphSheet& sheet, Point corner);
size_t MeasureGlyphHeight(const GlyphSheet& sheet, Point corner);

// The width in groups of four, found by probing the second pixel of each group.
size_t MeasureGlyphGroups(const GlyphSheet& sheet, Point corner);

// The first glyph is the one at (4, 4), even if that makes it empty.
Glyphs FindGlyphs(const GlyphSheet& sheet);

// The same for a planar font, whose glyphs are whole groups wide.
Glyphs FindPlanarGlyphs(const GlyphSheet& sheet);

// Each kind of font wraps and spaces its rows in its own way.
enum class GlyphLayout { kPacked, kPlanar, kBonus };

// Refuses the font if a glyph would pass the edge of the sheet.
void DrawGlyphs(const Glyphs& glyphs, GlyphLayout layout, std::string_view font_name,
                Picture& sheet);

// One line on standard error, if any of the glyphs cannot be found again on the sheet as it is.
void WarnOfLostGlyphs(const Glyphs& glyphs, uint8_t background, std::string_view font_name);

// "FONT.BMP, glyph 1" for index 0, for refusals.
std::string GlyphName(std::string_view file_name, size_t index);

}  // namespace vornkit
