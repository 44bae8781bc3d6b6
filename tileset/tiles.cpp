/*
 * Cuts pictures into tiles and lays tiles out as a sheet. A store is one run of pixels without a
 * count, so the number of tiles follows from its length. Both directions find a tile's place with
 * the same corner calculation, but cutting uses the picture's own width in tiles and writing uses
 * ten.
 */
#include "tileset/tiles.h"

#include "codec/templates.h"
#include "platform/console.h"

namespace vornkit {
namespace {

constexpr size_t kSheetColumns = kTileSheetTemplateSize.width / kTileSide;

// Tile 23 in 10 columns lies at x = 3 * 32 = 96 and y = 2 * 32 = 64.
Point TileCorner(size_t tile, size_t columns) {
  return {tile % columns * kTileSide, tile / columns * kTileSide};
}

}  // namespace

size_t CountTiles(const TileStore& tiles) { return tiles.size() / kTileLength; }

// The result points into the store, so it must not be used after the store changes or goes away.
ByteView TileAt(const TileStore& tiles, size_t tile) {
  return ByteView(tiles).subspan(ComputeTileRowPosition(tile, 0), kTileLength);
}

Size ReadBitmapSizeInTiles(const Picture& picture) {
  return {picture.width() / kTileSide, picture.height() / kTileSide};
}

void PrintSizeInTiles(Size size_in_tiles) {
  PrintLine(Text("Bitmap is", Printed(size_in_tiles.height), "rows", Printed(size_in_tiles.width),
                 "tiles wide."));
}

TileStore CutTiles(const Picture& picture) {
  const Size size_in_tiles = ReadBitmapSizeInTiles(picture);
  TileStore tiles;
  tiles.reserve(Area(size_in_tiles) * kTileLength);
  // A picture smaller than one tile in either direction has an area of 0 and gives an empty store.
  for (size_t tile = 0; tile < Area(size_in_tiles); ++tile) {
    Append(tiles, Crop(picture, TileCorner(tile, size_in_tiles.width), kTileSize).pixels());
  }
  return tiles;
}

Picture WriteTileSheet(const TileStore& tiles) {
  // Rounds up, so 61 tiles take 7 rows and none take 0.
  const size_t rows = (CountTiles(tiles) + kSheetColumns - 1) / kSheetColumns;
  Picture sheet({kSheetColumns * kTileSide, rows * kTileSide}, 0);
  for (size_t tile = 0; tile < CountTiles(tiles); ++tile) {
    Paste(Picture(kTileSize, TileAt(tiles, tile)), TileCorner(tile, kSheetColumns), sheet);
  }
  return sheet;
}

File LoadTileSheetTemplate() {
  // The default has no pixels, since they would outlast the end of a shorter sheet.
  File head_template = ReadTemplate("ten.000", MakeBitmapHead(kTileSheetTemplateSize));
  // A ten.000 from the folder could have another shape, and the sheet's width is not written
  // later.
  RequireStandardHead(head_template, kTileSheetTemplateSize);
  return head_template;
}

}  // namespace vornkit
