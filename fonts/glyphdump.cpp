// glyphdump: a packed or a planar font to the glyph sheet FONT.BMP.

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "fonts/packed_font.h"
#include "fonts/planar_font.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

constexpr uint8_t kMarkerColour = 0;
constexpr Colour kWhite{255, 255, 255};

// Replaces the pixels alone, so the output inherits the template's headers and whatever colours
// its table holds by then.
void SaveSheet(const GlyphSheet& sheet, File& bitmap) {
  WritePixelsToBitmap(sheet.picture, bitmap);
  SaveFile("FONT.BMP", bitmap.bytes);
}

void FontExtractMainPacked(const File& file, File bitmap) {
  const PackedFont font = ReadPackedFont(file);
  GlyphSheet sheet = ReadGlyphSheet(bitmap);
  // Each marker value becomes a bar of that length from the left edge, in rows 0 and 1. The glyphs
  // start at row 4, so they leave the bars alone, and glyphpack measures the bars to get the
  // values back.
  for (size_t row = 0; row < font.marker_values.size(); ++row) {
    Paste(Picture({font.marker_values[row], 1}, kMarkerColour), {0, row}, sheet.picture);
  }
  DrawGlyphs(font.glyphs, GlyphLayout::kPacked, file.name, sheet.picture);
  SaveSheet(sheet, bitmap);
  PrintLine(Printed(font.glyphs.size()) + "characters extracted");
  // Comes after saving: a glyph that an import would lose draws a warning but does not stop the
  // export.
  WarnOfLostGlyphs(font.glyphs, sheet.background, file.name);
}

void FontExtractMainPlanar(const File& file, File bitmap) {
  const Glyphs glyphs = ReadPlanarFont(file);
  GlyphSheet sheet = ReadGlyphSheet(bitmap);
  // A glyph that does not fit is refused here, before FONT.BMP is written.
  DrawGlyphs(glyphs, GlyphLayout::kPlanar, file.name, sheet.picture);
  WriteColourToBitmap(0, kWhite, bitmap);
  SaveSheet(sheet, bitmap);
  WarnOfLostGlyphs(glyphs, sheet.background, file.name);
}

void FontExtractMain() {
  ClearScreen();
  const File font = ReadFile(AskText("Font file to extract"));
  const File sheet_template =
      LoadBitmapTemplate("dis.000", Picture(kGlyphSheetSize, kUsualBackground));
  // The name alone decides how the font is read; its contents are not consulted.
  if (font.name.ends_with(".000")) {
    FontExtractMainPlanar(font, sheet_template);
  } else {
    FontExtractMainPacked(font, sheet_template);
  }
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("glyphdump", vornkit::FontExtractMain); }
