#pragma once

#include <span>
#include <string_view>

#include "codec/bytes.h"

namespace vornkit {

struct Size {
  size_t width = 0;
  size_t height = 0;

  friend bool operator==(Size, Size) = default;
};

constexpr size_t Area(Size size) { return size.width * size.height; }

// Counted from the top left.
struct Point {
  size_t x = 0;
  size_t y = 0;
};

// Palette indices as the game stores them: the top row first, nothing between rows.
class Picture {
 public:
  Picture() = default;
  Picture(Size size, uint8_t colour) : size_(size), pixels_(Area(size), colour) {}
  Picture(Size size, ByteView pixels) : size_(size), pixels_(FittedTo(Area(size), pixels)) {}

  Size size() const { return size_; }
  size_t width() const { return size_.width; }
  size_t height() const { return size_.height; }
  ByteView pixels() const { return pixels_; }

  ByteView Row(size_t y) const { return pixels().subspan(y * width(), width()); }
  std::span<uint8_t> Row(size_t y) { return std::span(pixels_).subspan(y * width(), width()); }

  uint8_t PixelOr(uint8_t outside, Point point) const {
    return point.x < width() && point.y < height() ? Row(point.y)[point.x] : outside;
  }

 private:
  Size size_;
  Bytes pixels_;
};

// A rectangle of the picture. What lies beyond the picture's edges has the colour `outside`.
Picture Crop(const Picture& picture, Point corner, Size size, uint8_t outside = 0);

// Draws `part` onto the picture, as far as it fits.
void Paste(const Picture& part, Point corner, Picture& picture);

// A picture stored as a packed block. Of a block that is too long, the picture is the end; one that
// is too short for `what` is refused.
Picture DecodePictureBlock(ByteReader& archive, Size size, std::string_view what);

}  // namespace vornkit
