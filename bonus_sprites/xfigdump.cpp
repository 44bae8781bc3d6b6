// xfigdump: BONUS.000 to 51 sprite bitmaps and the glyph sheet BFONT.BMP.

#include "bonus_sprites/bonus_archive.h"
#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

constexpr Colour kLightGreen{128, 255, 128};

void SaveSprite(const Path& path, const File& head_template, const Picture& sprite) {
  File bitmap = MakeSizedBitmap(head_template, sprite);
  // Without pixels the file is just the head, so its last byte is the spare byte of the last
  // colour entry.
  if (sprite.pixels().empty()) {
    bitmap.bytes.back() = 0;  // a bitmap without pixels ends in 0, whatever the template has there
  }
  SaveFile(path, bitmap.bytes);
}

void SaveGlyphSheet(const Path& path, const File& head_template, const Glyphs& glyphs,
                    std::string_view archive_name) {
  Picture sheet(kGlyphSheetSize, kUsualBackground);
  DrawGlyphs(glyphs, GlyphLayout::kBonus, archive_name, sheet);
  File bitmap = MakeSizedBitmap(head_template, sheet);
  // These two colours go in after MakeSizedBitmap, which copies the template's head. The template
  // itself stays unchanged.
  WriteColourToBitmap(0, kBlack, bitmap);
  WriteColourToBitmap(kUsualBackground, kLightGreen, bitmap);
  SaveFile(path, bitmap.bytes);
}

void BonusSpriteExtractMain() {
  ClearScreen();
  const File file = ReadFile(kBonusArchiveName);
  const File head_template = LoadPaletteBitmapTemplate();

  Folder folder;
  // The reader borrows from `file` and moves on with every record, so the 51 sprites have to be
  // read before the glyphs. Each bitmap is saved at once: if a later record is refused, the
  // earlier bitmaps are already on disk.
  ByteReader archive(file, kBonusHeaderSize);
  for (size_t number = 1; number <= kBonusSpriteCount; ++number) {
    SaveSprite(folder.Find(BonusSpriteBitmapName(number)), head_template,
               ReadBonusSprite(archive, number));
  }
  const Glyphs glyphs = ReadBonusGlyphs(archive);
  SaveGlyphSheet(folder.Find(kBonusGlyphSheetName), head_template, glyphs, file.name);
  WarnOfLostGlyphs(glyphs, kUsualBackground, file.name);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("xfigdump", vornkit::BonusSpriteExtractMain); }
