// xtiledump: a bonus tile archive to the background BACKGD.BMP and the tile sheet BTILES.BMP.

#include "bonus_tiles/bonus_tile_archive.h"
#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// Only the template's two headers are used.
void SaveBitmap(const Path& path, File bitmap, const VgaPalette& palette, const Picture& picture) {
  bitmap.bytes.resize(kBitmapHeadersSize);
  WriteColourTable(palette, bitmap);
  WritePixelsToBitmap(picture, bitmap);
  SaveFile(path, bitmap.bytes);
}

void BonusTileExtractMain() {
  ClearScreen();
  const BonusTileArchive bonus = ReadBonusTileArchive(ReadFile(AskText("File to decompress:")));
  const File background_head =
      LoadHeadTemplate("tem.000", kBonusBackgroundSize, kBitmapHeadersSize);
  File sheet_head = LoadTileSheetTemplate();
  // The two bitmaps share their colour table, and with it the header byte before it.
  sheet_head.bytes[kBitmapHeadersSize - 1] = background_head.bytes[kBitmapHeadersSize - 1];

  SaveBitmap("BACKGD.BMP", background_head, bonus.palette, bonus.background);
  SaveBitmap("BTILES.BMP", sheet_head, bonus.palette, WriteTileSheet(bonus.tiles));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("xtiledump", vornkit::BonusTileExtractMain); }
