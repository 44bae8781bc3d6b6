/*
 * Reads and writes the records of a sprite archive from front to back. The head must be read
 * first, since it leaves the reader at the first record, and each ReadSpriteRecord call leaves it
 * at the next. A record's first byte tells a blank sprite and its mask count an unmasked one; the
 * rest go through ReadMaskedBody to the planar layout. Writing covers only blank and unmasked
 * records.
 */
#include "sprites/sprite_archive.h"

#include "platform/failure.h"
#include "sprites/numbered_name.h"
#include "sprites/planar_layout.h"

namespace vornkit {
namespace {

constexpr uint8_t kBlankMark = 255;         // in place of the groups per row
constexpr uint16_t kUnmaskedMark = 0xFFFF;  // in place of the mask count
constexpr uint8_t kFillColour = 254;
constexpr Size kLargestSprite{252, 255};

// Five 16-bit words, of which the first two use only their low byte.
struct SpriteRecordHeader {
  uint8_t groups_per_row;
  uint8_t height;  // readers go by the plane length instead
  uint16_t plane_length;
  uint16_t skip_length;
  uint16_t mask_count;
};

SpriteRecordHeader ReadHeader(ByteReader& archive) {
  // A braced list is evaluated from left to right, so the words are taken in file order; as
  // arguments in parentheses they might not be.
  return {archive.Take(2)[0], archive.Take(2)[0], archive.U16(), archive.U16(), archive.U16()};
}

void AppendHeader(const SpriteRecordHeader& header, Bytes& archive) {
  Append(archive, {header.groups_per_row, 0, header.height, 0});
  for (const uint16_t word : {header.plane_length, header.skip_length, header.mask_count}) {
    Append(archive, SplitU16(word));
  }
}

void RequireSpriteSize(Size size, std::string_view subject) {
  RequireAtMost(kLargestSprite.width, size.width, subject, "the sprite's width");
  RequireAtMost(kLargestSprite.height, size.height, subject, "the sprite's height");
}

// The skipped bytes, the mask and the planes follow each other. With 4 groups a row and a plane
// length of 10 the height is 2: the planes begin 10 bytes after the start of the mask, but the
// next record begins 8 + 4 * mask_count bytes after it.
Picture ReadMaskedBody(ByteReader& archive, const SpriteRecordHeader& header, Size size,
                       std::string_view subject) {
  archive.Skip(header.skip_length);
  // Should the plane length not be whole rows, it still says where the planes begin, but the next
  // record follows as if it were.
  ByteReader body = archive;
  body.Skip(header.plane_length);
  const ByteView planes = body.Take(kPlaneCount * header.mask_count);
  const ByteView mask = archive.Take(Area(size) / kGroupWidth);
  archive.Skip(planes.size());
  return JoinMaskedPlanes(size, mask, planes, kFillColour, subject);
}

}  // namespace

std::vector<SpriteAttributes> ReadSpriteArchiveHead(ByteReader& archive,
                                                    bool has_attribute_tables) {
  std::vector<SpriteAttributes> sprites(archive.U16());
  RequireDistinctNames(sprites.size(), archive.name(), "sprites");
  if (has_attribute_tables) {
    for (SpriteAttributes& sprite : sprites) {
      sprite.first = archive.Byte();
    }
    for (SpriteAttributes& sprite : sprites) {
      sprite.second = archive.Byte();
    }
  }
  return sprites;
}

SpriteRecord ReadSpriteRecord(ByteReader& archive, size_t number) {
  // Peeks through a copy, so that the reader still stands at the record for ReadHeader.
  if (ByteReader(archive).Byte() == kBlankMark) {
    archive.SkipAtMost(2);  // the second byte means nothing, and a last record may lack it
    return {};
  }
  const std::string subject = Text(archive.name(), ", sprite ", number);
  const SpriteRecordHeader header = ReadHeader(archive);
  if (header.groups_per_row == 0) {
    Fail(Error::kDivisionByZero, subject, "it is 0 pixels wide; the archive is damaged");
  }
  // 2 groups a row and a plane length of 4 give 8 x 2 pixels. The division drops an incomplete
  // last row.
  const Size size{kGroupWidth * header.groups_per_row,
                  size_t{header.plane_length} / header.groups_per_row};
  RequireSpriteSize(size, subject);

  if (header.mask_count == kUnmaskedMark) {
    return {SpriteKind::kUnmasked, Picture(size, JoinPlanes(archive.Take(Area(size))))};
  }
  return {SpriteKind::kMasked, ReadMaskedBody(archive, header, size, subject)};
}

Bytes MakeSpriteArchiveHead(const std::vector<SpriteAttributes>& sprites,
                            std::string_view subject) {
  // The count is a 16-bit word, written as one byte and a zero, so 255 is the most that fits.
  Bytes head{ToByte(sprites.size(), subject, "the number of sprites"), 0};
  for (const SpriteAttributes sprite : sprites) {
    head.push_back(sprite.first);
  }
  for (const SpriteAttributes sprite : sprites) {
    head.push_back(sprite.second);
  }
  return head;
}

void AppendUnmaskedSpriteRecord(const Picture& sprite, Bytes& archive, std::string_view subject) {
  const size_t groups_per_row = CountGroupsPerRow(sprite, subject);
  if (groups_per_row == 0) {
    Fail(Error::kBadFileFormat, subject, "0 pixels wide; for a blank sprite, delete the bitmap");
  }
  RequireSpriteSize(sprite.size(), subject);
  // The size check above makes these casts exact: at most 63 groups, 255 rows and 63 * 255 = 16065
  // bytes a plane.
  AppendHeader({.groups_per_row = static_cast<uint8_t>(groups_per_row),
                .height = static_cast<uint8_t>(sprite.height()),
                .plane_length = static_cast<uint16_t>(groups_per_row * sprite.height()),
                .skip_length = 0,
                .mask_count = kUnmaskedMark},
               archive);
  Append(archive, SplitIntoPlanes(sprite.pixels()));
}

void AppendBlankSpriteRecord(Bytes& archive) { Append(archive, {kBlankMark, kBlankMark}); }

}  // namespace vornkit
