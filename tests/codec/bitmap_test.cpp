/*
 * Tests how bitmaps are read for import and how templates shape the bitmaps that are written.
 * `Imported` runs a whole program on one bitmap and gives back the palette and pixels that got
 * through, so that tests can compare plain bytes. Refusals are checked through program runs too,
 * with one unsuitable file at a time.
 */
#include <set>

#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

// orbpack stands for all importers here: its output is just the palette and the pixels it read.
Data Imported(const Data& bitmap) {
  const GameFolder folder({{"IN.BMP", bitmap}});
  Succeed(folder, "orbpack", {"IN.BMP", "01", ""});
  return folder.Read("PLANET.001").substr(3);
}

TEST(BitmapReader, FollowsTheHead) {
  const Image image = NoisyImage(64, 55, 1);
  const Data palette = SamplePalette();
  const Data plain = Bitmap(image);
  // The rows must be found from the header's own size, the pixel offset and the sign of the
  // height. The file size at offset 2 and the image size at 34 are ignored, and a colour count of
  // 0 means all 256.
  const std::map<std::string, Data> cases = {
      {"long header", Bitmap(image, palette, {.info_size = 124})},
      {"gap", Bitmap(image, palette, {.gap = 10})},
      {"top-down", Bitmap(image, palette, {.top_down = true})},
      {"bytes after the pixels", plain + "a colour profile"},
      {"wrong sizes", Patched(Patched(plain, 2, U32(7)), 34, U32(1 << 30))},
      {"colour count 0", Patched(plain, 46, U32(0))},
  };
  for (const auto& [what, bitmap] : cases) {
    EXPECT_TRUE(Same(Imported(bitmap), palette + image.pixels)) << what;
  }
  // 5 colours give 15 palette bytes, and the other 768 - 15 = 753 are 0.
  EXPECT_TRUE(Same(Imported(Bitmap(image, palette, {.colours = 5})),
                   palette.substr(0, 15) + Repeat(753, 0) + image.pixels));
  // A BMP palette entry is blue, green, red and a spare byte. The output has red first and divides
  // by 4: 130, 3, 255 become 32, 0, 63.
  EXPECT_EQ(Imported(Patched(plain, 54, Raw({255, 3, 130, 9}))).substr(0, 3), Raw({32, 0, 63}));
}

TEST(BitmapReader, RefusesWhatItCannotReadAndSaysHowToSaveIt) {
  const Data good = Bitmap(NoisyImage(64, 55, 1));
  const std::string advice = "uncompressed Windows BMP";
  // Offset 10 says where the pixels begin, and 54 would put them inside the palette. The height
  // 0x80000000 is the lowest 32-bit number, whose negation does not fit 32 bits.
  ExpectRefusals({{"PLANET.001", "old"}}, "orbpack", {"IN.BMP", "01", "X"},
                 {
                     {"IN.BMP", Patched(good, 0, "PK"), kBadFormat, advice},
                     {"IN.BMP", Patched(good, 14, U32(12)), kBadFormat, advice},
                     {"IN.BMP", Patched(good, 28, U16(24)), kBadFormat, advice},
                     {"IN.BMP", Patched(good, 30, U32(1)), kBadFormat, advice},
                     {"IN.BMP", Patched(good, 10, U32(54)), kBadFormat, advice},
                     {"IN.BMP", Patched(good, 18, U32(-64)), kBadFormat, advice},
                     {"IN.BMP", WithoutLast(1, good), kPastEnd, advice},
                     {"IN.BMP", Patched(good, 18, U32(0x7FFFFFFF) + U32(0x80000000)), kPastEnd},
                     {"IN.BMP", Bitmap(Solid(68, 55, 0)), kBadFormat, "must be 64 x 55"},
                     {"IN.BMP", Bitmap(Solid(64, 54, 0)), kBadFormat, "must be 64 x 55"},
                 });
}

TEST(Templates, AreRefusedWhenShortOrOfAnotherKind) {
  const Data good = BitmapHead(320, 192);
  // A longer header or top-down rows are refused here, though an imported bitmap may have either.
  ExpectRefusals({{"BLOCKS.001", TileSet({})}}, "tiledump", {"BLOCKS.001"},
                 {
                     {"ten.000", WithoutLast(1, good), kPastEnd},
                     {"ten.000", BitmapHead(64, 192), kBadFormat},
                     {"ten.000", BitmapHead(320, 192, {.info_size = 124}), kBadFormat},
                     {"ten.000", BitmapHead(320, 192, {.top_down = true}), kBadFormat},
                     {"ten.000", Patched(good, 46, U32(16)), kBadFormat},
                     {"pal.000", SamplePalette(), kBadFormat},
                 });
}

TEST(Templates, DefaultsShowEveryIndexInItsOwnColourAndAreNeverWritten) {
  // An empty pan.000 counts as no template. The zeros of BONUS.000 are its head and 51 empty
  // records of 8 bytes.
  const GameFolder folder({{"PANEL.000", Block(Noise(46272, 1))},
                           {"pan.000", ""},
                           {"FONTS.000", Repeat(10, 0)},
                           {"BONUS.000", Repeat(4 + 51 * 8, 0)}});
  Succeed(folder, "huddump");
  Succeed(folder, "glyphdump", {"FONTS.000"});
  Succeed(folder, "xfigdump");

  for (const char* name : {"PANEL.BMP", "FONT.BMP", "BFONT.BMP"}) {
    const Data bitmap = folder.Read(name);
    std::set<Data> colours;
    for (size_t offset = 54; offset < 1078; offset += 4) {
      colours.insert(bitmap.substr(offset, 3));
    }
    EXPECT_EQ(colours.size(), 256) << name;
  }
  EXPECT_EQ(folder.Read("pan.000"), "");
  // 4 input files, 2 files from huddump, 1 from glyphdump, and 51 sprites and a font sheet from
  // xfigdump.
  EXPECT_EQ(folder.Names().size(), 4 + 2 + 1 + 52);
}

}  // namespace
}  // namespace vornkit::test
