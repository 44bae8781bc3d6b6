/*
 * Tests the tools that work on level files: stagedraw, which draws the map as a bitmap, and
 * cuedump and cuepack, which turn the table of 32 names and numbers into a text list and back.
 * Expected results come from small models here: Painted draws the map independently, and MakeTable
 * and MakeList describe the same entries as bytes and as text. Refusals are checked for the error
 * and for leaving the files alone.
 */
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

using namespace std::string_literals;

// Three tiles that are rich in colour 127.
std::vector<Data> LevelTiles() {
  std::vector<Data> tiles;
  for (const int seed : {1, 2, 3}) {
    Data& tile = tiles.emplace_back(Noise(1024, seed));
    // Seeds 1, 2 and 3 put colour 127 on at least every third, fourth and fifth pixel, so the
    // recolouring in Painted has plenty to act on.
    for (size_t pixel = 0; pixel < tile.size(); pixel += seed + 2) {
      tile[pixel] = 127;
    }
  }
  return tiles;
}

// Tile numbers up to 4, of which the set lacks the last two, and any high byte.
Data MakeMap(size_t length) {
  Data map = Noise(length, 1);
  for (size_t low = 0; low < length; low += 2) {
    map[low] = static_cast<char>((ByteAt(map, low) + low / 2) % 5);
  }
  return map;
}

Image Painted(Data map, int reduction) {
  // A full map has 256 columns of 64 cells, two bytes a cell. A shorter one is filled up with
  // zeros, which means tile 0 with a clear high byte.
  map.resize(32768);
  std::vector<Data> tiles = LevelTiles();
  // Numbers 3 and 4, which the set lacks, are drawn as tiles of colour 0.
  tiles.resize(5, Repeat(1024, 0));
  Image picture = Solid(8192 / reduction, 2048 / reduction, 0);
  char* next = picture.pixels.data();
  for (size_t y = 0; y < 2048; y += reduction) {
    for (size_t x = 0; x < 8192; x += reduction) {
      // Cells run down the columns, not along the rows. Pixel x = 40, y = 70 is in column 1, row
      // 2, so its cell starts at byte 2 * (64 + 2) = 132, and its place in the tile is 6 * 32 + 8
      // = 200. A set top bit in the second byte turns colour 127 into 31.
      const char* cell = &map[2 * (x / 32 * 64 + y / 32)];
      const char pixel = tiles[cell[0]][y % 32 * 32 + x % 32];
      *next++ = pixel == 127 && (cell[1] & 0x80) != 0 ? '\x1F' : pixel;
    }
  }
  return picture;
}

Snapshot LevelFiles(const Data& map) {
  return {{"maps/LEVEL1.021", Level(map)}, {"BLOCKS.021", TileSet(LevelTiles())}};
}

TEST(Stagedraw, DrawsEveryCellAtAllSixSizes) {
  const Data map = MakeMap(32768);
  const GameFolder folder(LevelFiles(map));
  // Answers are rounded to whole numbers, and a half goes to the even one: 2.5 gives 2 here, and
  // 0.5 gives the division by zero tested below.
  for (const auto& [answer, reduction] :
       {std::pair{"0.6", 1}, {"2.5", 2}, {"4", 4}, {"8", 8}, {"16", 16}, {"32", 32}}) {
    SCOPED_TRACE(answer);
    // The count of drawn tiles is 256 * 64 = 16384 at whatever size, as reduction skips pixels and
    // not cells.
    EXPECT_TRUE(Same(Succeed(folder, "stagedraw", {"maps/LEVEL1.021", answer}),
                     "Level to extract? Size reduction (1x, 2x, 4x...)? " +
                         CountedLines("Reading tile", 3) + "Getting level events...\n" +
                         CountedLines("Drawing tile", 16384)));
    EXPECT_TRUE(Same(PixelsOf(folder.Read("output.bmp")), Painted(map, reduction)));
  }
}

// 16000 bytes fill 125 of the 256 columns; the others show tile 0.
TEST(Stagedraw, DrawsAShortMapUnderTheTemplatesHead) {
  const GameFolder folder(LevelFiles(MakeMap(16000)));
  folder.Write("header.000", LevelHeads());

  Succeed(folder, "stagedraw", {"maps/LEVEL1.021", "16"});

  EXPECT_TRUE(
      Same(folder.Read("output.bmp"), Bitmap(Painted(MakeMap(16000), 16), SamplePalette(1))));
}

TEST(Stagedraw, RefusesOtherSizesAndDamagedFiles) {
  const std::string level = "maps/LEVEL1.021";
  const Snapshot files = LevelFiles(MakeMap(32768));
  const GameFolder folder(files);
  ExpectRefusal(folder, "stagedraw", {level, "0.5"}, "Division by zero", "Size reduction");
  for (const char* answer : {"3", "-2", "64"}) {
    ExpectRefusal(folder, "stagedraw", {level, answer}, kIllegal, "Size reduction");
  }
  // A map of 15999 bytes is one short of the length accepted above.
  ExpectRefusals(files, "stagedraw", {level, "32"},
                 {{level, "too short", kPastEnd},
                  {level, Level(MakeMap(15999)), kBadFormat},
                  {"header.000", WithoutLast(1, LevelHeads()), kPastEnd},
                  {"header.000", Repeat(324, 0), kBadFormat}});
}

// Names as a typed list could never give them, each with leftovers behind it.
Data MakeTable() {
  // 32 numbers of two bytes fill the first 64 bytes, then come 32 names of nine bytes: a length
  // and eight characters. The fourth name holds a line break, and the fifth claims 63 characters
  // though only eight exist. The s suffix keeps the zero byte inside the literal.
  return U16(65535) + U16(0) + U16(250) + Repeat(58, 0) + "\10ABCDEFGH\0leftover"s + "\3ABCxxxxx" +
         "\5A B\r\nxxx" + "\77TOO LONG" + Repeat(243, 0);
}

std::string MakeList(const std::string& line_end = "\r\n") {
  std::string list;
  for (const char* line :
       {"[1 ] ABCDEFGH [65535]", "[2 ]          [    0]", "[3 ] ABC      [  250]",
        "[4 ] A B\r\n    [    0]", "[5 ] TOO LONG [    0]"}) {
    list += line + line_end;
  }
  for (int entry = 6; entry <= 32; ++entry) {
    // The number takes two columns, "6 " or "10", so a line has 21 characters before its end.
    list += '[' + (std::to_string(entry) + ' ').substr(0, 2) + "]          [    0]" + line_end;
  }
  return list;
}

TEST(LevelList, AnUntouchedListLeavesTheLevelAsItWas) {
  const Data level = Level("map", MakeTable());
  const GameFolder folder({{"maps/LEVEL1.021", level}});

  EXPECT_EQ(Succeed(folder, "cuedump", {"maps/LEVEL1.021"}), "Level to extract list from? ");
  EXPECT_EQ(folder.Read("SLIST121.TXT"), MakeList());

  // Text after the last entry, bare line feeds and a missing final line end are all accepted. The
  // level must keep even the leftovers and the false length of 63.
  for (const Data& list : {MakeList() + "anything", MakeList("\n"), WithoutLast(2, MakeList())}) {
    folder.Write("SLIST121.TXT", list);
    EXPECT_EQ(Succeed(folder, "cuepack", {"maps/LEVEL1.021", "SLIST121.TXT"}),
              "Level to import to? List to import? ");
    EXPECT_TRUE(Same(folder.Read("maps/LEVEL1.021"), level));
  }
}

TEST(Cuepack, WritesOnlyTheLengthsCharactersAndNumbers) {
  const GameFolder folder({{"L", Level("map", MakeTable())},
                           {"LIST", Patched(MakeList(), 0,
                                            "what XY Z     [2.5  ]\r\n"
                                            "[2 ] 12345678 [  3.5]\r\n"
                                            "[3 ]  ABC     [     ]\r\n")}});

  Succeed(folder, "cuepack", {"L", "LIST"});

  // The number 2.5 becomes 2, 3.5 becomes 4 and a blank becomes 0. "XY Z" ends at its space, so
  // only the length and two characters change and CDEFGH stays behind them. The third name starts
  // with a space and gets length 0, its old characters untouched.
  const Data table = Patched(Patched(MakeTable(), 0, U16(2) + U16(4) + U16(0)), 64,
                             "\2XYCDEFGH" + Raw({8}) + "12345678" + '\0');
  EXPECT_TRUE(Same(folder.Read("L"), Level("map", table)));
}

TEST(LevelList, RefusalsChangeNothing) {
  const Data level = Level("map", MakeTable());
  // The table has 64 + 32 * 9 = 352 bytes, so this lacks its last one.
  const Data cut_level = level.substr(0, LevelTableOffset("map") + 351);
  const auto ending_in = [](const Data& line) {
    return Patched(WithoutLast(23, MakeList()), 5, "EDIT") + line;
  };
  ExpectRefusals({}, "cuedump", {"LEVEL"}, {{"LEVEL", cut_level, kPastEnd}});
  ExpectRefusals({{"LEVEL", level}, {"LIST", MakeList()}}, "cuepack", {"LEVEL", "LIST"},
                 {
                     {"LEVEL", cut_level, kPastEnd},
                     {"LIST", ending_in(""), kPastEnd, "line 32"},
                     {"LIST", ending_in("[32] NINECHARS[    0]\r\n"), kIllegal, "line 32"},
                     {"LIST", ending_in("[32]          [65536]\r\n"), kIllegal, "line 32"},
                     {"LIST", ending_in("[32]         [    0]\r\n"), kBadFormat, "line 32"},
                     {"LIST", ending_in("[32]           [    0]\r\n"), kBadFormat, "line 32"},
                 });
}

}  // namespace
}  // namespace vornkit::test
