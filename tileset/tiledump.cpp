// tiledump: a tile set to BLOCKS.BMP, and its background palettes to BACKGR1.BMP and BACKGR2.BMP.

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "platform/console.h"
#include "platform/program.h"
#include "tileset/tile_set_archive.h"

namespace vornkit {
namespace {

// The bitmap is taken by value, so one template can serve both backgrounds and each keeps its own
// colours.
void SavePaletteBitmap(const Path& path, File bitmap, const VgaPalette& palette) {
  WritePaletteToBitmap(palette, bitmap);
  SaveFile(path, bitmap.bytes);
}

void SaveTileSheet(const Path& path, File bitmap, const TileSetArchive& tile_set) {
  const Picture sheet = WriteTileSheet(tile_set.tiles);
  WritePaletteToBitmap(tile_set.tile_palette, bitmap);
  // The width is left as it is, because the template is required to be ten tiles wide, like the
  // sheet.
  WriteHeadField(bitmap, kBiHeightOffset, sheet.height());
  WritePixelsToBitmap(sheet, bitmap);
  // Both sizes are taken from the bytes, so they must wait for the pixels. With a bare head, 61
  // tiles make 7 rows, a height of 224 and 320 x 224 = 71,680 bytes of pixels.
  WriteHeadField(bitmap, kBfSizeOffset, bitmap.bytes.size());
  WriteHeadField(bitmap, kBiSizeImageOffset, bitmap.bytes.size() - kBitmapHeadSize);
  SaveFile(path, bitmap.bytes);
}

void TileSetExtractMain() {
  ClearScreen();
  const File archive = ReadFile(AskText("File to extract"));
  const File palette_template = LoadPaletteBitmapTemplate();
  const File sheet_template = LoadTileSheetTemplate();
  // The archive and both templates are read before the first save, so a failure in reading them
  // leaves existing bitmaps untouched.
  const TileSetArchive tile_set = ReadTileSetArchive(archive, "Decompressing tile");

  PrintLine("Writing tiles to file...");
  SavePaletteBitmap("BACKGR1.BMP", palette_template, tile_set.first_background_palette);
  SavePaletteBitmap("BACKGR2.BMP", palette_template, tile_set.second_background_palette);
  SaveTileSheet("BLOCKS.BMP", sheet_template, tile_set);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("tiledump", vornkit::TileSetExtractMain); }
