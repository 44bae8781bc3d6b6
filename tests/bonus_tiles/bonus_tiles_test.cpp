/*
 * Tests xtilepack and xtiledump on BONUS1.000, an archive of three blocks: the background's
 * pixels, a palette and the tiles. `Tiles` cuts the sheet into 32 x 32 squares row by row, which
 * is their order in the archive; 10 x 6 squares make 60 tiles.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

const Image kBackground = NoisyImage(832, 32, 1);
const Image kSheet = NoisyImage(320, 192, 2);

Data Tiles(int count) {
  Data tiles;
  for (int tile = 0; tile < count; ++tile) {
    // Tile 13 lies at x = 96, y = 32.
    tiles += Part(kSheet, tile % 10 * 32, tile / 10 * 32, 32, 32).pixels;
  }
  return tiles;
}

TEST(BonusTiles, GoThereAndBackPastOtherProgramsBitmaps) {
  // The background has a 33rd row that must not be packed. The tile sheet has a different palette,
  // which shows that the archive gets the background's.
  const GameFolder folder({{"B.BMP", Bitmap({832, 33, kBackground.pixels + Noise(832, 3)})},
                           {"T.BMP", Bitmap(kSheet, SamplePalette(5))},
                           {"BLOCKS.BMP", "mine"},
                           {"BACKGR.BMP", "mine"}});

  EXPECT_EQ(Succeed(folder, "xtilepack", {"B.BMP", "T.BMP"}),
            "Background image bitmap? Tiles bitmap? Bitmap is 6 rows 10 tiles wide.\n");
  const Data archive = folder.Read("BONUS1.000");
  EXPECT_TRUE(Unpack(archive) == (std::vector{kBackground.pixels, SamplePalette(), Tiles(60)}));

  EXPECT_EQ(Succeed(folder, "xtiledump", {"BONUS1.000"}), "File to decompress:? ");
  Succeed(folder, "xtilepack", {"BACKGD.BMP", "BTILES.BMP"});
  EXPECT_TRUE(Same(folder.Read("BONUS1.000"), archive));
  EXPECT_EQ(folder.Read("BLOCKS.BMP") + folder.Read("BACKGR.BMP"), "minemine");
}

TEST(Xtiledump, TakesOnlyHeadersFromTheTemplatesAndLeavesLackingTilesBlack) {
  // 50 tiles fill five rows, and the sixth, from y = 160, becomes colour 0. The x that ends the 54
  // bytes of tem.000 appears in both bitmaps, while the palette and fourth bytes of ten.000 appear
  // in neither.
  const GameFolder folder(
      {{"A", Block(kBackground.pixels) + Block(SamplePalette()) + Block(Tiles(50))},
       {"tem.000", BitmapHead(832, 32).substr(0, 53) + 'x'},
       {"ten.000", Bitmap(Solid(320, 192, 9), SamplePalette(1), {.fourth_byte = 7})}});

  Succeed(folder, "xtiledump", {"A"});

  Image sheet = kSheet;
  Draw(Solid(320, 32, 0), 0, 160, sheet);
  EXPECT_TRUE(Same(folder.Read("BACKGD.BMP"), Patched(Bitmap(kBackground), 53, "x")));
  EXPECT_TRUE(Same(folder.Read("BTILES.BMP"), Patched(Bitmap(sheet), 53, "x")));
}

TEST(BonusTiles, RefusalsChangeNothing) {
  const Data two_blocks = Block(kBackground.pixels) + Block(SamplePalette());
  ExpectRefusals({{"BACKGD.BMP", "edited"}}, "xtiledump", {"BONUS1.000"},
                 {{"BONUS1.000", Block(kBackground.pixels), kPastEnd},
                  {"BONUS1.000", two_blocks, kPastEnd},
                  {"BONUS1.000", Block("short") + two_blocks, kBadFormat}});
  // 61440 is 320 * 192, so the last sheet has the right size and is refused for its pixels alone.
  ExpectRefusals({{"B.BMP", Bitmap(kBackground)}, {"BONUS1.000", "old"}}, "xtilepack",
                 {"B.BMP", "T.BMP"},
                 {{"T.BMP", Bitmap(Solid(320, 200, 1)), kBadFormat},
                  {"T.BMP", Bitmap({320, 192, WorstCase(61440)}), kIllegal}});
}

}  // namespace
}  // namespace vornkit::test
