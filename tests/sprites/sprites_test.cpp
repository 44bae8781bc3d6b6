/*
 * Checks that figdump turns sprite archives into bitmaps and a list, and that figpack turns these
 * back into an archive. An archive begins with a count, followed, except in MAINCHAR.000, by two
 * tables of attributes, then by the sprite records; the constants here pair stored records with
 * the pictures they stand for. The palette comes from a block file chosen by the sprite file's
 * number. Later tests cover file selection, template fields, damaged input, list layouts and size
 * limits.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

const Answers kPackAnswers = {"SPR05XXX.BMP", "LIST005.TXT"};

// 8 x 2, with a height byte and a skip length that a reader must not go by.
const Data kUnmasked = Raw({2, 0, 9, 0, 4, 0, 5, 0, 255, 255}) + "aeimbfjncgkodhlp";
// Pixels are stored in four planes by x modulo 4, so a, e, i and m come first. The first word
// gives the width in groups of four, 2 for 8 pixels, and the height is the plane size divided by
// it: 4 / 2 = 2.
const Image kUnmaskedImage{8, 2, "abcdefghijklmnop"};

// 8 x 2, of which the second and third group are present.
const Data kMasked = Raw({2, 0, 2, 0, 4, 0, 3, 0, 2, 0}) + "---" + Raw({0, 7, 1, 0}) + "AEBFCGDH";
// The skip length 3 passes over the dashes. Then comes a flag for each group of four pixels, where
// 0 means absent while 7 and 1 both mean present, and the planes hold just the present groups.
// Absent pixels become 254.
const Image kMaskedImage{8, 2, Repeat(4, 254) + "ABCDEFGH" + Repeat(4, 254)};

const Data kBlank = Raw({255, 0});

Snapshot WithOneSprite(const Data& list = "   1   0   0\r\n") {
  return {{"SPR05001.BMP", Bitmap({4, 1, "abcd"})}, {"LIST005.TXT", list}, {"SPRITES.000", "old"}};
}

TEST(Sprites, EveryKindIsExtractedAndGoesBackWithItsAttributes) {
  // The attributes lie in two tables, so sprite 1 has 10 and 7, sprite 2 has 0 and 100, and sprite
  // 3 has 255 and 30.
  const Data head = U16(3) + Raw({10, 0, 255}) + Raw({7, 100, 30});
  const GameFolder folder({{"SPRITES.005", head + kMasked + kBlank + kUnmasked + "surplus"},
                           {"BLOCKS.005", Block(SamplePalette(1))},
                           {"SPR05000.BMP", "mine"},
                           {"SPR05002.BMP", "old"},
                           {"spr05002.bmp", "older"}});

  EXPECT_EQ(Succeed(folder, "figdump", {"5"}),
            "Number of sprite file to extract (0-99, 100 for MAINCHAR.000)? "
            "File contains 3 sprites.\nExtracting sprite 1 (masked)\n"
            "Extracting sprite 2 (blank)\nExtracting sprite 3 (unmasked)\n");
  // Both spellings of sprite 2's bitmap are gone, as a leftover would turn the blank sprite into a
  // picture when packing. SPR05000.BMP belongs to no sprite and stays.
  EXPECT_THAT(folder.Names(), ElementsAre("BLOCKS.005", "LIST005.TXT", "SPR05000.BMP",
                                          "SPR05001.BMP", "SPR05003.BMP", "SPRITES.005"));
  EXPECT_TRUE(Same(PixelsOf(folder.Read("SPR05001.BMP")), kMaskedImage));
  EXPECT_TRUE(Same(PixelsOf(folder.Read("SPR05003.BMP")), kUnmaskedImage));
  EXPECT_EQ(PaletteOf(folder.Read("SPR05003.BMP")), SamplePalette(1));
  EXPECT_EQ(folder.Read("LIST005.TXT"), "   1  10   7\r\n   2   0 100\r\n   3 255  30\r\n");

  EXPECT_EQ(Succeed(folder, "figpack", kPackAnswers),
            "Name of sprite bitmaps (SNAMEXXX.BMP)? Name of list file? "
            "Scanning sprite image 1 ...Compressing as\nScanning sprite image 2 ...(Blank)\n"
            "Scanning sprite image 3 ...Compressing as\n");
  // The masked sprite comes back unmasked, with 254 written out for its absent pixels and a skip
  // length of 0.
  const Data header = Raw({2, 0, 2, 0, 4, 0, 0, 0, 255, 255});
  EXPECT_EQ(folder.Read("SPRITES.000"), head + header +
                                            Raw({254, 'A', 'E', 254, 254, 'B', 'F', 254, 254, 'C',
                                                 'G', 254, 254, 'D', 'H', 254}) +
                                            Raw({255, 255}) + header + kUnmasked.substr(10));
}

TEST(Figdump, ChoosesItsFilesByTheNumber) {
  struct Case {
    std::string answer;
    std::string archive;
    std::string block_file;
    std::string tag;
  };
  // 18.5 reads the same archive as 18 yet takes BLOCKS.018, not BLOCKS.002, so the block file
  // follows from the number before rounding. -3 counts as 0, and 99.5 as 100, the number for
  // MAINCHAR.000.
  for (const auto& [answer, archive, block_file, tag] : std::vector<Case>{
           {"-3", "SPRITES.000", "BLOCKS.000", "00"},
           {"18", "SPRITES.018", "BLOCKS.002", "18"},
           {"18.5", "SPRITES.018", "BLOCKS.018", "18"},
           {"19", "SPRITES.019", "BLOCKS.005", "19"},
           {"21", "SPRITES.021", "BLOCKS.011", "21"},
           {"39", "SPRITES.039", "BLOCKS.032", "39"},
           {"40", "SPRITES.040", "BLOCKS.035", "40"},
           {"99.5", "MAINCHAR.000", "BLOCKS.000", "MN"},
       }) {
    SCOPED_TRACE(answer);
    // MAINCHAR.000 has no attribute tables; zeros go into its list instead.
    const Data tables = tag == "MN" ? "" : Raw({0, 0});
    const GameFolder folder(
        {{archive, (U16(1) + tables).append(kUnmasked)}, {block_file, TileSet({})}});

    Succeed(folder, "figdump", {answer});

    EXPECT_TRUE(Same(PixelsOf(folder.Read("SPR" + tag + "001.BMP")), kUnmaskedImage));
    EXPECT_EQ(folder.Read("LIST0" + tag + ".TXT"), "   1   0   0\r\n");
  }
}

TEST(Figdump, PatchesWholeFieldsOfTheTemplate) {
  const BitmapStyle style{.fourth_byte = 7};
  const GameFolder folder({{"MAINCHAR.000", U16(1) + kUnmasked},
                           {"BLOCKS.000", TileSet({})},
                           {"pal.000", Bitmap(Solid(400, 300, 1), SamplePalette(), style)}});

  Succeed(folder, "figdump", {"100"});

  // Offset 34 is the image size field, which keeps the template's 400 * 300 = 120000 although the
  // sprite has 16 pixels.
  EXPECT_TRUE(Same(folder.Read("SPRMN001.BMP"),
                   Patched(Bitmap(kUnmaskedImage, SamplePalette(1), style), 34, U32(120'000))));
}

TEST(Figdump, NeedsOnlyTheFirstByteOfALastBlankRecord) {
  const GameFolder folder(
      {{"MAINCHAR.000", U16(2) + kBlank + Raw({255})}, {"BLOCKS.000", TileSet({})}});

  EXPECT_THAT(Succeed(folder, "figdump", {"100"}), EndsWith("sprite 2 (blank)\n"));
  EXPECT_EQ(folder.Read("LIST0MN.TXT"), "   1   0   0\r\n   2   0   0\r\n");
}

TEST(Figdump, RefusesDamagedArchivesAndAMissingBlockFile) {
  const auto archive = [](const Data& record) { return U16(1) + Raw({0, 0}) + record; };
  const std::string name = "SPRITES.005";
  // Byte 13 is the first mask flag, and setting it contradicts the two present groups stated in
  // the header. A width of 0 fails in the division that yields the height, and 64 groups would
  // make 256 pixels. A plane of 512 bytes at width 2 would be 256 rows high.
  ExpectRefusals({{"BLOCKS.005", TileSet({})}, {"SPR05001.BMP", "edited"}}, "figdump", {"5"},
                 {
                     {name, archive(""), kPastEnd},
                     {name, archive(WithoutLast(1, kUnmasked)), kPastEnd},
                     {name, archive(WithoutLast(1, kMasked)), kPastEnd},
                     {name, archive(Patched(kMasked, 13, Raw({1}))), kBadFormat, "sprite 1"},
                     {name, archive(Patched(kUnmasked, 0, Raw({0}))), "Division by zero"},
                     {name, archive(Patched(kUnmasked, 0, Raw({64}))), kIllegal, "width"},
                     {name, archive(Patched(kUnmasked, 4, U16(512))), kIllegal, "height"},
                     {name, U16(1000) + Repeat(4000, 255), kBadFormat, "1000 sprites"},
                 });

  EXPECT_THAT(ExpectFailure(GameFolder({{name, archive(kBlank)}}), "figdump", {"5"}).output,
              EndsWith("? ERROR! Block file not found!\n"
                       "Please copy the correct block file to this folder!\n? "));
}

TEST(Figpack, ReadsListsAsEditorsSaveThem) {
  // Fields are cut by position: four characters for the number, which is not read, then four for
  // each attribute. Blanks inside a field are dropped, so the 1 and 2 that end the third case make
  // 12, and 2.5 becomes 2.
  const std::map<Data, Data> cases = {
      {"   1   7   8\n   2   9  10\n", U16(2) + Raw({7, 9, 8, 10})},
      {"   1   7   8\r\n   2   9  10", U16(2) + Raw({7, 9, 8, 10})},
      {"what7    1 2\r\n\r\n\x1A", U16(1) + Raw({7, 12})},
      {"   1   7   8\n \t\x7F\r\n" + Repeat(6, 0), U16(1) + Raw({7, 8})},
      {"   1 2.5    \r\n", U16(1) + Raw({2, 0})},
      {"   1,200|100\r\n", U16(1) + Raw({200, 100})},
      {"1   200 100 \r\n", U16(1) + Raw({200, 100})},
      {"", U16(0)},
  };
  for (const auto& [list, head] : cases) {
    const GameFolder folder(WithOneSprite(list));
    Succeed(folder, "figpack", kPackAnswers);
    EXPECT_EQ(folder.Read("SPRITES.000").substr(0, head.size()), head) << list;
  }
}

TEST(Figpack, TakesTheLargestSpriteAndRefusesWhatAnArchiveCannotHold) {
  const GameFolder folder(WithOneSprite());
  folder.Write("SPR05001.BMP", Bitmap(Solid(252, 255, 1)));
  Succeed(folder, "figpack", kPackAnswers);
  // 252 / 4 = 63 groups and 255 rows make planes of 63 * 255 = 16065 bytes.
  EXPECT_EQ(folder.Read("SPRITES.000").substr(4, 6), Raw({63, 0, 255, 0}) + U16(16065));

  const std::string line = "   1   0   0\r\n";
  std::string long_list;
  while (long_list.size() < 256 * line.size()) {
    long_list += line;
  }
  // A list line must have 12 characters, so 11 and 13 are refused. Four characters leave room for
  // 1000 or -100, but an attribute has just one byte.
  ExpectRefusals(WithOneSprite(), "figpack", kPackAnswers,
                 {
                     {"SPR05001.BMP", Bitmap(Solid(30, 8, 1)), kBadFormat, "multiple of 4"},
                     {"SPR05001.BMP", Bitmap(Solid(0, 8, 1)), kBadFormat},
                     {"SPR05001.BMP", Bitmap(Solid(256, 8, 1)), kIllegal},
                     {"SPR05001.BMP", Bitmap(Solid(8, 256, 1)), kIllegal},
                     {"LIST005.TXT", line + "   2  0   0\r\n" + line, kBadFormat, "line 2"},
                     {"LIST005.TXT", line + "2 0 0\r\n", kBadFormat, "line 2"},
                     {"LIST005.TXT", "1", kBadFormat, "line 1"},
                     {"LIST005.TXT", line + "   2   0   0 \r\n", kBadFormat, "line 2"},
                     {"LIST005.TXT", "   1   0   0\r   2   0   0\r", kBadFormat, "line 1"},
                     {"LIST005.TXT", "   11000   0\r\n", kIllegal, "line 1"},
                     {"LIST005.TXT", "   1   0  -1\r\n", kIllegal, "line 1"},
                     {"LIST005.TXT", "   1-100   0\r\n", kIllegal, "line 1"},
                     {"LIST005.TXT", long_list, kIllegal, "256"},
                 });
}

TEST(Figpack, AMistypedNameDoesNotBlankTheArchive) {
  const GameFolder folder(WithOneSprite());
  // A missing bitmap among others means a blank sprite, but here the list's one sprite has none,
  // which is refused as a wrong name. In the last call the shortened SPR05 is accepted, and the
  // run fails at the list instead.
  ExpectRefusal(folder, "figpack", {"SPR50XXX.BMP", "LIST005.TXT"}, kNotFound, "SPR50001.BMP");
  ExpectRefusal(folder, "figpack", {"./SPR05", "LIST005.TXT"}, "Bad file name or number",
                "./SPR05");
  ExpectRefusal(folder, "figpack", {"SPR05", "LIST050.TXT"}, kNotFound, "LIST050.TXT");
}

}  // namespace
}  // namespace vornkit::test
