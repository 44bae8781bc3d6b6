// xfigpack: 51 sprite bitmaps and the glyph sheet BFONT.BMP to BONUS.000.

#include "bonus_sprites/bonus_archive.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// Gives the names of the bitmaps that are missing or empty.
std::vector<std::string> ImportSprites(BonusArchiveDraft& archive) {
  std::vector<std::string> missing;
  Folder folder;
  for (size_t number = 1; number <= kBonusSpriteCount; ++number) {
    const bool planar = number <= kPlanarSpriteCount;
    PrintLine(Text(planar ? "Scanning sprite image" : "Scanning masked sprite image",
                   Printed(number), "..."));
    const Path path = folder.Find(BonusSpriteBitmapName(number));
    Picture sprite;
    if (const std::optional<File> bitmap = ReadFileIfAny(path)) {
      sprite = ReadIndexedBitmap(*bitmap).picture;
    } else {
      missing.push_back(path.spelling());
    }
    if (planar) {
      AppendBonusPlanarRecord(sprite, archive, path.spelling());
    } else {
      AppendBonusRowRecord(sprite, archive, path.spelling());
    }
    ClearScreen();
  }
  return missing;
}

void ImportFont(BonusArchiveDraft& archive) {
  GlyphSheet sheet = ReadGlyphSheet(ReadFile(kBonusGlyphSheetName));
  sheet.background = kUsualBackground;
  for (size_t index = 0; const Picture& glyph : FindGlyphs(sheet)) {
    AppendBonusGlyphRecord(glyph, archive, GlyphName(sheet.name, index++));
  }
}

void BonusSpriteImportMain() {
  ClearScreen();
  BonusArchiveDraft archive = BeginBonusArchive(ReadFileIfAny(kBonusArchiveName).value_or(File{}));
  const std::vector<std::string> missing = ImportSprites(archive);
  PrintLine("Importing font...");
  ImportFont(archive);
  // A folder without any sprite is the wrong folder, not a wish for nothing but empty ones.
  if (missing.size() == kBonusSpriteCount) {
    Fail(Error::kFileNotFound, missing.front(),
         "missing or empty, like every other sprite bitmap; the import would erase all sprites");
  }
  SaveGameFile(kBonusArchiveName, archive.bytes);

  // Only now, since the screen is cleared after every sprite.
  for (const std::string& name : missing) {
    Warn(name + ": missing or empty, so its sprite is now empty");
  }
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("xfigpack", vornkit::BonusSpriteImportMain); }
