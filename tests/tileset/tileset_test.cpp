/*
 * Runs tiledump and tilepack on sample files and compares what they write with tiles, sheets and
 * palettes built here. Tiles come from a seed, so a test can build the same ones again instead of
 * keeping them. Palettes 1, 2 and 3 stand for the tiles and the two backgrounds throughout, which
 * shows up a swapped order. The tilepack tests walk the archive block by block, and one of them
 * also dumps it again.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

// The tile number is the seed, so a tile in the wrong place differs from the expected one. Each
// tile has 1023 + 1 = 1024 pixels.
std::vector<Data> MakeTiles(int count) {
  std::vector<Data> tiles(count);
  for (int tile = 0; tile < count; ++tile) {
    tiles[tile] = Noise(1023, tile) + '\x80';
  }
  return tiles;
}

// The row count is rounded up: 7 tiles in 10 columns give (7 + 9) / 10 = 1 row, and no tiles give
// a height of 0. Unused places keep colour 0.
Image Sheet(const std::vector<Data>& tiles, int columns) {
  const int count = static_cast<int>(tiles.size());
  Image sheet = Solid(32 * columns, (count + columns - 1) / columns * 32, 0);
  for (int tile = 0; tile < count; ++tile) {
    Draw({32, 32, tiles[tile]}, tile % columns * 32, tile / columns * 32, sheet);
  }
  return sheet;
}

// Each TakeBlock moves the offset on, so the checks must follow the order of the file. The last
// tile's block is told of the padding because its length word counts it.
void ExpectTileSet(const Data& archive, const std::vector<Data>& tiles, size_t padding) {
  size_t offset = 0;
  for (const int seed : {1, 2, 3}) {
    EXPECT_TRUE(Same(TakeBlock(archive, offset), SamplePalette(seed)));
  }
  for (size_t tile = 0; tile < tiles.size(); ++tile) {
    if (tile % 60 == 0) {
      // An assertion, since a wrong offset here would make the later comparisons meaningless.
      ASSERT_EQ(archive.substr(offset, 2), "ok");
      offset += 2;
    }
    ASSERT_TRUE(
        Same(TakeBlock(archive, offset, tile + 1 == tiles.size() ? padding : 0), tiles[tile]));
  }
  EXPECT_EQ(archive.substr(offset), Data(padding, ' '));
}

// The backgrounds are bare heads, and the input ends at the pause.
std::string Pack(const GameFolder& folder, const Image& sheet) {
  folder.Write("T.BMP", Bitmap(sheet, SamplePalette(1)));
  folder.Write("B1.BMP", Bitmap(Solid(9, 9, 0), SamplePalette(2)).substr(0, 1078));
  folder.Write("B2.BMP", Bitmap(Solid(9, 9, 0), SamplePalette(3)).substr(0, 1078));
  return Succeed(folder, "tilepack", {"T.BMP", "B1.BMP", "B2.BMP"});
}

TEST(Tiledump, PutsEveryTileInItsPlace) {
  // The counts cover no tiles, a part of a row, a whole group, the first tile of a second group, a
  // full set and more than a full set.
  for (const int count : {0, 7, 60, 61, 240, 310}) {
    SCOPED_TRACE(count);
    const GameFolder folder({{"BLOCKS.001", TileSet(MakeTiles(count))}});

    EXPECT_EQ(Succeed(folder, "tiledump", {"BLOCKS.001"}),
              "File to extract? " + CountedLines("Decompressing tile", count) +
                  "Writing tiles to file...\n");

    EXPECT_TRUE(Same(PixelsOf(folder.Read("BLOCKS.BMP")), Sheet(MakeTiles(count), 10)));
    EXPECT_EQ(PaletteOf(folder.Read("BLOCKS.BMP")), SamplePalette(1));
    EXPECT_EQ(PaletteOf(folder.Read("BACKGR1.BMP")), SamplePalette(2));
    EXPECT_EQ(PaletteOf(folder.Read("BACKGR2.BMP")), SamplePalette(3));
  }
}

TEST(Tiledump, StartsItsBitmapsFromTheTemplates) {
  const BitmapStyle style{.fourth_byte = 7};
  const Image swatch = NoisyImage(5, 3, 1);
  // The template head is for six rows, but 240 tiles need 24, so the whole-file comparison also
  // covers the rewritten height and sizes.
  const GameFolder folder({{"BLOCKS.001", TileSet(MakeTiles(240))},
                           {"ten.000", BitmapHead(320, 192, style)},
                           {"pal.000", Bitmap(swatch, SamplePalette(), style)}});

  Succeed(folder, "tiledump", {"BLOCKS.001"});

  EXPECT_TRUE(
      Same(folder.Read("BLOCKS.BMP"), Bitmap(Sheet(MakeTiles(240), 10), SamplePalette(1), style)));
  EXPECT_TRUE(Same(folder.Read("BACKGR2.BMP"), Bitmap(swatch, SamplePalette(3), style)));
}

TEST(TileSet, MayBeFilledUpToAnyLength) {
  // At 60 tiles the filler begins where another group's marker could stand, so the reader must
  // notice the end before it skips a marker.
  for (const int count : {0, 7, 60}) {
    SCOPED_TRACE(count);
    const GameFolder folder({{"BLOCKS.001", TileSet(MakeTiles(count)) + "\x1A" + Repeat(500, 0)},
                             {"L.001", Level(Repeat(32768, 0))}});

    Succeed(folder, "tiledump", {"BLOCKS.001"});
    EXPECT_TRUE(Same(PixelsOf(folder.Read("BLOCKS.BMP")), Sheet(MakeTiles(count), 10)));
    EXPECT_THAT(Succeed(folder, "stagedraw", {"L.001", "32"}),
                HasSubstr("? " + CountedLines("Reading tile", count) + "Getting"));
  }
}

TEST(Tiledump, RefusesDamagedTiles) {
  const Data tile = Noise(1024, 1);
  // Tiles are numbered from 0 in the messages. In the third case the 51 extra bytes are too long
  // for a tail and the x is no filler, so they are read as tile 1.
  ExpectRefusals({{"BLOCKS.BMP", "edited"}}, "tiledump", {"B"},
                 {{"B", TileSet({tile, Noise(1023, 1), tile}), kBadFormat, "tile 1"},
                  {"B", TileSet({Noise(1025, 1)}), kBadFormat, "tile 0"},
                  {"B", TileSet({tile}) + Repeat(50, 0) + "x", kBadFormat, "tile 1"},
                  {"B", WithoutLast(300, TileSet({tile})) + Repeat(500, 0), kBadFormat, "tile 0"},
                  {"B", WithoutLast(100, TileSet({tile})), kPastEnd}});
}

TEST(Tilepack, WritesMarkersPaddingAndLengthWords) {
  struct Case {
    int columns;
    int rows;
    size_t padding;
    std::string count_line;
  };
  // The padding is two bytes for each pair in the count line. For 61 tiles, (240 - 61) / 60 = 2
  // pairs, so 4 bytes; for 310 the count is -1 and nothing is added.
  for (const auto& [columns, rows, padding, count_line] : std::vector<Case>{
           {10, 0, 8, " 0  4 "},
           {7, 1, 6, " 7  3 "},
           {10, 6, 6, " 60  3 "},
           {1, 61, 4, " 61  2 "},
           {10, 18, 2, " 180  1 "},
           {10, 24, 0, " 240  0 "},
           {10, 31, 0, " 310 -1 "},
       }) {
    SCOPED_TRACE(count_line);
    const std::vector<Data> tiles = MakeTiles(columns * rows);
    const GameFolder folder;

    EXPECT_EQ(Pack(folder, Sheet(tiles, columns)),
              "Tile file? First background file? Second background file? Bitmap is " +
                  std::to_string(rows) + " rows " + std::to_string(columns) + " tiles wide.\n" +
                  count_line + "\n? ");
    ExpectTileSet(folder.Read("BLOCKS.053"), tiles, padding);

    Succeed(folder, "tiledump", {"BLOCKS.053"});
    // The dumped sheet is ten tiles wide whatever the width of the packed one, but the tiles keep
    // their order.
    EXPECT_TRUE(Same(PixelsOf(folder.Read("BLOCKS.BMP")), Sheet(tiles, 10)));
  }
}

TEST(Tilepack, IgnoresPixelsLeftOverAtTheRightAndTheBottom) {
  // The sheet is 109 x 69 pixels, which holds 3 x 2 whole tiles. The noise around them would show
  // up in the archive if the cut went wrong.
  Image sheet = NoisyImage(3 * 32 + 13, 2 * 32 + 5, 1);
  Draw(Sheet(MakeTiles(6), 3), 0, 0, sheet);
  const GameFolder folder;

  Pack(folder, sheet);

  ExpectTileSet(folder.Read("BLOCKS.053"), MakeTiles(6), 6);
}

}  // namespace
}  // namespace vornkit::test
