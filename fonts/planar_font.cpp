#include "fonts/planar_font.h"

#include "sprites/planar_layout.h"

namespace vornkit {
namespace {

constexpr size_t kFontHeadSize = 2;
constexpr size_t kMostGlyphs = 511;  // the count byte may wrap around once
constexpr size_t kLongestTail = 4;

// The other bytes of a record's header are reserved, and written as 0.
constexpr size_t kHeaderSize = 8;
constexpr size_t kGroupsOffset = 0;
constexpr size_t kHeightOffset = 2;
constexpr size_t kPlaneLengthOffset = 4;

// A font whose last glyph is empty may end before the reserved bytes that close its header.
constexpr size_t kShortestHeader = kPlaneLengthOffset + 1;

}  // namespace

Glyphs ReadPlanarFont(const File& file) {
  ByteReader font(file, kFontHeadSize);
  Glyphs glyphs;
  do {
    const ByteView header = font.Take(kShortestHeader);
    font.SkipAtMost(kHeaderSize - kShortestHeader);
    const Size size{kGroupWidth * header[kGroupsOffset], header[kHeightOffset]};
    glyphs.emplace_back(size, JoinPlanes(font.Take(Area(size))));
  } while (font.Remaining() > kLongestTail);
  return glyphs;
}

Bytes WritePlanarFont(const Glyphs& glyphs, std::string_view sheet_name) {
  RequireAtMost(kMostGlyphs, glyphs.size(), sheet_name, "the number of glyphs");
  Bytes font{static_cast<uint8_t>(glyphs.size()), 0};
  for (size_t index = 0; index < glyphs.size(); ++index) {
    const Picture& glyph = glyphs[index];
    const std::string subject = GlyphName(sheet_name, index);
    Bytes header(kHeaderSize);
    header[kGroupsOffset] = ToByte(glyph.width() / kGroupWidth, subject, "the width in groups");
    header[kHeightOffset] = ToByte(glyph.height(), subject, "the height");
    header[kPlaneLengthOffset] = ToByte(Area(glyph.size()) / kPlaneCount, subject,
                                        "the height times a quarter of the width");
    Append(font, header);
    Append(font, SplitIntoPlanes(glyph.pixels()));
  }
  return font;
}

}  // namespace vornkit
