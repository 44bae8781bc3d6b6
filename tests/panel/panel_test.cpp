/*
 * Tests hudpack and huddump, which pack a status panel and an ammo picture into one archive and
 * take them out again. Pictures builds the unpacked stream that both directions are compared with.
 * Templates, where present, decide the head and row order of the extracted bitmaps.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

const Image kPanel = NoisyImage(320, 55, 1);
const Image kAmmo{64, 186, "abcdefgh" + Noise(11896, 2)};

Data Pictures() {
  Data stream = kPanel.pixels;
  for (size_t row = 0; row < 186; ++row) {
    for (size_t byte = 0; byte < 64; ++byte) {
      // The ammo picture is stored as four interleaved passes over a row: bytes 0 to 15 are
      // columns 0, 4, 8 and so on, and byte 17 is column 4 * 1 + 1 = 5.
      stream += kAmmo.pixels[64 * row + 4 * (byte % 16) + byte / 16];
    }
  }
  return stream;
}

TEST(Panel, GoesThereAndBackFromTallerBitmaps) {
  // The spare row is at the bottom of the panel but at the top of the ammo picture, so the first
  // is cut from the top and the second from the bottom.
  const GameFolder folder({{"P.BMP", Bitmap({320, 56, kPanel.pixels + Noise(320, 3)})},
                           {"A.BMP", Bitmap({64, 187, Noise(64, 4) + kAmmo.pixels})}});

  EXPECT_EQ(Succeed(folder, "hudpack", {"P.BMP", "A.BMP"}), "Panel bitmap? Ammo picture bitmap? ");
  const Data archive = folder.Read("PANEL.000");
  // The fill repeats 'b', the ammo picture's second pixel.
  EXPECT_TRUE(Unpack(archive) == std::vector{Pictures() + Repeat(16768, 'b')});

  EXPECT_EQ(Succeed(folder, "huddump"), "");
  Succeed(folder, "hudpack", {"PANEL.BMP", "SPACE.BMP"});
  EXPECT_TRUE(Same(folder.Read("PANEL.000"), archive));
}

TEST(Huddump, DrawsWhereTheTemplatesHeadsSay) {
  const BitmapStyle style{.info_size = 108, .top_down = true};
  const GameFolder folder({{"PANEL.000", Block(Pictures())},
                           {"pan.000", Bitmap(Solid(320, 56, 9)) + "end"},
                           {"amm.001", Bitmap(Solid(64, 186, 9), SamplePalette(1), style)}});

  Succeed(folder, "huddump");

  // The template's 56th row keeps its colour 9, and its tail stays.
  EXPECT_TRUE(
      Same(folder.Read("PANEL.BMP"), Bitmap({320, 56, kPanel.pixels + Repeat(320, 9)}) + "end"));
  EXPECT_TRUE(Same(folder.Read("SPACE.BMP"), Bitmap(kAmmo, SamplePalette(1), style)));
}

TEST(Panel, RefusalsChangeNothing) {
  const Snapshot files = {{"PANEL.000", Block(Pictures())}, {"PANEL.BMP", Bitmap(kPanel)}};
  // The stream may lack the fill, but not one byte of the pictures.
  ExpectRefusals(files, "huddump", {},
                 {{"PANEL.000", Block(WithoutLast(1, Pictures())), kBadFormat},
                  {"pan.000", BitmapHead(320, 55), kPastEnd},
                  {"pan.000", Bitmap(Solid(320, 54, 0)), kBadFormat},
                  {"pan.000", Bitmap(kPanel, SamplePalette(), {.colours = 255}), kBadFormat},
                  {"amm.001", Bitmap(kAmmo, SamplePalette(), {.colours = 16}), kBadFormat},
                  {"amm.001", Bitmap(Solid(64, 187, 0)), kBadFormat}});
  ExpectRefusals(files, "hudpack", {"PANEL.BMP", "A.BMP"},
                 {{"A.BMP", Bitmap(Solid(64, 185, 0)), kBadFormat}});
}

}  // namespace
}  // namespace vornkit::test
