// glyphpack: a glyph sheet to the packed font FONT1.0FN or the planar font FONTS.000.

#include "fonts/packed_font.h"
#include "fonts/planar_font.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void FontImportMainPacked(const GlyphSheet& sheet) {
  // Reads back the two marker bars in rows 0 and 1. Each value is the count of pixels before the
  // first background one, so a bare row gives 0.
  const PackedFont font{{MeasureGlyphWidth(sheet, {0, 0}), MeasureGlyphWidth(sheet, {0, 1})},
                        FindGlyphs(sheet)};
  // The font is built in full before saving starts, so a glyph that is refused leaves no partial
  // file.
  SaveGameFile("FONT1.0FN", WritePackedFont(font, sheet.name));
}

void FontImportMainPlanar(const GlyphSheet& sheet) {
  SaveGameFile("FONTS.000", WritePlanarFont(FindPlanarGlyphs(sheet), sheet.name));
}

void FontImportMain() {
  ClearScreen();
  const std::string sheet_name = AskText("Bitmap to import");
  ClearScreen();
  // Read before the next question, so an unsuitable bitmap is refused at once.
  const GlyphSheet sheet = ReadGlyphSheet(ReadFile(sheet_name));
  // Any answer other than 2 selects the packed font.
  if (AskNumber("Font type; 1.) Normal or 2.) FONTS.000") == 2) {
    FontImportMainPlanar(sheet);
  } else {
    FontImportMainPacked(sheet);
  }
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("glyphpack", vornkit::FontImportMain); }
