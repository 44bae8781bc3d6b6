/*
 * Tests xfigdump and xfigpack on BONUS.000, which holds a 4-byte head, 51 sprites and then the
 * glyphs of a font. Sprites 1 to 46 are masked planar records and 47 to 51 plain rows; `Sprites`
 * and `Bitmaps` build them as an archive and as bitmap files. The tests put files into a
 * GameFolder, run a program and compare what comes out.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

constexpr int kBackground = 223;

const Image kPlanarImage{8, 2, Raw({0, 0, 0, 0, 1, 0, 0, 0}) + "abcd" + Raw({0, 0, 0, 0})};
// The header gives 2 groups a row, 2 rows, 2 stored groups and 4 mask bytes. A mask byte has a bit
// for each pixel that is not 0: group 1 is 1, 0, 0, 0 and gets 1, group 2 is abcd and gets 15. The
// planes hold only these two groups.
const Data kPlanarRecord =
    Raw({2, 0, 2, 0, 2, 0, 4, 0}) + Raw({0, 1, 15, 0}) + Raw({1, 'a', 0, 'b', 0, 'c', 0, 'd'});
const Image kRowImage{5, 2, "abcdefghij"};
// 65535 in the third word marks a sprite stored as rows; the fourth word is its 10 pixels.
const Data kRowRecord = Raw({5, 0, 2, 0, 255, 255, 10, 0}) + "abcdefghij";
const Image kGlyphImage{5, 2, "ABCDEFGHIJ"};
// The width is in pixels here. 5 columns take two groups a row, so each plane has 2 * 2 = 4 bytes,
// and the columns 5 to 7 that do not exist are stored as 0.
const Data kGlyphRecord = Raw({5, 0, 2, 0, 4, 0, 0, 0}) + "AEFJ" + Raw({'B', 0, 'G', 0}) +
                          Raw({'C', 0, 'H', 0}) + Raw({'D', 0, 'I', 0});

// The header and all sprites, of which the first may be another.
Data Sprites(const Data& first = kPlanarRecord) {
  Data archive = U16(91) + U16(51) + first;
  for (int number = 2; number <= 51; ++number) {
    archive += number <= 46 ? kPlanarRecord : kRowRecord;
  }
  return archive;
}

// A glyph of colour 1 whose width is a multiple of 4.
Data SolidGlyph(int width, int height) {
  // With a single colour the planes are the same bytes as the rows, so no reordering is needed.
  const Data pixels = Solid(width, height, 1).pixels;
  return U16(width) + U16(height) + U32(pixels.size() / 4) + pixels;
}

// A glyph without planes.
Data Space(int width, int height) { return U16(width) + U16(height) + U32(0); }

Snapshot Bitmaps() {
  Image sheet = Solid(320, 200, kBackground);
  Draw(kGlyphImage, 4, 4, sheet);
  Draw(Solid(1, 1, 9), 0, 199, sheet);  // unlike other sheets, this one's corner means nothing
  Snapshot files = {{"BFONT.BMP", Bitmap(sheet)}};
  for (int number = 1; number <= 51; ++number) {
    files[Numbered("SPRIT", number, ".BMP")] = Bitmap(number <= 46 ? kPlanarImage : kRowImage);
  }
  return files;
}

TEST(BonusArchive, GoesThereAndBack) {
  const Data archive = Sprites() + kGlyphRecord + SolidGlyph(200, 3) + SolidGlyph(96, 6) +
                       SolidGlyph(252, 9) + SolidGlyph(56, 1) + kGlyphRecord + SolidGlyph(200, 1) +
                       SolidGlyph(100, 1);
  const GameFolder folder({{"BONUS.000", archive + "ten  bytes"}});

  EXPECT_EQ(Succeed(folder, "xfigdump"), "");

  EXPECT_TRUE(Same(PixelsOf(folder.Read("SPRIT046.BMP")), kPlanarImage));
  EXPECT_TRUE(Same(PixelsOf(folder.Read("SPRIT047.BMP")), kRowImage));
  // Glyphs are 4 pixels apart: 4 + 5 + 4 = 13 and 13 + 200 + 4 = 217. A new row begins 4 below the
  // tallest glyph among the old row and the one that wraps: 4 + 9 + 4 = 17, 17 + 9 + 4 = 30 and 30
  // + 2 + 4 = 36.
  Image sheet = Solid(320, 200, kBackground);
  Draw(kGlyphImage, 4, 4, sheet);
  Draw(Solid(200, 3, 1), 13, 4, sheet);
  Draw(Solid(96, 6, 1), 217, 4, sheet);
  Draw(Solid(252, 9, 1), 4, 17, sheet);   // below the height of the glyph that begins the new row
  Draw(Solid(56, 1, 1), 260, 17, sheet);  // ends at 316 and stays in the row
  Draw(kGlyphImage, 4, 30, sheet);
  Draw(Solid(200, 1, 1), 13, 30, sheet);
  Draw(Solid(100, 1, 1), 4, 36, sheet);  // would end at 317
  EXPECT_TRUE(Same(PixelsOf(folder.Read("BFONT.BMP")), sheet));

  folder.Remove("BONUS.000");
  const std::string masked_lines = CountedLines("Scanning masked sprite image", 51, "...");
  EXPECT_EQ(Succeed(folder, "xfigpack"),
            CountedLines("Scanning sprite image", 46, "...") +
                masked_lines.substr(masked_lines.find("Scanning masked sprite image 47")) +
                "Importing font...\n");
  EXPECT_TRUE(Same(folder.Read("BONUS.000"), archive));
}

TEST(Xfigdump, TakesHeadsFromTheTemplateAndWritesTheLargestRowSprite) {
  const BitmapStyle style{.fourth_byte = 7};
  const Image large = NoisyImage(255, 255, 1);
  // The third word is 0xFF00 and the fourth 0, yet the record must still be read as 255 x 255
  // pixels in rows.
  const GameFolder folder(
      {{"BONUS.000", Sprites(Raw({255, 0, 255, 0, 0, 255, 0, 0}) + large.pixels)},
       {"pal.000", Patched(BitmapHead(400, 300, style), 34, U32(0))}});

  Succeed(folder, "xfigdump");

  const auto bitmap = [&](const Image& image) {
    return Patched(Bitmap(image, SamplePalette(99), style), 34, U32(0));
  };
  EXPECT_TRUE(Same(folder.Read("SPRIT001.BMP"), bitmap(large)));
  // Offset 946 is 54 + 4 * 223, the palette entry of the background. Only the font sheet gets
  // colours of its own there and in entry 0.
  EXPECT_TRUE(Same(folder.Read("BFONT.BMP"),
                   Patched(Patched(bitmap(Solid(320, 200, kBackground)), 54, Raw({0, 0, 0})), 946,
                           Raw({128, 255, 128}))));
}

TEST(Xfigdump, MovesOnAfterAnEmptyGlyphAndNamesIt) {
  const GameFolder folder(
      {{"BONUS.000", Sprites() + SolidGlyph(0, 6) + SolidGlyph(8, 0) + kGlyphRecord}});

  const Outcome run = folder.Run("xfigdump");

  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, EndsWith(": 1, 2\n"));
  // The empty glyphs still take up their width: 4 + 0 + 4 = 8, then 8 + 8 + 4 = 20.
  EXPECT_TRUE(Same(Part(PixelsOf(folder.Read("BFONT.BMP")), 20, 4, 5, 2), kGlyphImage));
}

TEST(Xfigdump, LeavesBackgroundWhereAGlyphsPlanesEndAndNamesIt) {
  // 3 bytes a plane for 3 rows leave one group a row, so only 4 of the 9 columns are drawn. The
  // next glyph still moves by the full width: 12 + 9 + 4 = 25.
  const Data too_wide = Patched(SolidGlyph(4, 3), 0, Raw({9}));
  const GameFolder folder({{"BONUS.000", Sprites() + Space(4, 6) + too_wide + kGlyphRecord}});

  const Outcome run = folder.Run("xfigdump");

  ASSERT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, EndsWith(": 1, 2\n"));
  Image sheet = Solid(320, 200, kBackground);
  Draw(Solid(4, 3, 1), 12, 4, sheet);
  Draw(kGlyphImage, 25, 4, sheet);
  EXPECT_TRUE(Same(PixelsOf(folder.Read("BFONT.BMP")), sheet));
}

TEST(Xfigdump, RefusesDamageAndAFontThatOverflowsTheSheet) {
  const GameFolder extracted({{"BONUS.000", Sprites()}});
  Succeed(extracted, "xfigdump");
  // The second glyph of height 190 would begin at 4 + 190 + 4 = 198, and 4 + 197 passes the
  // sheet's 200 rows by one. 64 groups make 256 pixels, and the changed mask shows three groups
  // where two are stored.
  ExpectRefusals(extracted.Contents(), "xfigdump", {},
                 {
                     {"BONUS.000", WithoutLast(1, Sprites()), kPastEnd},
                     {"BONUS.000", Sprites() + WithoutLast(1, kGlyphRecord), kPastEnd},
                     {"BONUS.000", Sprites() + Space(255, 190) + Space(255, 190) + Repeat(99, 1),
                      kIllegal, "glyph 2"},
                     {"BONUS.000", Sprites() + SolidGlyph(4, 197), kIllegal, "glyph 1"},
                     {"BONUS.000", Sprites(Raw({64, 0, 0, 0, 0, 0, 0, 0})), kIllegal, "sprite 1"},
                     {"BONUS.000", Sprites(Patched(kPlanarRecord, 8, Raw({1}))), kBadFormat},
                 });
}

TEST(Xfigpack, KeepsUnwrittenHeaderBytesWithTheirRecords) {
  // Bytes 1 and 3 are the high bytes of the first two words, which the packer takes over from the
  // old record.
  const auto marked = [](const Data& record) { return Patched(Patched(record, 1, "x"), 3, "y"); };
  const auto archive = [&](const Data& first, const Data& glyph) {
    return Patched(Sprites(marked(first)), 0, Raw({91, 'p', 51, 'q'})) + glyph;
  };
  const Data longer_sprite = Raw({9, 0, 9, 0, 255, 255, 81, 0}) + Repeat(81, 0xEE);
  const Data marked_glyph = Patched(marked(kGlyphRecord), 6, "zz");
  // The old sprite 1 has another length and kind, so the bytes of later records cannot be found at
  // their new offsets. A glyph cut short gives up nothing, a surplus one is dropped, and a 2-byte
  // archive still supplies its byte 1.
  const std::map<Data, Data> cases = {
      {archive(longer_sprite, marked_glyph + SolidGlyph(8, 8)),
       archive(kPlanarRecord, marked_glyph)},
      {archive(longer_sprite, WithoutLast(1, marked_glyph)), archive(kPlanarRecord, kGlyphRecord)},
      {"?p", Patched(Sprites(), 1, "p") + kGlyphRecord},
  };
  for (const auto& [old_archive, new_archive] : cases) {
    const GameFolder folder(Bitmaps());
    folder.Write("BONUS.000", old_archive);
    Succeed(folder, "xfigpack");
    EXPECT_TRUE(Same(folder.Read("BONUS.000"), new_archive));
  }
}

TEST(Xfigpack, NamesAMissingSpriteAndTakesItBackAsAnEmptyBitmap) {
  const GameFolder folder(Bitmaps());
  folder.Remove("SPRIT001.BMP");
  const Data archive = Sprites(Repeat(8, 0)) + kGlyphRecord;

  const Outcome run = folder.Run("xfigpack");
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.errors, StartsWith("SPRIT001.BMP"));
  EXPECT_TRUE(Same(folder.Read("BONUS.000"), archive));

  folder.Write("pal.000", BitmapHead(1, 1, {.fourth_byte = 7}));
  Succeed(folder, "xfigdump");
  // 54 + 256 * 4 = 1078, so this bitmap ends with its palette and has no pixels; the last byte is
  // 0 and not the template's 7.
  EXPECT_EQ(folder.Read("SPRIT001.BMP").substr(1077), Raw({0}));
  Succeed(folder, "xfigpack");
  EXPECT_TRUE(Same(folder.Read("BONUS.000"), archive));
}

TEST(Xfigpack, NeedsAtLeastOneSpriteBitmap) {
  const GameFolder folder({{"BONUS.000", Sprites()}, {"BFONT.BMP", Bitmaps().at("BFONT.BMP")}});
  ExpectRefusal(folder, "xfigpack", {}, kNotFound, "SPRIT001.BMP");

  // An empty file does not count as a sprite bitmap.
  folder.Write("SPRIT051.BMP", "");
  ExpectRefusal(folder, "xfigpack", {}, kNotFound, "SPRIT001.BMP");

  folder.Write("SPRIT051.BMP", Bitmap(kRowImage));
  EXPECT_EQ(folder.Run("xfigpack").status, 0);
  EXPECT_THAT(folder.Read("BONUS.000"), EndsWith(kRowRecord + kGlyphRecord));
}

TEST(Xfigpack, RefusesWhatARecordCannotHoldAndAMissingSheet) {
  Snapshot files = Bitmaps();
  files["BONUS.000"] = "old";
  // Sprite 46 must consist of whole groups, which 5 columns do not. 256 pixels are too many in
  // either direction.
  ExpectRefusals(files, "xfigpack", {},
                 {{"SPRIT046.BMP", Bitmap(kRowImage), kBadFormat},
                  {"SPRIT046.BMP", Bitmap(Solid(256, 1, 1)), kIllegal},
                  {"SPRIT047.BMP", Bitmap(Solid(1, 256, 1)), kIllegal},
                  {"BFONT.BMP", Bitmap(Solid(320, 200, 1)), kIllegal}});
  files.erase("BFONT.BMP");
  ExpectRefusal(GameFolder(files), "xfigpack", {}, kNotFound, "BFONT.BMP");
}

}  // namespace
}  // namespace vornkit::test
