/*
 * Turns the records of a bonus archive into pictures, and pictures into records. ParseHeader and
 * BodyLength work out the form and length of a record from its header, both for the readers and
 * for the scan of an old archive. The readers leave the ByteReader at the next record, so the
 * sprites have to be read before the glyphs. Writing starts with BeginBonusArchive; each Append
 * function then adds one record, and its place among those calls decides which old header it
 * inherits.
 */
#include "bonus_sprites/bonus_archive.h"

#include "codec/bitmap_head.h"
#include "sprites/numbered_name.h"
#include "sprites/planar_layout.h"

namespace vornkit {
namespace {

constexpr uint8_t kBonusMark = 91;
constexpr uint8_t kTransparent = 0;
constexpr size_t kLongestTail = 10;

constexpr size_t kRecordHeaderSize = 8;
constexpr size_t kWidthOffset = 0;  // in groups for a planar sprite, otherwise in pixels
constexpr size_t kHeightOffset = 2;
constexpr size_t kPlaneLengthOffset = 4;
constexpr size_t kAreaOffset = 6;  // width times height, in sprite records only

// In place of the plane length. Readers test only the high byte.
constexpr uint16_t kRowRecordMark = 0xFFFF;

enum class RecordKind { kPlanar, kRows, kGlyph };

struct RecordHeader {
  RecordKind kind;
  Size size;
  // Bytes in one plane. ParseHeader gives 0 for plain rows, so that BodyLength adds no planes,
  // while a row record to be written carries the mark here.
  size_t plane_length;
};

// The caller has to tell a glyph from a sprite by the record's position, since no header byte is
// tested for it. A glyph's plane length is never taken for the row mark.
RecordHeader ParseHeader(ByteView header, bool is_glyph) {
  const Size size{header[kWidthOffset], header[kHeightOffset]};
  const uint16_t plane_length = JoinU16(header.subspan(kPlaneLengthOffset));
  if (is_glyph) {
    return {RecordKind::kGlyph, size, plane_length};
  }
  if (plane_length >> 8 == kRowRecordMark >> 8) {
    return {RecordKind::kRows, size, 0};
  }
  return {RecordKind::kPlanar, size, plane_length};
}

// A sprite's body begins with its group mask or its pixels. The planes, if any, come last.
size_t BodyLength(const RecordHeader& header) {
  // For a planar sprite the area counts groups, with one mask byte each: 6 x 10 groups and a plane
  // length of 40 make 60 bytes and kPlaneCount times 40 more.
  return (header.kind == RecordKind::kGlyph ? 0 : Area(header.size)) +
         kPlaneCount * header.plane_length;
}

// The planes may hold fewer groups than the glyph is wide: a space needs none.
Picture ReadBonusGlyph(ByteReader& archive) {
  const RecordHeader header = ParseHeader(archive.Take(kRecordHeaderSize), /*is_glyph=*/true);
  const ByteView planes = archive.Take(BodyLength(header));
  const size_t height = header.size.height;
  // Each plane has one byte for every group, so 24 bytes at a height of 8 are 3 groups a row. A
  // height of 0 must not become a divisor.
  const size_t groups_per_row = height == 0 ? 0 : header.plane_length / height;
  const Picture groups({kGroupWidth * groups_per_row, height}, JoinPlanes(planes));
  return Crop(groups, {}, header.size, kUsualBackground);
}

std::vector<Bytes> HeadersOfWholeRecords(const File& file) {
  std::vector<Bytes> headers;
  if (file.bytes.size() < kBonusHeaderSize) {
    return headers;
  }
  for (ByteReader archive(file, kBonusHeaderSize); archive.Remaining() >= kRecordHeaderSize;) {
    const ByteView header = archive.Take(kRecordHeaderSize);
    // The number of headers so far is the index of this record, which tells sprites from glyphs.
    // If a body runs past the end, the start of the next record is unknown, so the scan stops
    // there.
    const size_t body_length = BodyLength(ParseHeader(header, headers.size() >= kBonusSpriteCount));
    if (body_length > archive.Remaining()) {
      break;
    }
    archive.Skip(body_length);
    headers.emplace_back(header.begin(), header.end());
  }
  return headers;
}

void AppendHeader(const RecordHeader& header, BonusArchiveDraft& archive,
                  std::string_view subject) {
  const size_t index = archive.record_count++;
  // An inherited header keeps its bytes 1 and 3, and for a glyph also 6 and 7. The others are
  // overwritten below.
  Bytes bytes =
      index < archive.old_headers.size() ? archive.old_headers[index] : Bytes(kRecordHeaderSize);
  bytes[kWidthOffset] = ToByte(header.size.width, subject, "the width");
  bytes[kHeightOffset] = ToByte(header.size.height, subject, "the height");
  Store(bytes, kPlaneLengthOffset, SplitU16(ToU16(header.plane_length, subject, "the size")));
  if (header.kind != RecordKind::kGlyph) {
    Store(bytes, kAreaOffset, SplitU16(ToU16(Area(header.size), subject, "the size")));
  }
  Append(archive.bytes, bytes);
}

// Bit k is set if pixel k of the group shows.
uint8_t MaskOf(ByteView group) {
  unsigned mask = 0;
  for (size_t pixel = 0; pixel < kGroupWidth; ++pixel) {
    // A group that begins 0, 7, 0, 9 sets bits 1 and 3, which makes 2 + 8 = 10 in the low four
    // bits.
    mask |= group[pixel] == kTransparent ? 0 : 1U << pixel;
  }
  return static_cast<uint8_t>(mask);
}

}  // namespace

std::string BonusSpriteBitmapName(size_t number) {
  return MakeNumberedName("SPRIT", number, ".BMP");
}

Picture ReadBonusSprite(ByteReader& archive, size_t number) {
  const RecordHeader header = ParseHeader(archive.Take(kRecordHeaderSize), /*is_glyph=*/false);
  if (header.kind == RecordKind::kRows) {
    return Picture(header.size, archive.Take(BodyLength(header)));
  }
  const std::string subject = Text(archive.name(), ", sprite ", number);
  // The header counts groups, so the width in pixels can exceed a byte although the stored number
  // does not. AppendBonusPlanarRecord sets the same limit.
  const Size size{ToByte(kGroupWidth * header.size.width, subject, "the width"),
                  header.size.height};
  const ByteView body = archive.Take(BodyLength(header));
  const size_t mask_length = Area(header.size);
  return JoinMaskedPlanes(size, body.first(mask_length), body.subspan(mask_length), kTransparent,
                          subject);
}

Glyphs ReadBonusGlyphs(ByteReader& archive) {
  Glyphs glyphs;
  size_t area = 0;
  // The first record is read however short the rest is: an empty glyph takes only 8 bytes.
  while (archive.Remaining() > (glyphs.empty() ? 0 : kLongestTail) &&
         area <= Area(kGlyphSheetSize)) {
    glyphs.push_back(ReadBonusGlyph(archive));
    // Added only once the glyph is read, so the total can pass the area of the sheet by up to one
    // glyph.
    area += Area(glyphs.back().size());
  }
  return glyphs;
}

BonusArchiveDraft BeginBonusArchive(const File& old_archive) {
  Bytes header = FittedTo(kBonusHeaderSize, old_archive.bytes);
  header[0] = kBonusMark;
  header[2] = kBonusSpriteCount;
  return {header, HeadersOfWholeRecords(old_archive)};
}

void AppendBonusPlanarRecord(const Picture& sprite, BonusArchiveDraft& archive,
                             std::string_view subject) {
  const Size size_in_groups{CountGroupsPerRow(sprite, subject), sprite.height()};
  // AppendHeader checks only the number of groups, so the limit in pixels needs a check of its
  // own.
  RequireAtMost(UINT8_MAX, sprite.width(), subject, "the width");
  Bytes mask;
  Bytes shown_groups;
  for (ByteView rest = sprite.pixels(); !rest.empty(); rest = rest.subspan(kGroupWidth)) {
    mask.push_back(MaskOf(rest));
    // A wholly transparent group costs only its mask byte; the plane length below counts just the
    // groups kept here.
    if (mask.back() != 0) {
      Append(shown_groups, rest.first(kGroupWidth));
    }
  }
  AppendHeader({RecordKind::kPlanar, size_in_groups, shown_groups.size() / kPlaneCount}, archive,
               subject);
  Append(archive.bytes, mask);
  Append(archive.bytes, SplitIntoPlanes(shown_groups));
}

void AppendBonusRowRecord(const Picture& sprite, BonusArchiveDraft& archive,
                          std::string_view subject) {
  AppendHeader({RecordKind::kRows, sprite.size(), kRowRecordMark}, archive, subject);
  Append(archive.bytes, sprite.pixels());
}

void AppendBonusGlyphRecord(const Picture& glyph, BonusArchiveDraft& archive,
                            std::string_view subject) {
  // Rows are widened to a multiple of four, but the header keeps the true width, to which
  // ReadBonusGlyph crops again: 6 pixels are stored as 8.
  const Picture groups =
      Crop(glyph, {}, {ComputeRowStride(glyph.width()), glyph.height()}, kTransparent);
  AppendHeader({RecordKind::kGlyph, glyph.size(), Area(groups.size()) / kPlaneCount}, archive,
               subject);
  Append(archive.bytes, SplitIntoPlanes(groups.pixels()));
}

}  // namespace vornkit
