// BONUS1.000: three packed blocks, for a background picture, the palette and 60 tiles.
#pragma once

#include "codec/bitmap_reader.h"
#include "tileset/tiles.h"

namespace vornkit {

constexpr Size kBonusBackgroundSize{832, 32};
constexpr Size kBonusTileSheetSize = kTileSheetTemplateSize;

struct BonusTileArchive {
  Picture background;
  VgaPalette palette;
  TileStore tiles;
};

// Always 60 tiles: those that the archive lacks have colour 0.
BonusTileArchive ReadBonusTileArchive(const File& file);

// The names say which bitmap to refuse if a block is too long.
Bytes WriteBonusTileArchive(const BonusTileArchive& bonus, std::string_view background_name,
                            std::string_view tiles_name);

}  // namespace vornkit
