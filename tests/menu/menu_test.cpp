/*
 * Tests titledump, which unpacks the menu archive into bitmaps, and titlepack, which builds the
 * archive from them. MakeMenu makes matching blocks, archive and bitmaps from a layout string, so
 * the tests can run either way and compare with the same source. The edition answer selects the
 * layout, and a wrong answer must be refused before files are replaced.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

constexpr const char* kEditionQuestion =
    "Which version of Menu to extract?\n"
    "1.) Vorn CD \\ Quillmas  '94 \\ Quillmas '95\n"
    "2.) Vorn Shareware\n"
    "? ";

// One menu in three forms: the unpacked blocks in archive order, the same blocks packed one after
// another, and the bitmaps expected from them by file name.
struct Menu {
  std::vector<Data> blocks;
  Data archive;
  Snapshot bitmaps;
};

// The layout has a letter a block: palette, screen or episode. Every picture ends in colour 128.
Menu MakeMenu(const std::string& layout, BitmapStyle style = {}) {
  Menu menu;
  Data palette;
  int screens = 0;
  int episodes = 0;
  for (const char kind : layout) {
    // The block's index is its seed, so blocks of one kind differ and a swap would show.
    const int seed = static_cast<int>(menu.blocks.size());
    if (kind == 'p') {
      // A palette holds for the pictures after it until the next one, so a layout has to begin
      // with 'p'.
      palette = SamplePalette(seed);
      menu.blocks.push_back(palette);
    } else {
      Image image = kind == 's' ? NoisyImage(320, 200, seed) : NoisyImage(134, 110, seed);
      image.pixels.back() = '\x80';
      // The stem stays within eight characters: the ninth episode is EPISODE9 and the tenth
      // EPISOD10.
      const std::string stem = kind == 's'    ? "SCREEN" + std::to_string(++screens)
                               : episodes < 9 ? "EPISODE" + std::to_string(++episodes)
                                              : "EPISOD" + std::to_string(++episodes);
      menu.bitmaps[stem + ".BMP"] = Bitmap(image, palette, style);
      menu.blocks.push_back(image.pixels);
    }
    menu.archive += Block(menu.blocks.back());
  }
  return menu;
}

// Five screens and eleven episodes here, three screens and six episodes in the short layout.
constexpr const char* kFull = "psspsspspeeeeeeeeeee";
constexpr const char* kShort = "psspspeeeeee";

TEST(Menu, BothLayoutsGoThereAndBackWithDefaultTemplates) {
  // An empty answer means edition 1.
  for (const auto& [answer, layout] : {std::pair{"1", kFull}, {"", kFull}, {"2", kShort}}) {
    SCOPED_TRACE(answer);
    const Menu menu = MakeMenu(layout);
    const GameFolder folder({{"MENU.000", menu.archive + "surplus"}, {"temp.000", "mine"}});

    EXPECT_EQ(Succeed(folder, "titledump", {answer}), kEditionQuestion);
    for (const auto& [name, bitmap] : menu.bitmaps) {
      EXPECT_TRUE(Same(PixelsOf(folder.Read(name)), PixelsOf(bitmap))) << name;
      EXPECT_TRUE(Same(PaletteOf(folder.Read(name)), PaletteOf(bitmap))) << name;
    }

    EXPECT_EQ(Succeed(folder, "titlepack", {answer}), kEditionQuestion);
    // Compares what the blocks unpack to, as packed bytes may differ for the same content.
    EXPECT_TRUE(Unpack(folder.Read("MENU.000")) == menu.blocks);
    // The two are MENU.000 and temp.000; a higher count would mean a work file was left behind.
    EXPECT_EQ(folder.Names().size(), 2 + menu.bitmaps.size());
    EXPECT_EQ(folder.Read("temp.000"), "mine");
  }
}

TEST(Menu, BareHeadsAsTemplatesGiveEpisodesThatEndWithTheirLastPixel) {
  for (const auto& [answer, layout] : {std::pair{"1", kFull}, {"2", kShort}}) {
    const BitmapStyle style{.fourth_byte = 7};
    const Menu menu = MakeMenu(layout, style);
    const GameFolder folder({{"MENU.000", menu.archive},
                             {"SCR.000", BitmapHead(320, 200, style)},
                             {"epi.000", BitmapHead(134, 110, style)},
                             {"SCREEN1.BMP", Repeat(70000, 1)}});

    Succeed(folder, "titledump", {answer});
    for (const auto& [name, bitmap] : menu.bitmaps) {
      // The head takes 54 + 1024 = 1078 bytes. A screen adds 320 * 200 for 65078; an episode adds
      // 110 rows of 134 pixels padded to 136, less the last row's two padding bytes, for 16036.
      // The old SCREEN1.BMP of 70000 bytes must not leave a tail.
      EXPECT_TRUE(Same(folder.Read(name), bitmap.substr(0, name[0] == 'S' ? 65078 : 16036)))
          << name;
    }

    Succeed(folder, "titlepack", {answer});
    EXPECT_TRUE(Unpack(folder.Read("MENU.000")) == menu.blocks);
  }
}

TEST(Menu, SurplusRowsAndBytesAreLeftOut) {
  const Menu menu = MakeMenu(kShort);
  const GameFolder folder(menu.bitmaps);
  // The 201st row lies at the bottom and is dropped. The changed palette of this second screen
  // must not reach the archive either.
  folder.Write("SCREEN2.BMP",
               Bitmap({320, 201, menu.blocks[2] + Noise(320, 1)}, SamplePalette(50)));
  Succeed(folder, "titlepack", {"2"});
  EXPECT_TRUE(Unpack(folder.Read("MENU.000")) == menu.blocks);

  const size_t third_block = Block(menu.blocks[0]).size() + Block(menu.blocks[1]).size();
  // Surplus follows the palette but precedes the picture: a palette is read from the start of its
  // block, a picture from the end.
  folder.Write("MENU.000", Block(menu.blocks[0] + "after") + Block("before" + menu.blocks[1]) +
                               menu.archive.substr(third_block));
  Succeed(folder, "titledump", {"2"});
  EXPECT_TRUE(Same(PixelsOf(folder.Read("SCREEN1.BMP")).pixels, menu.blocks[1]));
  EXPECT_TRUE(Same(PaletteOf(folder.Read("SCREEN1.BMP")), menu.blocks[0]));
}

TEST(Titledump, RefusesTheWrongEditionAndDamageBeforeReplacingAnything) {
  const Snapshot edited = {{"SCREEN1.BMP", "edited"}};
  const Data full = MakeMenu(kFull).archive;
  ExpectRefusals(edited, "titledump", {"2"}, {{"MENU.000", full, kIllegal, "answer 1"}});
  ExpectRefusals(edited, "titledump", {"1"},
                 {{"MENU.000", MakeMenu(kShort).archive, kBadFormat, "answer 2"},
                  {"MENU.000", WithoutLast(1, full), kPastEnd},
                  {"MENU.000", Patched(full, 3, Raw({64})), kIllegal}});
}

TEST(Titlepack, KeepsTheOldArchiveWhenABitmapIsMissingOrPacksTooLong) {
  Snapshot files = MakeMenu(kShort).bitmaps;
  files["MENU.000"] = "old";
  // The short set stops at SCREEN3.BMP, so the full edition lacks its fourth screen.
  ExpectRefusal(GameFolder(files), "titlepack", {"1"}, kNotFound, "SCREEN4.BMP");
  ExpectRefusals(files, "titlepack", {"2"},
                 {{"SCREEN3.BMP", Bitmap({320, 200, WorstCase(64000)}), kIllegal}});
}

}  // namespace
}  // namespace vornkit::test
