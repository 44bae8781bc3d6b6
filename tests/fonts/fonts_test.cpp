/*
 * Tests glyphdump and glyphpack on two kinds of font: packed ones, whose glyphs are run-length
 * blocks, and planar ones, whose glyphs are four planes. Several tests list glyphs with their
 * places, draw them with `Sheet` and build the matching font through `PackedRecord` or
 * `PlanarRecord`. `Pack` goes the other way: it runs glyphpack on a sheet and fetches the font.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

constexpr int kBackground = 223;
const Data kPackedHead = "Brisolantemaquirel" + Raw({0x1A, 5, 9, 0, 0});

struct Placed {
  Image glyph;
  int x;
  int y;
};

// The size alone seeds the noise, so that Glyph(8, 5) is the same picture in a font and in the
// expected sheet.
Image Glyph(int width, int height) { return NoisyImage(width, height, width + height, 200); }

Image Sheet(const std::vector<Placed>& glyphs, int background = kBackground) {
  Image sheet = Solid(320, 200, background);
  for (const auto& [glyph, x, y] : glyphs) {
    Draw(glyph, x, y, sheet);
  }
  return sheet;
}

// The sheet of a packed font carries these two lines, that of a planar font does not.
Image WithMarkers(Image sheet) {
  Draw(Solid(5, 1, 0), 0, 0, sheet);
  Draw(Solid(9, 1, 0), 0, 1, sheet);
  return sheet;
}

Data RawGlyph(const Image& glyph) { return U16(glyph.width) + U16(glyph.height) + glyph.pixels; }
Data PackedRecord(const Image& glyph) {
  return U16(RawGlyph(glyph).size()) + Block(RawGlyph(glyph));
}

Data PlanarRecord(const Image& glyph) {
  // The first word counts groups and not pixels: 8 x 2 gives 2, 2 and a plane length of 4.
  Data record = U16(glyph.width / 4) + U16(glyph.height) + U32(glyph.pixels.size() / 4);
  for (size_t plane = 0; plane < 4; ++plane) {
    for (size_t pixel = plane; pixel < glyph.pixels.size(); pixel += 4) {
      record += glyph.pixels[pixel];
    }
  }
  return record;
}

Data Pack(const Image& sheet, bool planar) {
  const GameFolder folder({{"S.BMP", Bitmap(sheet)}});
  EXPECT_EQ(Succeed(folder, "glyphpack", {"S.BMP", planar ? "2" : "1"}),
            "Bitmap to import? Font type; 1.) Normal or 2.) FONTS.000? ");
  return folder.Read(planar ? "FONTS.000" : "FONT1.0FN");
}

void ExpectPackedGlyphs(const Data& font, const std::vector<Placed>& glyphs) {
  EXPECT_EQ(font.substr(0, 23), kPackedHead);
  size_t offset = 23;
  for (const Placed& placed : glyphs) {
    EXPECT_EQ(U16At(font, offset), RawGlyph(placed.glyph).size());
    offset += 2;
    EXPECT_TRUE(Same(TakeBlock(font, offset), RawGlyph(placed.glyph)));
  }
  // Nothing may lie between or after the records.
  EXPECT_EQ(offset, font.size());
}

// Glyphs are 4 pixels apart: 4 + 14 + 4 = 22. The third ends at 226 + 93 = 319 and fits, but 57
// pixels from 263 would reach 320 and wrap. Rows move by the tallest glyph so far, 18: 4 + 18 + 4
// = 26, then 26 + 18 + 4 = 48 although the second row is only 2 high.
TEST(PackedFont, GoesThereAndBackWithRowsSpacedByTheTallestGlyphSoFar) {
  // 14 x 18 has the raw size 256, so its record begins with a zero like the ones between records.
  const std::vector<Placed> glyphs = {
      {Glyph(14, 18), 4, 4},  {Glyph(200, 7), 22, 4}, {Glyph(93, 3), 226, 4},
      {Glyph(255, 2), 4, 26}, {Glyph(57, 9), 4, 48},  {Glyph(14, 18), 65, 48},
  };
  Data font = kPackedHead;
  for (const Placed& placed : glyphs) {
    // This puts 0, 2 or 4 zeros after a record. The reader must skip them, and the packer writes
    // none.
    font += PackedRecord(placed.glyph) + Repeat(placed.y / 10, 0);
  }
  const GameFolder folder({{"FONT1.0FN", font}});

  EXPECT_EQ(Succeed(folder, "glyphdump", {"FONT1.0FN"}),
            "Font file to extract?  6 characters extracted\n");
  const Image sheet = PixelsOf(folder.Read("FONT.BMP"));
  EXPECT_TRUE(Same(sheet, WithMarkers(Sheet(glyphs))));

  const Data packed = Pack(sheet, false);
  ExpectPackedGlyphs(packed, glyphs);
  folder.Write("FONT1.0FN", packed + "xx");
  Succeed(folder, "glyphdump", {"FONT1.0FN"});
  EXPECT_TRUE(Same(Pack(PixelsOf(folder.Read("FONT.BMP")), false), packed));
}

TEST(PlanarFont, GoesThereAndBackWithRowsSpacedByTheirOwnTallestGlyph) {
  // 24 + 292 = 316 stays in the row, while 112 pixels from 208 would reach 320 and wrap. A glyph
  // that begins a row may reach 320, as the last one does. Each row counts alone: 4 + 30 + 4 = 38,
  // 38 + 5 + 4 = 47 and 47 + 2 + 4 = 53.
  const std::vector<Placed> glyphs = {
      {{8, 2, "abcdefghijklmnop"}, 4, 4},
      {Glyph(4, 30), 16, 4},
      {Glyph(292, 3), 24, 4},
      {Glyph(200, 5), 4, 38},
      {Glyph(112, 2), 4, 47},
      {Glyph(316, 1), 4, 53},
  };
  Data font = U16(6);
  for (const Placed& placed : glyphs) {
    font += PlanarRecord(placed.glyph);
  }
  ASSERT_EQ(font.substr(2, 24), Raw({2, 0, 2, 0, 4, 0, 0, 0}) + "aeimbfjncgkodhlp");
  // The count says 99, but six glyphs come out, the four spare bytes are ignored, and packing
  // writes 6 again.
  const GameFolder folder({{"FONTS.000", Patched(font, 0, U16(99)) + "tail"}});

  EXPECT_EQ(Succeed(folder, "glyphdump", {"fonts.000"}), "Font file to extract? ");

  const Data bitmap = folder.Read("FONT.BMP");
  EXPECT_TRUE(Same(PixelsOf(bitmap), Sheet(glyphs)));
  EXPECT_EQ(bitmap.substr(54, 4), Raw({255, 255, 255, 0}));
  EXPECT_TRUE(Same(Pack(PixelsOf(bitmap), true), font));
}

TEST(PlanarFont, MayEndInTheHeaderOfAnEmptyGlyph) {
  // The empty glyph's record is 8 bytes, of which the last four are its plane length, so the cuts
  // fall there.
  const Data font = U16(2) + PlanarRecord(Glyph(8, 5)) + PlanarRecord({0, 6, ""});
  for (const size_t lacking : {1, 2, 3}) {
    SCOPED_TRACE(lacking);
    const GameFolder folder({{"F.000", WithoutLast(lacking, font)}});

    const Outcome run = folder.Run("glyphdump", {"F.000"});

    ASSERT_EQ(run.status, 0);
    EXPECT_THAT(run.errors, EndsWith(": 2\n"));
    EXPECT_TRUE(Same(PixelsOf(folder.Read("FONT.BMP")), Sheet({{Glyph(8, 5), 4, 4}})));
  }
  // Without glyphs the packer still writes one of 0 x 0 pixels.
  EXPECT_EQ(Pack(Sheet({}), true), U16(1) + Repeat(8, 0));
}

TEST(Glyphdump, DrawsWhereTheTemplatesHeadSays) {
  const BitmapStyle style{.info_size = 124, .gap = 6, .top_down = true, .fourth_byte = 7};
  const GameFolder folder({{"A.000", U16(1) + PlanarRecord(Glyph(8, 5))},
                           {"dis.000", Bitmap(Sheet({}, 250), SamplePalette(), style) + "end"}});

  Succeed(folder, "glyphdump", {"A.000"});

  // The glyph is drawn into the template itself, so the background 250 and the bytes after the
  // pixels stay. Offset 138 is 14 + 124, the first palette entry, which turns white.
  const Data drawn = Bitmap(Sheet({{Glyph(8, 5), 4, 4}}, 250), SamplePalette(), style) + "end";
  EXPECT_TRUE(Same(folder.Read("FONT.BMP"), Patched(drawn, 138, Repeat(3, 255))));
}

TEST(Glyphdump, NamesTheGlyphsThatCannotComeBack) {
  // Glyph 2 has its background pixel at the bottom right and comes back. With one at the top right
  // or bottom left, glyphs 4 and 5 do not, and glyph 3 has no rows.
  Data later_glyphs;
  for (const Image& glyph : std::vector<Image>{{2, 2, Raw({1, 1, 1, kBackground})},
                                               {3, 0, ""},
                                               {2, 2, Raw({1, kBackground, 1, 1})},
                                               {2, 2, Raw({1, 1, kBackground, 1})}}) {
    later_glyphs += PackedRecord(glyph);
  }
  // An empty first glyph is named if it has a width, but not at 0 x 0.
  const std::map<std::string, Data> first_glyphs = {
      {": 3, 4, 5\n", PackedRecord({0, 0, ""})},
      {": 1, 3, 4, 5\n", PackedRecord({6, 0, ""})},
  };
  for (const auto& [numbers, first_glyph] : first_glyphs) {
    const GameFolder folder({{"F", (kPackedHead + first_glyph).append(later_glyphs)}});

    const Outcome run = folder.Run("glyphdump", {"F"});

    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.errors, EndsWith(numbers));
    EXPECT_THAT(folder.Names(), ElementsAre("F", "FONT.BMP"));
  }
}

TEST(Glyphdump, RefusesDamagedFontsAndThoseThatOverflowTheSheet) {
  // 4 + 196 = 200 just fits the sheet, so the height 197 below is one too many.
  const Data good = kPackedHead + PackedRecord(Glyph(3, 196));
  Succeed(GameFolder({{"F", good}}), "glyphdump", {"F"});
  // A head alone is not enough for dis.000, because the glyphs are drawn into its pixels.
  ExpectRefusals({{"F", good}, {"FONT.BMP", "edited"}}, "glyphdump", {"F"},
                 {
                     {"F", WithoutLast(1, kPackedHead), kPastEnd},
                     {"F", WithoutLast(1, good), kPastEnd},
                     {"F", kPackedHead + PackedRecord({2, 2, "abc"}), kBadFormat, "glyph 1"},
                     {"F", good + PackedRecord(Glyph(3, 197)), kIllegal, "glyph 2"},
                     {"dis.000", BitmapHead(320, 200), kPastEnd},
                     {"dis.000", Bitmap(Solid(320, 201, 0)), kBadFormat},
                     {"dis.000", Bitmap(Sheet({}), SamplePalette(), {.colours = 255}), kBadFormat},
                 });
  ExpectRefusals({}, "glyphdump", {"F.000"},
                 {{"F.000", U16(1) + PlanarRecord(Glyph(320, 1)), kIllegal},
                  {"F.000", U16(1) + PlanarRecord(Glyph(4, 4)).substr(0, 7), kPastEnd},
                  {"F.000", U16(1) + WithoutLast(1, PlanarRecord(Glyph(4, 4))), kPastEnd}});
}

TEST(Glyphpack, FindsTightRowsAndGlyphsOnTheEdges) {
  // Column 9 is the only gap between the first two glyphs, and the last one touches the right and
  // bottom edges. The background 210 shows that the packer does not insist on 223.
  const std::vector<Placed> glyphs = {
      {Glyph(5, 20), 4, 4}, {Glyph(5, 6), 10, 4},      {Glyph(5, 6), 4, 28},
      {Glyph(5, 6), 4, 38}, {Glyph(10, 10), 310, 190},
  };
  ExpectPackedGlyphs(Pack(WithMarkers(Sheet(glyphs, 210)), false), glyphs);
  EXPECT_EQ(Pack(WithMarkers(Sheet({})), false), kPackedHead + Raw({4, 0, 4, 0, 0x83, 0, 0, 0}));
}

TEST(Glyphpack, RoundsPlanarGlyphsToGroups) {
  // 5 columns round down to one group and lose the e; 6 round up to two, and the columns past the
  // sheet's edge are filled with the background.
  const Image sheet = Sheet({{{5, 1, "abcde"}, 4, 4}, {{6, 1, "ABCDEF"}, 314, 4}});
  EXPECT_EQ(Pack(sheet, true), U16(2) + PlanarRecord({4, 1, "abcd"}) +
                                   PlanarRecord({8, 1, "ABCDEF" + Repeat(2, kBackground)}));
}

TEST(Glyphpack, WrapsThePlanarCountOnceAndRefusesWhatAFontCannotHold) {
  const auto sheet_of = [](int count) {
    Image sheet = Sheet({});
    for (int glyph = 0; glyph < count; ++glyph) {
      Draw(Glyph(4, 1), 4 + glyph % 30 * 8, 4 + glyph / 30 * 2, sheet);
    }
    return sheet;
  };
  // 300 glyphs are stored as 300 - 256 = 44, whereas 512, which would wrap twice, is refused.
  EXPECT_EQ(U16At(Pack(sheet_of(300), true), 0), 44);

  // 32 x 32 pixels need planes of 256 bytes, which is too long; 200 x 5 with its 250 passes above.
  ExpectRefusals({{"FONTS.000", "old"}}, "glyphpack", {"S.BMP", "2"},
                 {{"S.BMP", Bitmap(sheet_of(512)), kIllegal, "512"},
                  {"S.BMP", Bitmap(Sheet({{Glyph(32, 32), 4, 4}})), kIllegal, "glyph 1"}});
  ExpectRefusals({{"FONT1.0FN", "old"}}, "glyphpack", {"S.BMP", "1"},
                 {{"S.BMP", Bitmap(Sheet({{Glyph(256, 1), 4, 4}})), kIllegal, "glyph 1"},
                  {"S.BMP", Bitmap(Sheet({{Glyph(256, 1), 0, 1}})), kIllegal, "marker"},
                  {"S.BMP", Bitmap(Solid(320, 201, 0)), kBadFormat}});
}

}  // namespace
}  // namespace vornkit::test
