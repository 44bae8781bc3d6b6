/*
 * Makes up a full set of game artwork from formulas and lists the jobs that the programs do with
 * it. SampleArtwork builds images, sounds, a level and text lists in memory, the same on every
 * call. Jobs puts the programs in an order that lets later ones read what earlier ones wrote.
 * SampleInputs replays the writing jobs up to a given one in a temporary folder and picks out what
 * that job reads, while SampleTemplates builds the template files. Both choose by shell pattern
 * through Matching.
 */
#include "tests/support/sample_game.h"

#include <fnmatch.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace vornkit::test {
namespace {

// Fills the glyph sheets and also the dis.000 template, so the two have the same background.
constexpr int kSheetBackground = 223;
constexpr int kSpriteFill = 254;

// An index read as RRRGGGBB, as in the default templates.
int Rgb(int red, int green, int blue) { return red % 8 * 32 + green % 8 * 4 + blue % 4; }

// Three bytes a colour, red first, each from 0 to 63: the steps 7 * 9 and 3 * 21 both end at 63.
// Index 223 has the parts 6, 7 and 3 and becomes 54, 63, 63.
Data RgbPalette() {
  Data palette;
  for (int index = 0; index < 256; ++index) {
    palette += Raw({index / 32 * 9, index / 4 % 8 * 9, index % 4 * 21});
  }
  return palette;
}

Data Art(const Image& image) { return Bitmap(image, RgbPalette()); }

// Calls `colour_at` row by row from the top, the order in which an Image keeps its pixels, and
// stores the low byte of each result.
Image Paint(int width, int height, const auto& colour_at) {
  Image image{width, height, ""};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.pixels += static_cast<char>(colour_at(x, y));
    }
  }
  return image;
}

// Hills, with the sun at the top left.
Image Landscape(int width, int height, int seed) {
  return Paint(width, height, [=](int x, int y) {
    // The sine moves the edge of the hills between 60 and 80 percent of the height.
    if (y > height * (0.7 + 0.1 * std::sin(x / 20.0 + seed))) {
      return Rgb(seed % 4, 3 + (x / 4 + y / 4) % 2, 0);
    }
    const double from_sun = std::hypot(x - width / 5, y - height / 4);
    // The sky's green runs from 2 at the top to 6 at the lowest edge of the hills. It has to stay
    // below 8, where Rgb would wrap it to 0. In a picture of 320 x 200 the sun has its centre at
    // 64, 50 and a radius of about 28.
    return from_sun < std::min(width, height) / 7.0 ? Rgb(7, 7, 0) : Rgb(1, 2 + 6 * y / height, 3);
  });
}

// The first tile is sky, the others are bricks.
Image TileSheet(int rows) {
  return Paint(320, 32 * rows, [](int x, int y) {
    // Ten tiles of 32 x 32 lie in a row, so the point 40, 70 is in tile 21.
    const int tile = y / 32 * 10 + x / 32;
    // A line of mortar on every eighth row, and upright joints 16 apart that shift by 8 from one
    // course to the next.
    const bool mortar = y % 8 == 0 || (x + y / 8 * 8) % 16 == 0;
    // The tile's number is its brick colour, which tells the tiles apart. The tallest sheet here
    // has 24 rows and ends with tile 239, so the number fits in a byte.
    return tile == 0 ? Rgb(3, 5, 3) : (mortar ? Rgb(1, 1, 0) : tile);
  });
}

// Lit from the top left.
Image Ball(int width, int height, int seed, int outside) {
  return Paint(width, height, [=](int x, int y) {
    // Positions are fractions of the size, measured at the middle of the pixel, so an image that
    // is not square gets an ellipse.
    const double across = (x + 0.5) / width;
    const double down = (y + 0.5) / height;
    // Inside the outline the distance stays below 0.79, so the light falls from 7 to no less than
    // 2.
    const int light = 7 - static_cast<int>(7 * std::hypot(across - 0.3, down - 0.3));
    return std::hypot(across - 0.5, down - 0.5) > 0.5 ? outside : Rgb(light, seed, seed / 8);
  });
}

Image TrueColourBall() {
  Image ball = Ball(64, 55, 3, 0);
  const Data palette = RgbPalette();
  Data pixels;
  // Read as unsigned, because a plain char may be signed and an index from 128 up would then point
  // before the palette.
  for (const unsigned char index : ball.pixels) {
    pixels +=
        Raw({4 * palette[3 * index + 2], 4 * palette[3 * index + 1], 4 * palette[3 * index + 0]});
  }
  ball.pixels = pixels;
  return ball;
}

// Digits of 3 x 5 dots, an octal digit a row, on plates of two heights.
Image GlyphSheet() {
  constexpr std::array kDigits = {075557, 026227, 071747, 071717, 055711,
                                  074717, 074757, 071122, 075757, 075717};
  Image sheet = Solid(320, 200, kSheetBackground);
  for (int glyph = 0; glyph < 96; ++glyph) {
    // Odd glyphs are 16 high and even ones 14.
    const Image plate = Paint(12, 14 + glyph % 2 * 2, [&](int x, int y) {
      const bool on_digit = x >= 3 && x < 9 && y >= 2 && y < 12;
      // A dot covers 2 x 2 pixels, and bit 14 is the top left one. The pixel 5, 4 is in row 1 and
      // column 1, hence bit 10, which is set for the digit 1. Outside the digit the number can be
      // negative, so `on_digit` must be tested before the shift.
      const int dot = 14 - 3 * ((y - 2) / 2) - (x - 3) / 2;
      return on_digit && (kDigits.at(glyph % 10) >> dot) % 2 == 1 ? Rgb(7, 7, 0) : Rgb(0, 0, 2);
    });
    // Nineteen plates fit in a row. The last, glyph 95, starts at 4, 104.
    Draw(plate, 4 + glyph % 19 * 16, 4 + glyph / 19 * 20, sheet);
  }
  return sheet;
}

// The map goes column by column, 256 columns of 64 rows with two bytes a cell. Cells above the
// wavy ground are 0, and the rest lie from 1 to 239, the bricks on the sheet of 24 rows. In column
// 0 the ground starts at row 40 with tile 161.
Data SampleLevel() {
  Data map;
  for (int column = 0; column < 256; ++column) {
    for (int row = 0; row < 64; ++row) {
      map += U16(row < 40 + 10 * std::sin(column / 12.0) ? 0 : 1 + (row * 4 + column / 64) % 239);
    }
  }
  return Level(map, Repeat(352, 0));
}

Data Tone(int number) {
  Data samples;
  for (int time = 0; time < 22050; ++time) {
    // Half a second that fades out evenly. The factor never exceeds 22050, so each sample fits in
    // 16 signed bits.
    const double wave = std::sin(time * (0.04 + 0.004 * number)) * (22050 - time);
    // The cast wraps negative samples into two's complement: -1 becomes 65535.
    samples += U16(static_cast<uint16_t>(std::lround(wave)));
  }
  return Wave({44100, 16}, Chunk("data", samples));
}

// `width` must be at least the number of digits, or the subtraction wraps and the string cannot be
// made.
std::string Padded(int number, size_t width) {
  const std::string digits = std::to_string(number);
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

Snapshot SampleArtwork() {
  Snapshot files = {
      {"BLOCKS.BMP", Art(TileSheet(24))},
      {"BACKGR1.BMP", Bitmap(NoisyImage(16, 16, 1), SamplePalette(1))},
      {"BACKGR2.BMP", Bitmap(NoisyImage(16, 16, 2), SamplePalette(2))},
      {"LEVEL1.000", SampleLevel()},
      {"FONT.BMP", Art(GlyphSheet())},
      {"BFONT.BMP", Art(GlyphSheet())},
      {"BACKGD.BMP", Art(Landscape(832, 32, 1))},
      {"BTILES.BMP", Art(TileSheet(6))},
      {"PANEL.BMP", Art(Landscape(320, 55, 2))},
      {"SPACE.BMP", Art(Landscape(64, 186, 3))},
      {"EMBE.BMP", Art(Ball(64, 55, 2, 0))},
      {"PHOTO.BMP", TrueColourBitmap(TrueColourBall())},
  };
  for (int number = 1; number <= 5; ++number) {
    files["SCREEN" + std::to_string(number) + ".BMP"] = Art(Landscape(320, 200, number));
  }
  for (int number = 1; number <= 11; ++number) {
    // The E gives way to a second digit, so the names keep eight characters: EPISODE9, then
    // EPISOD10.
    files[(number < 10 ? "EPISODE" : "EPISOD") + std::to_string(number) + ".BMP"] =
        Art(Landscape(134, 110, number));
  }
  for (int number = 1; number <= 255; ++number) {
    if (number % 50 != 0) {  // the others are blank
      files[Numbered("SPR00", number, ".BMP")] =
          Art(Ball(16 + number % 8 * 4, 16 + number % 31, number, kSpriteFill));
    }
    // Blank numbers get their line too, so the list has 255. Number 8 gives "   8   1   0".
    files["LIST000.TXT"] += Padded(number, 4) + Padded(number % 7, 4) + Padded(0, 4) + "\r\n";
  }
  for (int number = 1; number <= 51; ++number) {
    files[Numbered("SPRIT", number, ".BMP")] = Art(Ball(number <= 46 ? 48 : number, 40, number, 0));
  }
  for (int number = 1; number <= 32; ++number) {
    files["SLIST100.TXT"] += Numbered("[  ] CUE", number, "   [") + Padded(number, 5) + "]\r\n";
  }
  for (int number = 1; number <= 40; ++number) {
    files[Numbered("SOUND", number, ".WAV")] = Tone(number);
    files["LIST001.TXT"] +=
        Numbered("TONE", number, " [ ]") + Numbered("SOUND", number, ".WAV\r\n");
  }
  return files;
}

// The order matters. Both menu importers write MENU.000, so the short extractor has to come before
// the full importer replaces it.
std::vector<Job> Jobs() {
  const Names short_menu = {"SCREEN[1-3].BMP", "EPISODE[1-6].BMP"};
  // The two question marks match "E1" as well as "10", and so cover all eleven names.
  const Names full_menu = {"SCREEN?.BMP", "EPISOD??.BMP"};
  const Names menu = {"MENU.000", "scr.000", "epi.000"};
  const Names tiles = {"BLOCKS.BMP", "BACKGR1.BMP", "BACKGR2.BMP"};
  const Names sprites = {"SPR00???.BMP", "LIST000.TXT"};
  const Names level = {"LEVEL1.000", "SLIST100.TXT"};
  const Names font = {"FONT.BMP"};
  const Names bonus_tiles = {"BACKGD.BMP", "BTILES.BMP"};
  const Names panel = {"PANEL.BMP", "SPACE.BMP"};
  const Names sounds = {"SOUND???.WAV", "LIST001.TXT"};
  return {
      {"titlepack_short", {"2"}, short_menu, {"MENU.000"}},
      {"titledump_short", {"2"}, menu, short_menu},
      {"titlepack", {"1"}, full_menu, {"MENU.000"}},
      {"titledump", {"1"}, menu, full_menu},
      {"tilepack", tiles, tiles, {"BLOCKS.053"}},
      {"tiledump", {"BLOCKS.053"}, {"BLOCKS.053", "pal.000", "ten.000"}, tiles},
      {"figpack", {"SPR00", "LIST000.TXT"}, sprites, {"SPRITES.000"}},
      {"figdump", {"0"}, {"SPRITES.000", "BLOCKS.000", "pal.000"}, sprites},
      {"cuepack", level, level, {"LEVEL1.000"}},
      {"cuedump", {"LEVEL1.000"}, {"LEVEL1.000"}, {"SLIST100.TXT"}},
      {"glyphpack", {"FONT.BMP", "1"}, font, {"FONT1.0FN"}},
      {"glyphdump", {"FONT1.0FN"}, {"FONT1.0FN", "dis.000"}, font},
      {"glyphpack_planar", {"FONT.BMP", "2"}, font, {"FONTS.000"}},
      {"glyphdump_planar", {"FONTS.000"}, {"FONTS.000", "dis.000"}, font},
      {"xfigpack", {}, {"SPRIT???.BMP", "BFONT.BMP", "BONUS.000"}, {"BONUS.000"}},
      {"xfigdump", {}, {"BONUS.000", "pal.000"}, {"SPRIT???.BMP", "BFONT.BMP"}},
      {"xtilepack", bonus_tiles, bonus_tiles, {"BONUS1.000"}},
      {"xtiledump", {"BONUS1.000"}, {"BONUS1.000", "tem.000", "ten.000"}, bonus_tiles},
      {"hudpack", panel, panel, {"PANEL.000"}},
      {"huddump", {}, {"PANEL.000", "pan.000", "amm.001"}, panel},
      {"sfxpack", {"LIST001.TXT"}, sounds, {"SOUNDS.001"}},
      {"sfxdump", {"SOUNDS.001"}, {"SOUNDS.001", "bit.000"}, sounds},
      {"orbpack", {"EMBE.BMP", "01", "EMBER"}, {"EMBE.BMP"}, {"PLANET.001"}},
      {"orbdump", {"PLANET.001"}, {"PLANET.001", "temp.000"}, {"EMBE.BMP"}},
      {"orbforge", {"PHOTO.BMP", "TIDE", "n", "n"}, {"PHOTO.BMP", "pal.000"}, {"PLANET.000"}},
      {"stagedraw",
       {"LEVEL1.000", "8"},
       {"LEVEL1.000", "BLOCKS.000", "header.000"},
       {"output.bmp"}},
      {"fameedit", {"1", "ADA", "52000", "s"}, {"HISCORES"}, {"HISCORES"}},
  };
}

// Without a "_" find gives npos, and substr then returns the whole name.
std::string ProgramOf(const Job& job) { return job.name.substr(0, job.name.find('_')); }

bool WritesGameFile(const Job& job) {
  return !ProgramOf(job).ends_with("dump") && job.name != "stagedraw";
}

Snapshot SampleInputs(const Job& job) {
  static const Snapshot artwork = SampleArtwork();
  const GameFolder folder(artwork);
  // Extractors are passed over. The job itself, if it writes a game file, runs before the loop
  // ends, so its own output is in the folder too.
  for (const Job& earlier : Jobs()) {
    if (WritesGameFile(earlier) && folder.Run(ProgramOf(earlier), earlier.answers).status != 0) {
      throw std::runtime_error(earlier.name + " refuses the sample artwork");
    }
    if (earlier.name == "tilepack") {
      // No job writes BLOCKS.000, yet figdump and stagedraw read it. The copy is made as soon as
      // its source exists.
      folder.Write("BLOCKS.000", folder.Read("BLOCKS.053"));
    }
    if (earlier.name == job.name) {
      break;
    }
  }
  return Matching(folder.Contents(), job.reads);
}

// Builds all the templates and keeps those the job reads. The name pal.000 stands for two things:
// 768 bytes for orbforge, the head of a bitmap for the others.
Snapshot SampleTemplates(const Job& job) {
  return Matching({{"scr.000", BitmapHead(320, 200)},
                   {"epi.000", BitmapHead(134, 110)},
                   {"pal.000", job.name == "orbforge" ? Repeat(768, 0) : BitmapHead(1, 1)},
                   {"ten.000", BitmapHead(320, 192)},
                   {"tem.000", BitmapHead(832, 32)},
                   {"temp.000", BitmapHead(64, 55)},
                   {"header.000", LevelHeads()},
                   {"dis.000", Art(Solid(320, 200, kSheetBackground))},
                   {"pan.000", Art(Solid(320, 55, 0))},
                   {"amm.001", Art(Solid(64, 186, 0))},
                   {"bit.000", Wave({}, Chunk("data", ""))}},
                  job.reads);
}

Snapshot Matching(const Snapshot& files, const Names& patterns) {
  Snapshot matching;
  for (const auto& [name, data] : files) {
    for (const std::string& pattern : patterns) {
      // With no flags the match heeds case, and a wildcard also takes slashes and leading dots. A
      // name that fits several patterns still appears once.
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
        matching[name] = data;
      }
    }
  }
  return matching;
}

}  // namespace vornkit::test
