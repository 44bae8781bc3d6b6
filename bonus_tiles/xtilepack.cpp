// xtilepack: a background bitmap with its colours, and a tile sheet, to BONUS1.000.

#include "bonus_tiles/bonus_tile_archive.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void BonusTileImportMain() {
  ClearScreen();
  const IndexedBitmap background = ReadIndexedBitmap(ReadFile(AskText("Background image bitmap")));
  // The bitmap may have more than 32 rows, but must be 832 pixels wide.
  const Picture background_rows = TopRows(background, kBonusBackgroundSize);
  const IndexedBitmap sheet = ReadIndexedBitmap(ReadFile(AskText("Tiles bitmap")));
  RequireSize(kBonusTileSheetSize, sheet.picture.size(), sheet.name);
  PrintSizeInTiles(ReadBitmapSizeInTiles(sheet.picture));

  // The palette comes from the background; the colour table of the tile sheet is not used.
  const BonusTileArchive bonus{background_rows, background.palette, CutTiles(sheet.picture)};
  // The whole archive is built before SaveGameFile is called, so a block that is refused leaves
  // the old file as it was.
  SaveGameFile("BONUS1.000", WriteBonusTileArchive(bonus, background.name, sheet.name));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("xtilepack", vornkit::BonusTileImportMain); }
