// Tiles of 32 x 32 pixels, and how they lie on a bitmap.
#pragma once

#include "codec/picture.h"

namespace vornkit {

constexpr size_t kTileSide = 32;
constexpr Size kTileSize{kTileSide, kTileSide};
constexpr size_t kTileLength = Area(kTileSize);

// Tiles back to back, each with its top row first.
using TileStore = Bytes;

// The index in a TileStore at which a row of a tile begins.
constexpr size_t ComputeTileRowPosition(size_t tile, size_t row) {
  return tile * kTileLength + row * kTileSide;
}

size_t CountTiles(const TileStore& tiles);
ByteView TileAt(const TileStore& tiles, size_t tile);

// Whole tiles only: pixels left over at the right and at the bottom do not count.
Size ReadBitmapSizeInTiles(const Picture& picture);
void PrintSizeInTiles(Size size_in_tiles);

// The whole tiles of a picture, in reading order.
TileStore CutTiles(const Picture& picture);

// A tile sheet shows ten tiles to a row. Free places in its last row have colour 0.
Picture WriteTileSheet(const TileStore& tiles);

// ten.000: the head of a sheet of six rows.
constexpr Size kTileSheetTemplateSize{10 * kTileSide, 6 * kTileSide};
File LoadTileSheetTemplate();

}  // namespace vornkit
