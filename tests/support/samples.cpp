/*
 * Builds bitmaps, waves, packed blocks and levels byte by byte, and takes bitmaps and blocks apart
 * again. Nearly everything rests on U16 and U32, which write numbers low byte first, and on U16At
 * and U32At, which read them back. Bitmap and TrueColourBitmap wrap an Image in a file through
 * BitmapFile, and PixelsOf recovers the pixels of a plain one. Block packs bytes for TakeBlock to
 * unpack. Noise is seeded, so equal arguments give equal bytes and a caller can build the same
 * data twice.
 */
#include "tests/support/samples.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vornkit::test {
namespace {

void Check(bool holds, const char* what) {
  if (!holds) {
    throw std::runtime_error(what);
  }
}

Data BitmapFile(const Image& image, int bits, const Data& table, BitmapStyle style) {
  const size_t row_length = static_cast<size_t>(image.width) * bits / 8;
  Data rows;
  for (int row = 0; row < image.height; ++row) {
    // Bitmaps store the bottom row first, unless the height in the head is negative.
    const int y = style.top_down ? row : image.height - 1 - row;
    // Pads each row to a multiple of four bytes. The negation wraps as unsigned, which leaves the
    // remainder right: a row of 134 bytes gets 2 more.
    rows += image.pixels.substr(y * row_length, row_length) + Repeat(-row_length % 4, 0);
  }
  // With the default style and 256 colours this is 14 + 40 + 1024 = 1078.
  const size_t offset = 14 + style.info_size + table.size() + style.gap;
  // `info_size` must be at least 40, since anything beyond that is filled with zeros. The gap is
  // filled with 0xEE, so a reader that ignores the offset to the pixels gets wrong ones.
  return "BM" + U32(offset + rows.size()) + U32(0) + U32(offset) + U32(style.info_size) +
         U32(image.width) + U32(style.top_down ? -image.height : image.height) + U16(1) +
         U16(bits) + U32(0) + U32(rows.size()) + U32(2835) + U32(2835) + U32(table.size() / 4) +
         U32(0) + Repeat(style.info_size - 40, 0) + table + Repeat(style.gap, 0xEE) + rows;
}

}  // namespace

Data Raw(std::initializer_list<int> bytes) { return Data(bytes.begin(), bytes.end()); }
Data Repeat(size_t count, int byte) { return Data(count, static_cast<char>(byte)); }
// Keeps the low 16 bits and drops the rest without a word. 1078 becomes the bytes 0x36 and 0x04.
Data U16(size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }
Data U32(size_t value) { return U16(value) + U16(value >> 16); }

// The cast keeps bytes from 128 up positive, and `at` throws when the data is too short.
int ByteAt(const Data& data, size_t offset) { return static_cast<uint8_t>(data.at(offset)); }

size_t U16At(const Data& data, size_t offset) {
  return ByteAt(data, offset) + 256 * ByteAt(data, offset + 1);
}

size_t U32At(const Data& data, size_t offset) {
  return U16At(data, offset) + 65536 * U16At(data, offset + 2);
}

// The length stays the same as long as the patch ends within the data.
Data Patched(Data data, size_t offset, const Data& patch) {
  return data.replace(offset, patch.size(), patch);
}

Data WithoutLast(size_t count, const Data& data) { return data.substr(0, data.size() - count); }

std::string Numbered(const std::string& prefix, int number, const std::string& extension) {
  // Adding 1000 and dropping the first digit pads with zeros: 7 becomes 1007, then "007". It works
  // from 0 to 999.
  return prefix + std::to_string(1000 + number).substr(1) + extension;
}

Data Noise(size_t length, int seed, int limit) {
  std::mt19937 random(seed);
  Data noise;
  while (noise.size() < length) {
    // One time in four a run of 2 to 10 equal bytes, otherwise a single one. The last run may be
    // cut off by the final substr.
    const size_t count = random() % 4 == 0 ? 2 + random() % 9 : 1;
    noise.append(count, static_cast<char>(random() % limit));
  }
  return noise.substr(0, length);
}

Data WorstCase(size_t length) {
  Data data;
  while (data.size() < length) {
    data += "abb";
  }
  return data.substr(0, length);
}

Image Solid(int width, int height, int colour) {
  return {width, height, Repeat(static_cast<size_t>(width) * height, colour)};
}

Image NoisyImage(int width, int height, int seed, int limit) {
  return {width, height, Noise(static_cast<size_t>(width) * height, seed, limit)};
}

// One byte a pixel. The part has to lie inside the image: a row too wide would run on into the
// next.
Image Part(const Image& image, int x, int y, int width, int height) {
  Image part{width, height, ""};
  for (int row = y; row < y + height; ++row) {
    part.pixels += image.pixels.substr(row * image.width + x, width);
  }
  return part;
}

void Draw(const Image& part, int x, int y, Image& image) {
  // Checked before anything changes. `x` and `y` must not be negative.
  Check(x + part.width <= image.width && y + part.height <= image.height, "drawn over the edge");
  for (int row = 0; row < part.height; ++row) {
    image.pixels.replace((y + row) * image.width + x, part.width,
                         Part(part, 0, row, part.width, 1).pixels);
  }
}

// 256 colours of three bytes, each below 64, which Bitmap can multiply by 4 without leaving a
// byte. Adding 1000 keeps the palette's noise apart from that of an image with the same seed.
Data SamplePalette(int seed) { return Noise(768, 1000 + seed, 64); }

Data Bitmap(const Image& image, const Data& palette, BitmapStyle style) {
  Data table;
  for (int entry = 0; entry < 3 * style.colours; entry += 3) {
    // The file wants blue first, while the palette has red first.
    table += Raw(
        {4 * palette[entry + 2], 4 * palette[entry + 1], 4 * palette[entry], style.fourth_byte});
  }
  return BitmapFile(image, 8, table, style);
}

// Everything up to the pixels. The sizes in the head still count the pixels that were cut off.
Data BitmapHead(int width, int height, BitmapStyle style) {
  const Data bitmap = Bitmap(Solid(width, height, 0), SamplePalette(99), style);
  return bitmap.substr(0, U32At(bitmap, 10));
}

Data TrueColourBitmap(const Image& image, BitmapStyle style) {
  Image blue_first = image;
  for (size_t red = 0; red < image.pixels.size(); red += 3) {
    std::swap(blue_first.pixels[red], blue_first.pixels[red + 2]);
  }
  return BitmapFile(blue_first, 24, "", style);
}

Image PixelsOf(const Data& bitmap) {
  Image image{static_cast<int>(U32At(bitmap, 18)), static_cast<int>(U32At(bitmap, 22)), ""};
  // Rounds the width up to a multiple of four, 134 to 136, as rows are padded in the file.
  const size_t stride = (U32At(bitmap, 18) + 3) / 4 * 4;
  const size_t image_size = stride * image.height;
  Check(bitmap.starts_with("BM") && U32At(bitmap, 10) == 1078 && U32At(bitmap, 14) == 40 &&
            U16At(bitmap, 26) == 1 && U16At(bitmap, 28) == 8 && U32At(bitmap, 30) == 0,
        "not a plain 8-bit bitmap");
  // The size of the pixels may be given as 0. A negative height turns into a huge size here and is
  // refused.
  Check(bitmap.size() == 1078 + image_size && U32At(bitmap, 2) == bitmap.size() &&
            (U32At(bitmap, 34) == 0 || U32At(bitmap, 34) == image_size),
        "the bitmap's sizes disagree");
  for (int row = image.height - 1; row >= 0; --row) {
    image.pixels += bitmap.substr(1078 + row * stride, image.width);
  }
  return image;
}

Data PaletteOf(const Data& bitmap) {
  Data palette;
  for (size_t blue = 54; blue < 1078; blue += 4) {
    for (const size_t channel : {blue + 2, blue + 1, blue}) {
      // Undoes the multiplication by 4 in Bitmap: 252 becomes 63 again.
      palette += static_cast<char>(ByteAt(bitmap, channel) / 4);
    }
  }
  return palette;
}

// A control byte from 1 to 128 is followed by that many literals. The last byte of `raw` is held
// back to follow the 0 that ends the stream, so `raw` must not be empty. 300 bytes become pieces
// of 128, 128 and 43, then the 0 and the last byte, 304 in all.
Data Stream(const Data& raw) {
  Data stream;
  for (size_t start = 0; start + 1 < raw.size(); start += 128) {
    const size_t count = std::min<size_t>(128, raw.size() - 1 - start);
    stream += static_cast<char>(count) + raw.substr(start, count);
  }
  return stream + '\0' + raw.back();
}

// The length word leaves out its own two bytes, and the stream must stay below 65536 bytes to fit
// it.
Data Block(const Data& raw) { return U16(Stream(raw).size()) + Stream(raw); }

// Moves `offset` just past the stream's last byte, but not over the padding.
Data TakeBlock(const Data& archive, size_t& offset, size_t padding) {
  const size_t end = offset + 2 + U16At(archive, offset);
  offset += 2;
  Data raw;
  while (const int control = ByteAt(archive, offset++)) {
    // Above 128 the next byte is repeated: 131 and "a" give "aaa".
    raw +=
        control > 128 ? Data(control - 128, archive.at(offset)) : archive.substr(offset, control);
    offset += control > 128 ? 1 : control;
  }
  raw += archive.at(offset++);
  Check(offset + padding == end, "a length word is wrong");
  return raw;
}

std::vector<Data> Unpack(const Data& archive) {
  std::vector<Data> blocks;
  // TakeBlock moves the offset. The blocks must follow each other directly, so an archive with
  // marks between them, as from TileSet, does not fit.
  for (size_t offset = 0; offset < archive.size();) {
    blocks.push_back(TakeBlock(archive, offset));
  }
  return blocks;
}

Data TileSet(const std::vector<Data>& tiles) {
  Data archive = Block(SamplePalette(1)) + Block(SamplePalette(2)) + Block(SamplePalette(3));
  for (size_t tile = 0; tile < tiles.size(); ++tile) {
    archive += (tile % 60 == 0 ? "ok" : "") + Block(tiles[tile]);
  }
  // Stands in for the marks of absent groups of 60, so up to 240 tiles there are four marks in
  // all: 61 tiles give two "ok" and two blanks.
  for (size_t count = tiles.size(); count + 60 <= 240; count += 60) {
    archive += "  ";
  }
  return archive;
}

Data Level(const Data& map, const Data& table) {
  Data level = Noise(39, 2) + Block(map);
  for (int block = 2; block <= 8; ++block) {
    level += U16(300) + Noise(300, block);
  }
  // The length word counts the 151 bytes before the table, the table and the 20 after it.
  return level + U16(151 + table.size() + 20) + Noise(151, 9) + table + Noise(20, 10);
}

// An empty table leaves just the 20 closing bytes after its place. This 20 must match the one in
// Level.
size_t LevelTableOffset(const Data& map) { return Level(map, "").size() - 20; }

Data LevelHeads() {
  Data heads;
  // Six heads of 54 bytes, for widths from 8192 down to 256, each a quarter as high as wide. The
  // file size still counts a colour table, which the heads lack.
  for (size_t width = 8192; width >= 256; width /= 2) {
    const size_t area = width * width / 4;
    const Data head = Patched(BitmapHead(1, 1).substr(0, 54), 18, U32(width) + U32(width / 4));
    heads += Patched(Patched(head, 2, U32(1078 + area)), 34, U32(area));
  }
  return heads;
}

// The length leaves out the zero that evens up an odd body: 5 bytes are stored as 6 but counted as
// 5.
Data Chunk(const std::string& tag, const Data& body) {
  return tag + U32(body.size()) + body + Repeat(body.size() % 2, 0);
}

Data Wave(WaveFormat format, const Data& chunks) {
  // Bytes for one sample on all channels: 2 for 16 bits and one channel, so 88200 a second at a
  // rate of 44100.
  const size_t frame_size = format.channels * format.bits / 8;
  const Data body = U16(1) + U16(format.channels) + U32(format.rate) +
                    U32(format.rate * frame_size) + U16(frame_size) + U16(format.bits);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", body) + chunks);
}

}  // namespace vornkit::test
