// stagedraw: a whole level, drawn with its tile set, to output.bmp.

#include <algorithm>

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "level/level_file.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/program.h"
#include "tileset/tile_set_archive.h"

namespace vornkit {
namespace {

// The side of a tile at the reductions 1x to 32x, in the order of the heads in header.000.
constexpr std::array<size_t, 6> kTileSides = {32, 16, 8, 4, 2, 1};

constexpr size_t kTileNumberCount = 256;
constexpr uint8_t kSubstitutedColour = 127;
constexpr uint8_t kSubstituteColour = 31;

// Every tile that a cell can name, at the size in which it is drawn.
struct PaintTiles {
  size_t side;
  Bytes plain;
  Bytes substituted;
};

size_t TileSideFor(double answer) {
  const double reduction = RoundToEven(answer);
  for (const size_t side : kTileSides) {
    if (reduction * static_cast<double>(side) == kTileSide) {
      return side;
    }
  }
  Fail(reduction == 0 ? Error::kDivisionByZero : Error::kIllegalFunctionCall, "Size reduction",
       "the answer must be 1, 2, 4, 8, 16 or 32");
}

// LEVEL1.021 is drawn with BLOCKS.021.
std::string TileSetName(std::string_view level_name) {
  return DerivedName(Text("BLOCKS", LastCharacters(LastComponent(level_name), 4)));
}

Size PictureSize(size_t side) {
  return {kLevelSizeInCells.width * side, kLevelSizeInCells.height * side};
}

// header.000 holds the two headers of each of the six pictures, without colour tables.
File LoadLevelHead(size_t side) {
  Bytes default_heads;
  for (const size_t each_side : kTileSides) {
    Append(default_heads, FittedTo(kBitmapHeadersSize, MakeBitmapHead(PictureSize(each_side))));
  }
  const File header_set = ReadTemplate("header.000", default_heads);
  const ByteView heads = ByteReader(header_set).Take(default_heads.size());

  const auto index = static_cast<size_t>(std::ranges::find(kTileSides, side) - kTileSides.begin());
  File head{header_set.name,
            FittedTo(kBitmapHeadersSize, heads.subspan(index * kBitmapHeadersSize))};
  RequireStandardHead(head, PictureSize(side), kBitmapHeadersSize);
  return head;
}

// Keeps the top left pixel of each square that shrinks to one. Tiles the set lacks are colour 0.
Bytes ShrinkTileStore(const TileStore& tiles, size_t side) {
  const size_t step = kTileSide / side;
  Bytes shrunk(kTileNumberCount * side * side);
  auto next = shrunk.begin();
  for (size_t tile = 0; tile < std::min(CountTiles(tiles), kTileNumberCount); ++tile) {
    for (size_t y = 0; y < kTileSide; y += step) {
      for (size_t x = 0; x < kTileSide; x += step) {
        *next++ = tiles[ComputeTileRowPosition(tile, y) + x];
      }
    }
  }
  return shrunk;
}

Bytes BuildSubstitutedTileStore(Bytes tiles) {
  std::ranges::replace(tiles, kSubstitutedColour, kSubstituteColour);
  return tiles;
}

ByteView PixelsOf(Cell cell, const PaintTiles& tiles) {
  const size_t length = tiles.side * tiles.side;
  return ByteView(cell.substituted ? tiles.substituted : tiles.plain)
      .subspan(cell.tile * length, length);
}

// Fills `strip` with the tiles side by side, the lowest pixel row first, as the bitmap has it.
void PaintStrip(std::span<const ByteView> tiles, size_t side, std::span<uint8_t> strip) {
  for (size_t y = side; y-- > 0;) {
    for (const ByteView tile : tiles) {
      Copy(tile.subspan(y * side, side), strip);
      strip = strip.subspan(side);
    }
  }
}

// At full size the picture is 16 MB, so it goes out one row of cells at a time, bottom-up.
void PaintLevel(const LevelMap& map, const PaintTiles& tiles, OutputFile& output) {
  std::array<ByteView, kLevelSizeInCells.width> row_tiles;
  Bytes strip(row_tiles.size() * tiles.side * tiles.side);
  size_t cell_count = 0;
  for (size_t row = kLevelSizeInCells.height; row-- > 0;) {
    for (size_t column = 0; column < row_tiles.size(); ++column) {
      ShowProgress("Drawing tile", ++cell_count);
      row_tiles[column] = PixelsOf(CellAt(map, {column, row}), tiles);
    }
    PaintStrip(row_tiles, tiles.side, strip);
    output.Write(strip);
  }
}

void LevelRenderMain() {
  ClearScreen();
  const std::string level_name = AskText("Level to extract");
  const size_t side = TileSideFor(AskNumber("Size reduction (1x, 2x, 4x...)"));
  const File level = ReadFile(level_name);
  const File tile_set = ReadFile(TileSetName(level_name));

  File head = LoadLevelHead(side);
  WriteColourTable(ReadTilePalette(tile_set), head);
  const Bytes shrunk = ShrinkTileStore(ReadTiles(tile_set, "Reading tile"), side);

  ClearScreen();
  PrintLine("Getting level events...");
  const LevelMap map = DecodeLevelMap(level);
  ClearScreen();

  OutputFile output("output.bmp");
  output.Write(head.bytes);
  PaintLevel(map, {side, shrunk, BuildSubstitutedTileStore(shrunk)}, output);
  output.Commit();
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("stagedraw", vornkit::LevelRenderMain); }
