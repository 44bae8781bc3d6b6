/*
 * Tests three tools for planet files: orbdump extracts the picture, orbpack builds a planet from a
 * bitmap with a palette, and orbforge builds one from a 24-bit bitmap, fitting its colours into a
 * palette. Planet and TrueColourPlanet make the files on either side. The orbforge tests follow
 * single colours to their palette entries and then check the two colour ramps.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

const Image kPicture = NoisyImage(64, 55, 1);

Data Planet(const std::string& name, const Data& palette = SamplePalette(),
            const Data& pixels = kPicture.pixels) {
  // The third byte is the name's length, so palette and pixels move with the name.
  return Raw({0, 0, static_cast<int>(name.size())}) + name + palette + pixels;
}

// Black but for the first pixels of the top row, which are given from the right in 6 bits.
Data TrueColourPlanet(const std::vector<Data>& colours, BitmapStyle style = {}) {
  // Level 3 of 255 is still black once reduced to 6 bits.
  Image image{64, 55, Repeat(10560, 3)};
  for (size_t read = 0; read < colours.size(); ++read) {
    const Data& colour = colours[read];
    // Colour 0 goes to column 63 of the top row, and colour 64 to column 63 of the next. The added
    // 1, 2 and 3 sit in the two low bits that 6-bit colour drops: 63 becomes 253 and must come
    // back as 63.
    image.pixels.replace(3 * (read / 64 * 64 + 63 - read % 64), 3,
                         Raw({4 * colour[0] + 1, 4 * colour[1] + 2, 4 * colour[2] + 3}));
  }
  return TrueColourBitmap(image, style);
}

// Holds for names of one letter only: three leading bytes and the letter put the palette at 4, and
// the pixels at 4 + 768 = 772.
Data Entry(const Data& planet, size_t index) { return planet.substr(4 + 3 * index, 3); }

TEST(Planets, APlanetComesBackByteForByte) {
  const GameFolder folder({{"P", Planet("SATURNUS")}});

  EXPECT_EQ(Succeed(folder, "orbdump", {"P"}), "Planet file to extract? ");
  EXPECT_TRUE(Same(PixelsOf(folder.Read("SATU.BMP")), kPicture));

  // The bitmap's name has just the first four letters, so the full name is typed in again.
  EXPECT_EQ(Succeed(folder, "orbpack", {"SATU.BMP", "05", "SATURNUS"}),
            "Name of bitmap to convert? \nPlanet number to output (00-99)? \n"
            "Name of planet (1-16 characters)? ");
  EXPECT_TRUE(Same(folder.Read("PLANET.005"), Planet("SATURNUS")));
}

TEST(Orbdump, KeepsTheTemplatesHeadersAndTailAndTakesThePictureFromTheEnd) {
  for (const Data& tail : {Data(), Data("tail")}) {
    // With no tail the template is cut to its 54 bytes of headers. In both cases palette 1 and the
    // fourth bytes of 7 must give way to the planet's own colours.
    const Data whole = Bitmap(Solid(64, 55, 9), SamplePalette(1), {.fourth_byte = 7}) + tail;
    const GameFolder folder({{"P", Planet("XY", SamplePalette() + "surplus")},
                             {"temp.000", tail.empty() ? whole.substr(0, 54) : whole}});
    Succeed(folder, "orbdump", {"P"});
    EXPECT_TRUE(Same(folder.Read("XY.BMP"), Bitmap(kPicture) + tail));
  }
}

TEST(Planets, NamesAndNumbersNeverLeadOutOfTheFolder) {
  const GameFolder folder({{"P", Planet("../\x01more")}});

  Succeed(folder, "orbdump", {"P"});
  Succeed(folder, "orbpack", {"..__.BMP", "/../a*", "X"});

  // Slashes, the control character and the asterisk become underscores, while dots stay. The
  // bitmap's name comes from the four characters "../" and \x01.
  EXPECT_THAT(folder.Names(), ElementsAre("..__.BMP", "P", "PLANET.0_.._a_"));
}

TEST(Planets, RefusalsChangeNothing) {
  ExpectRefusals({{"MARS.BMP", "edited"}}, "orbdump", {"PLANET.001"},
                 {{"PLANET.001", WithoutLast(1, Planet("MARS")), kPastEnd},
                  {"PLANET.001", Planet("MARS", Repeat(768, 64)), kIllegal}});
  // 256 is the first length that does not fit the single length byte.
  ExpectRefusal(GameFolder({{"A.BMP", Bitmap(kPicture)}}), "orbpack",
                {"A.BMP", "01", std::string(256, 'A')}, kIllegal, "name");
  ExpectRefusals({{"A.BMP", TrueColourPlanet({})}, {"PLANET.000", "old"}}, "orbforge",
                 {"A.BMP", "X", "n", "n"},
                 {{"A.BMP", Bitmap(kPicture), kBadFormat, "24 bits"},
                  {"A.BMP", TrueColourBitmap({64, 56, Repeat(10752, 0)}), kBadFormat, "64 x 55"},
                  {"pal.000", BitmapHead(1, 1), kBadFormat},
                  {"pal.000", Repeat(767, 0), kPastEnd},
                  {"pal.000", Repeat(768, 64), kIllegal}});
}

TEST(Orbforge, TakesTheFirstFreeOrEqualEntryAndMirrorsTheRows) {
  const Data red = Raw({63, 0, 0});
  const Data green = Raw({0, 9, 0});
  const Data blue = Raw({1, 2, 3});
  // Green is already in entry 2 and blue in entry 150.
  const Data palette = Patched(Patched(Repeat(768, 0), 6, green), 450, blue);
  const GameFolder folder({{"A.BMP", TrueColourPlanet({red, green, blue, red}, {.info_size = 124})},
                           {"pal.000", palette}});

  EXPECT_EQ(Succeed(folder, "orbforge", {"A.BMP", "Io", "yes", ""}),
            "File to convert [64x55 24-bit bitmap]:? Planet name [This should be in captials!]:? "
            "Modify displayed text colors? (Y/N)? Modify background star colors? (Y/N)? ");

  // Red takes entry 3, green matches entry 2, and blue takes the free entry 4 before the search
  // gets to its equal at 150. The second red finds entry 3 again. The answer "yes" does not count
  // as "y", so no colours are asked for.
  EXPECT_TRUE(Same(folder.Read("PLANET.000"), Planet("Io", Patched(palette, 9, red + blue),
                                                     Raw({3, 2, 4, 3}) + Repeat(3516, 0))));
}

TEST(Orbforge, FitsColoursAroundTheDefaultRampsAndReportsOneTooMany) {
  std::vector<Data> colours(207);
  for (int number = 0; number < 207; ++number) {
    // Red is at least 1, so none of the 207 colours is black, and no two are equal.
    colours[number] = Raw({1 + number / 64, number % 64, 0});
  }
  const GameFolder folder({{"A.BMP", TrueColourPlanet(colours)}});

  EXPECT_THAT(Succeed(folder, "orbforge", {"A.BMP", "X", "n", "n"}),
              EndsWith("(Y/N)? ERROR: source file contained more than 205 unique\n"
                       "colors! 1 colors were deleted!\n? "));

  const Data planet = folder.Read("PLANET.000");
  // Colours start at entry 2, so number 124 gets 126. The next jumps over the text ramp to 144.
  EXPECT_EQ(planet.substr(772 + 124, 2), Raw({126, 144}));
  // Entries 2 to 126 and 144 to 223 hold 125 + 80 = 205 colours. Number 205 still takes 224, the
  // first star entry, and number 206 is dropped and drawn with entry 0.
  EXPECT_EQ(planet.substr(772 + 205, 2), Raw({224, 0}));
  EXPECT_EQ(Entry(planet, 143), Raw({45, 45, 45}));
  EXPECT_EQ(Entry(planet, 224), colours[205]);
  EXPECT_EQ(Entry(planet, 225), Raw({0, 61, 61}));
}

TEST(Orbforge, WritesBothRamps) {
  const GameFolder folder({{"A.BMP", TrueColourPlanet({})}, {"pal.000", Repeat(768, 5)}});

  EXPECT_THAT(
      Succeed(folder, "orbforge", {"A.BMP", "X", "y", "", "31.5", "100", "Y", "30.5", "-5", "63"}),
      EndsWith("? 3 colors (RGB) 0-63; default r=g=b=63:\nRed?? Green? Blue? "
               "Modify background star colors? (Y/N)? "
               "3 colors (RGB) 0-63; defualt r,0 g,63 b,63:\nRed?? Green? Blue? "));

  const Data planet = folder.Read("PLANET.000");
  // Text answers of nothing, 31.5 and 100 act as 0, 32 and 63, giving steps of 0, 2 and 3 from
  // entry 128 up to 143. For the stars, -5 acts as 0, and blue falls by 2 an entry from 63 at 224
  // to 1 at 255. Entries 127, 144 and 223 keep the template's 5 and mark where the ramps end.
  const std::map<size_t, Data> entries = {
      {127, Raw({5, 5, 5})},   {128, Raw({0, 0, 0})},   {129, Raw({0, 2, 3})},
      {143, Raw({0, 30, 45})}, {144, Raw({5, 5, 5})},   {223, Raw({5, 5, 5})},
      {224, Raw({30, 0, 63})}, {225, Raw({30, 0, 61})}, {226, Raw({28, 0, 59})},
      {255, Raw({0, 0, 1})},
  };
  for (const auto& [index, colour] : entries) {
    EXPECT_EQ(Entry(planet, index), colour) << index;
  }
}

}  // namespace
}  // namespace vornkit::test
