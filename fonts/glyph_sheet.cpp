#include "fonts/glyph_sheet.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/failure.h"
#include "sprites/planar_layout.h"

namespace vornkit {
namespace {

constexpr size_t kGlyphGap = 4;

size_t MeasureRun(const GlyphSheet& sheet, Point probe, Point step) {
  size_t count = 0;
  for (; sheet.picture.PixelOr(sheet.background, probe) != sheet.background; ++count) {
    probe = {probe.x + step.x, probe.y + step.y};
  }
  return count;
}

struct Scan {
  Point place = kFirstGlyphCorner;
  size_t row_height = 0;  // of the tallest glyph found in this row
};

// The planar scan steps onto the line under the tallest glyph, the other one past it.
void AdvanceGlyphRow(bool planar, Scan& scan) {
  scan.place = {kFirstGlyphCorner.x, scan.place.y + scan.row_height + (planar ? 0 : 1)};
  scan.row_height = planar ? 1 : 0;
}

// Moves on to the next pixel that is not background. False if there is none.
bool SeekGlyph(const GlyphSheet& sheet, bool planar, Scan& scan) {
  for (; scan.place.y < kGlyphSheetSize.height; AdvanceGlyphRow(planar, scan)) {
    for (; scan.place.x < kGlyphSheetSize.width; ++scan.place.x) {
      if (sheet.picture.Row(scan.place.y)[scan.place.x] != sheet.background) {
        return true;
      }
    }
  }
  return false;
}

Glyphs ScanSheet(const GlyphSheet& sheet, bool planar) {
  Glyphs glyphs;
  Scan scan;
  do {
    const Size size{planar ? kGroupWidth * MeasureGlyphGroups(sheet, scan.place)
                           : MeasureGlyphWidth(sheet, scan.place),
                    MeasureGlyphHeight(sheet, scan.place)};
    glyphs.push_back(Crop(sheet.picture, scan.place, size, sheet.background));
    scan.place.x += size.width + 1;
    scan.row_height = std::max(scan.row_height, size.height);
  } while (SeekGlyph(sheet, planar, scan));
  return glyphs;
}

struct Pen {
  Point corner = kFirstGlyphCorner;
  size_t row_height = 0;
};

// A packed font spaces its rows by the tallest glyph so far, a planar font by the tallest of the
// finished row, and the bonus font by the tallest of that row and the glyph that did not fit.
Point PlaceGlyph(Size size, GlyphLayout layout, Pen& pen) {
  const bool bonus = layout == GlyphLayout::kBonus;
  if (pen.corner.x + size.width > kGlyphSheetSize.width - (bonus ? kGlyphGap : 1)) {
    const size_t advance = bonus ? std::max(pen.row_height, size.height) : pen.row_height;
    pen.corner = {kFirstGlyphCorner.x, pen.corner.y + advance + kGlyphGap};
    pen.row_height = layout == GlyphLayout::kPacked ? pen.row_height : 0;
  }
  const Point corner = pen.corner;
  pen.corner.x += size.width + kGlyphGap;
  pen.row_height = std::max(pen.row_height, size.height);
  return corner;
}

bool CanBeFoundAgain(const Picture& glyph, bool is_first, uint8_t background) {
  if (glyph.pixels().empty()) {
    return is_first && glyph.size() == Size{};  // which is what a scan makes of a bare corner
  }
  const GlyphSheet alone{"", glyph, background};
  return glyph.size() == Size{MeasureGlyphWidth(alone, {}), MeasureGlyphHeight(alone, {})};
}

}  // namespace

GlyphSheet ReadGlyphSheet(const File& bitmap) {
  const Picture picture = ReadIndexedBitmap(bitmap).picture;
  RequireSize(kGlyphSheetSize, picture.size(), bitmap.name);
  return {bitmap.name, picture, picture.Row(picture.height() - 1).front()};
}

size_t MeasureGlyphWidth(const GlyphSheet& sheet, Point corner) {
  return MeasureRun(sheet, corner, {1, 0});
}

size_t MeasureGlyphHeight(const GlyphSheet& sheet, Point corner) {
  return MeasureRun(sheet, corner, {0, 1});
}

size_t MeasureGlyphGroups(const GlyphSheet& sheet, Point corner) {
  return MeasureRun(sheet, {corner.x + 1, corner.y}, {kGroupWidth, 0});
}

Glyphs FindGlyphs(const GlyphSheet& sheet) { return ScanSheet(sheet, /*planar=*/false); }

Glyphs FindPlanarGlyphs(const GlyphSheet& sheet) { return ScanSheet(sheet, /*planar=*/true); }

void DrawGlyphs(const Glyphs& glyphs, GlyphLayout layout, std::string_view font_name,
                Picture& sheet) {
  Pen pen;
  for (size_t index = 0; index < glyphs.size(); ++index) {
    const Picture& glyph = glyphs[index];
    const Point corner = PlaceGlyph(glyph.size(), layout, pen);
    if (!glyph.pixels().empty() && (corner.x + glyph.width() > kGlyphSheetSize.width ||
                                    corner.y + glyph.height() > kGlyphSheetSize.height)) {
      Fail(Error::kIllegalFunctionCall, GlyphName(font_name, index),
           "it does not fit on the sheet of 320 x 200 pixels");
    }
    Paste(glyph, corner, sheet);
  }
}

void WarnOfLostGlyphs(const Glyphs& glyphs, uint8_t background, std::string_view font_name) {
  std::string numbers;
  for (size_t index = 0; index < glyphs.size(); ++index) {
    if (!CanBeFoundAgain(glyphs[index], index == 0, background)) {
      numbers += Text(numbers.empty() ? "" : ", ", index + 1);
    }
  }
  if (!numbers.empty()) {
    Warn(Text(font_name,
              ": an import will drop or cut these glyphs, which are empty or have the background "
              "colour in their top row or left column: ",
              numbers));
  }
}

std::string GlyphName(std::string_view file_name, size_t index) {
  return Text(file_name, ", glyph ", index + 1);
}

}  // namespace vornkit
