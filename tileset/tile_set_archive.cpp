/*
 * Turns a tile set archive into palettes and tiles, and back. Reading moves one ByteReader from
 * front to back, so the palettes must be taken before the tiles. As the file holds no tile count,
 * decoding goes on until what is left looks like padding. Both directions place the group markers
 * by the number of tiles handled so far. Writing appends to one buffer and returns to the last
 * tile's length word at the end.
 */
#include "tileset/tile_set_archive.h"

#include "codec/run_length.h"
#include "platform/console.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr size_t kPaletteBlockCount = 3;
constexpr size_t kTilesPerGroup = 60;
constexpr size_t kTilesInFullSet = 240;
constexpr std::string_view kGroupMarker = "ok";
constexpr std::string_view kGroupPaddingPair = "  ";

// The group padding is never longer than this, and a tile block always is.
constexpr size_t kLongestTail = 10;

// Old copies are filled up to a block size with these. No tile block consists of them alone.
constexpr std::string_view kFillerBytes{"\0\x1A ", 3};

// An empty rest is padding too. The written padding is at most four pairs, or 8 bytes, and passes
// by its length; longer filler passes by its content.
bool IsPadding(ByteView rest) {
  return rest.size() <= kLongestTail ||
         AsText(rest).find_first_not_of(kFillerBytes) == std::string_view::npos;
}

// Checking before appending keeps the store a whole number of tiles, which CountTiles relies on.
// The message numbers tiles from 0, as the count does not yet include this one.
void DecodeTileEnd(ByteView tile, std::string_view archive_name, TileStore& tiles) {
  if (tile.size() != kTileLength) {
    Fail(Error::kBadFileFormat, archive_name,
         Text("tile ", CountTiles(tiles), " has ", tile.size(), " pixels instead of 32 x 32"));
  }
  Append(tiles, tile);
}

TileStore DecodeTiles(ByteReader& archive, std::string_view progress_label) {
  TileStore tiles;
  while (!IsPadding(archive.Rest())) {
    // True before tiles 0, 60, 120 and so on. The end is tested first, as no marker follows a last
    // group that is full.
    if (CountTiles(tiles) % kTilesPerGroup == 0) {
      archive.Skip(kGroupMarker.size());
    }
    DecodeTileEnd(DecodeBlock(archive), archive.name(), tiles);
    ShowProgress(progress_label, CountTiles(tiles));
  }
  return tiles;
}

// Gives the offset of the tile's block.
size_t EncodeTileSetBlock(const TileStore& tiles, size_t tile, Bytes& archive) {
  if (tile % kTilesPerGroup == 0) {
    Append(archive, AsBytes(kGroupMarker));
  }
  // Taken after the marker, so that it points at the block's length word and not at "ok".
  const size_t block_offset = archive.size();
  EncodeBlock(TileAt(tiles, tile), archive, "a tile");
  return block_offset;
}

}  // namespace

TileSetArchive ReadTileSetArchive(const File& file, std::string_view progress_label) {
  ByteReader archive(file);
  // Braces evaluate their items from left to right, so the blocks are read in file order.
  // Arguments in a plain function call would not promise that.
  return {DecodePaletteBlock(archive), DecodePaletteBlock(archive), DecodePaletteBlock(archive),
          DecodeTiles(archive, progress_label)};
}

TileStore ReadTiles(const File& file, std::string_view progress_label) {
  ByteReader archive(file);
  for (size_t palette = 0; palette < kPaletteBlockCount; ++palette) {
    // The result is dropped: decoding serves to move the reader past the palette.
    DecodeBlock(archive);
  }
  return DecodeTiles(archive, progress_label);
}

VgaPalette ReadTilePalette(const File& file) {
  return ParsePalette(DecodeOneBlock(file), file.name);
}

// The subtraction is signed, since an unsigned one would wrap above 240 tiles. Division rounds
// toward zero: 7 tiles give 233 / 60 = 3, 299 give 0 and 310 give -70 / 60 = -1.
std::int64_t CountPaddingPairs(size_t tile_count) {
  return (std::int64_t{kTilesInFullSet} - static_cast<std::int64_t>(tile_count)) /
         std::int64_t{kTilesPerGroup};
}

Bytes WriteTileSetArchive(const TileSetArchive& tile_set) {
  Bytes archive;
  EncodePaletteBlock(tile_set.tile_palette, archive);
  EncodePaletteBlock(tile_set.first_background_palette, archive);
  EncodePaletteBlock(tile_set.second_background_palette, archive);

  const size_t tile_count = CountTiles(tile_set.tiles);
  size_t last_block_offset = 0;
  for (size_t tile = 0; tile < tile_count; ++tile) {
    last_block_offset = EncodeTileSetBlock(tile_set.tiles, tile, archive);
  }
  // A negative count adds nothing.
  for (std::int64_t pair = 0; pair < CountPaddingPairs(tile_count); ++pair) {
    Append(archive, AsBytes(kGroupPaddingPair));
  }
  // The last tile's length word also counts the padding after it.
  if (tile_count > 0) {
    // Has to come after the padding is appended. Without tiles the offset would still be 0, which
    // is where the first palette's block begins.
    WriteBlockLength(archive, last_block_offset, "the last tile");
  }
  return archive;
}

}  // namespace vornkit
