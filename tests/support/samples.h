// Builds and takes apart sample files. None of this uses the kit's code, so that the tests and the
// programs cannot share a mistake.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vornkit::test {

// Bytes, in a type that can be joined with +.
using Data = std::string;

Data Raw(std::initializer_list<int> bytes);
Data Repeat(size_t count, int byte);
Data U16(size_t value);
Data U32(size_t value);
int ByteAt(const Data& data, size_t offset);
size_t U16At(const Data& data, size_t offset);
size_t U32At(const Data& data, size_t offset);
Data Patched(Data data, size_t offset, const Data& patch);
Data WithoutLast(size_t count, const Data& data);
std::string Numbered(const std::string& prefix, int number, const std::string& extension);

// Runs and single bytes mixed, all below `limit`.
Data Noise(size_t length, int seed, int limit = 256);

// Single bytes between pairs, which packs worst.
Data WorstCase(size_t length);

struct Image {
  int width = 0;
  int height = 0;
  Data pixels;  // the top row first
};

Image Solid(int width, int height, int colour);
Image NoisyImage(int width, int height, int seed, int limit = 256);
Image Part(const Image& image, int x, int y, int width, int height);
void Draw(const Image& part, int x, int y, Image& image);

Data SamplePalette(int seed = 0);

// The ways in which editors differ.
struct BitmapStyle {
  int info_size = 40;
  int colours = 256;
  int gap = 0;  // between the colour table and the pixels
  bool top_down = false;
  int fourth_byte = 0;
};

Data Bitmap(const Image& image, const Data& palette = SamplePalette(), BitmapStyle style = {});
Data BitmapHead(int width, int height, BitmapStyle style = {});

// Three bytes a pixel: red, green, blue.
Data TrueColourBitmap(const Image& image, BitmapStyle style = {});

// Of a whole bitmap with the plain head; they throw if its fields do not fit its length.
Image PixelsOf(const Data& bitmap);
Data PaletteOf(const Data& bitmap);

// Only literals, and those of 128 bytes, which the kit reads but never writes.
Data Stream(const Data& raw);
Data Block(const Data& raw);

// Takes the block at `offset`. Throws unless its length word counts just its stream and `padding`.
Data TakeBlock(const Data& archive, size_t& offset, size_t padding = 0);
std::vector<Data> Unpack(const Data& archive);

Data TileSet(const std::vector<Data>& tiles);

// The table begins at LevelTableOffset.
Data Level(const Data& map, const Data& table = Noise(352, 1));
size_t LevelTableOffset(const Data& map);

// For header.000.
Data LevelHeads();

Data Chunk(const std::string& tag, const Data& body);

struct WaveFormat {
  int rate = 11025;
  int bits = 8;
  int channels = 1;
};

// The format chunk is followed by `chunks`.
Data Wave(WaveFormat format, const Data& chunks);

}  // namespace vornkit::test
