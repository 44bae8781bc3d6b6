// SPRITES.nnn: a 16-bit count, two tables of one attribute byte a sprite, and the sprites' records.
// MAINCHAR.000 is the same without the tables.
#pragma once

#include <string_view>
#include <vector>

#include "codec/picture.h"

namespace vornkit {

// The game gives these their meaning; the kit only carries them.
struct SpriteAttributes {
  uint8_t first = 0;
  uint8_t second = 0;
};

enum class SpriteKind { kBlank, kUnmasked, kMasked };

struct SpriteRecord {
  SpriteKind kind = SpriteKind::kBlank;
  Picture picture;
};

// Reads up to the first record and gives one entry a sprite, all zero if there are no tables.
std::vector<SpriteAttributes> ReadSpriteArchiveHead(ByteReader& archive, bool has_attribute_tables);

// The groups that a masked sprite leaves out get colour 254.
SpriteRecord ReadSpriteRecord(ByteReader& archive, size_t number);

// Each refuses `subject` if the archive cannot hold it.
Bytes MakeSpriteArchiveHead(const std::vector<SpriteAttributes>& sprites, std::string_view subject);
void AppendUnmaskedSpriteRecord(const Picture& sprite, Bytes& archive, std::string_view subject);

void AppendBlankSpriteRecord(Bytes& archive);

}  // namespace vornkit
