// BLOCKS.nnn: three palette blocks, then the tiles as one packed block each, in groups of 60 that
// each begin with "ok". Two spaces stand at the end for every whole group that is lacking to 240
// tiles. Nothing in the file counts the tiles.
#pragma once

#include <cstdint>
#include <string_view>

#include "codec/palette.h"
#include "tileset/tiles.h"

namespace vornkit {

struct TileSetArchive {
  VgaPalette tile_palette;
  VgaPalette first_background_palette;
  VgaPalette second_background_palette;
  TileStore tiles;
};

// Both show the label and the count after each tile.
TileSetArchive ReadTileSetArchive(const File& file, std::string_view progress_label);
TileStore ReadTiles(const File& file, std::string_view progress_label);

VgaPalette ReadTilePalette(const File& file);

// Negative from 300 tiles on.
std::int64_t CountPaddingPairs(size_t tile_count);

Bytes WriteTileSetArchive(const TileSetArchive& tile_set);

}  // namespace vornkit
