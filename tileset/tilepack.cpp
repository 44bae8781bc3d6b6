// tilepack: a tile bitmap and the colours of two background bitmaps to BLOCKS.053.

#include "codec/bitmap_reader.h"
#include "platform/console.h"
#include "platform/program.h"
#include "tileset/tile_set_archive.h"

namespace vornkit {
namespace {

void TileSetImportMain() {
  ClearScreen();
  const IndexedBitmap sheet = ReadIndexedBitmap(ReadFile(AskText("Tile file")));
  // Just the colours of a background are used, so a bitmap that ends after its palette will do.
  const VgaPalette first = ReadPaletteFromBitmap(ReadFile(AskText("First background file")));
  const VgaPalette second = ReadPaletteFromBitmap(ReadFile(AskText("Second background file")));

  PrintSizeInTiles(ReadBitmapSizeInTiles(sheet.picture));
  // The order of the palettes here is their order in the archive.
  const TileSetArchive tile_set{sheet.palette, first, second, CutTiles(sheet.picture)};

  const size_t tile_count = CountTiles(tile_set.tiles);
  // The second number is shown as it is, even below zero: 310 tiles print " 310 -1 ".
  PrintLine(Printed(tile_count) + Printed(CountPaddingPairs(tile_count)));
  // The archive is encoded and saved only after the pause.
  Pause();
  SaveGameFile("BLOCKS.053", WriteTileSetArchive(tile_set));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("tilepack", vornkit::TileSetImportMain); }
