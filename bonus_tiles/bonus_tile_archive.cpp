/*
 * Unpacks a bonus tile archive into background, palette and tiles, and packs them again in the
 * same order of blocks.
 */
#include "bonus_tiles/bonus_tile_archive.h"

#include "codec/run_length.h"

namespace vornkit {

BonusTileArchive ReadBonusTileArchive(const File& file) {
  ByteReader archive(file);
  // A braced list is evaluated from left to right, which matters here: every call moves `archive`
  // on to the next block.
  return {DecodePictureBlock(archive, kBonusBackgroundSize, "the background"),
          DecodePaletteBlock(archive), FittedTo(Area(kBonusTileSheetSize), DecodeBlock(archive))};
}

Bytes WriteBonusTileArchive(const BonusTileArchive& bonus, std::string_view background_name,
                            std::string_view tiles_name) {
  Bytes archive;
  EncodeBlock(bonus.background.pixels(), archive, background_name);
  EncodePaletteBlock(bonus.palette, archive);
  EncodeBlock(bonus.tiles, archive, tiles_name);
  return archive;
}

}  // namespace vornkit
