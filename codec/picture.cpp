/*
 * Copies rectangles between pictures and unpacks stored ones. Crop and Paste share one clipped
 * copy: the corner is an offset into the source for Crop and into the target for Paste.
 */
#include "codec/picture.h"

#include <algorithm>

#include "codec/run_length.h"

namespace vornkit {
namespace {

void CopyOverlap(const Picture& source, Point from, Picture& target, Point to) {
  // For a corner beyond the right edge, the unsigned subtractions below would wrap round to huge
  // widths.
  if (from.x >= source.width() || to.x >= target.width()) {
    return;
  }
  const size_t width = std::min(source.width() - from.x, target.width() - to.x);
  for (; from.y < source.height() && to.y < target.height(); ++from.y, ++to.y) {
    Copy(source.Row(from.y).subspan(from.x, width), target.Row(to.y).subspan(to.x));
  }
}

}  // namespace

Picture Crop(const Picture& picture, Point corner, Size size, uint8_t outside) {
  Picture part(size, outside);
  CopyOverlap(picture, corner, part, {});
  return part;
}

void Paste(const Picture& part, Point corner, Picture& picture) {
  CopyOverlap(part, {}, picture, corner);
}

Picture DecodePictureBlock(ByteReader& archive, Size size, std::string_view what) {
  const Bytes block = DecodeBlock(archive);
  // Has to precede last(), which needs that many bytes to be there.
  RequireDecoded(Area(size), block, archive.name(), what);
  return Picture(size, ByteView(block).last(Area(size)));
}

}  // namespace vornkit
