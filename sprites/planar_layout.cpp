/*
 * Converts pixels between row order and four planes, where each plane holds one column of every
 * group of four. CopyPlanarGroup gathers a group for both joins, and SplitIntoPlanes is the
 * inverse of JoinPlanes. The plane length comes from the size of the data, so a size that is not a
 * multiple of 4 would leave pixels out.
 */
#include "sprites/planar_layout.h"

#include "platform/failure.h"

namespace vornkit {
namespace {

// Copies one group of the planes to the first four `pixels`.
void CopyPlanarGroup(ByteView planes, size_t group, std::span<uint8_t> pixels) {
  const size_t plane_length = planes.size() / kPlaneCount;
  for (size_t plane = 0; plane < kPlaneCount; ++plane) {
    pixels[plane] = planes[plane * plane_length + group];
  }
}

}  // namespace

Bytes SplitIntoPlanes(ByteView pixels) {
  const size_t plane_length = pixels.size() / kPlaneCount;
  Bytes planes(pixels.size());
  for (size_t plane = 0; plane < kPlaneCount; ++plane) {
    for (size_t group = 0; group < plane_length; ++group) {
      // The pixels abcdefgh become aebfcgdh: f is pixel 1 of group 1 and lands at 1 * 2 + 1 = 3.
      planes[plane * plane_length + group] = pixels[group * kGroupWidth + plane];
    }
  }
  return planes;
}

Bytes JoinPlanes(ByteView planes) {
  Bytes pixels(planes.size());
  for (size_t group = 0; group < planes.size() / kPlaneCount; ++group) {
    CopyPlanarGroup(planes, group, std::span(pixels).subspan(group * kGroupWidth));
  }
  return pixels;
}

Picture JoinMaskedPlanes(Size size, ByteView mask, ByteView planes, uint8_t fill,
                         std::string_view subject) {
  Bytes pixels(mask.size() * kGroupWidth, fill);
  size_t present = 0;
  for (size_t group = 0; group < mask.size(); ++group) {
    if (mask[group] == 0) {
      continue;
    }
    if (present == planes.size() / kPlaneCount) {
      Fail(Error::kBadFileFormat, subject, "its mask shows more pixels than its record holds");
    }
    // With the mask {0, 5}, group 1 of the picture is drawn from stored group 0.
    CopyPlanarGroup(planes, present++, std::span(pixels).subspan(group * kGroupWidth));
  }
  return Picture(size, pixels);
}

size_t CountGroupsPerRow(const Picture& sprite, std::string_view subject) {
  if (sprite.width() % kGroupWidth != 0) {
    Fail(Error::kBadFileFormat, subject,
         Text(sprite.width(), " pixels wide; a sprite's width must be a multiple of 4"));
  }
  return sprite.width() / kGroupWidth;
}

}  // namespace vornkit
