// A level: a header of 39 bytes and a chain of blocks, each a length word and that many bytes. The
// first block is the packed map, and the ninth holds a table of 32 numbers and names. The kit
// interprets nothing else.
#pragma once

#include <array>
#include <string_view>

#include "codec/picture.h"

namespace vornkit {

constexpr Size kLevelSizeInCells{256, 64};

// One 16-bit word a cell, column after column.
using LevelMap = Bytes;

struct Cell {
  uint8_t tile;
  bool substituted;  // drawn with colour 31 in place of colour 127
};

// Cells that a short map lacks are tile 0.
LevelMap DecodeLevelMap(const File& level);
Cell CellAt(const LevelMap& map, Point place);

constexpr size_t kLongestEntryName = 8;

// A length byte and the characters. The bytes after those hold leftovers, which are kept.
using NameSlot = std::array<uint8_t, 1 + kLongestEntryName>;

struct LevelListEntry {
  uint16_t number;
  NameSlot name_slot;
};

using LevelListTable = std::array<LevelListEntry, 32>;

// Both refuse a level in which the table does not lie whole.
LevelListTable ReadLevelListTable(const File& level);
void WriteLevelListTable(const LevelListTable& table, File& level);

// At most eight characters, whatever the length byte says.
std::string_view NameIn(const NameSlot& slot);

// Refuses `subject` for a name of more than eight characters.
void SetName(std::string_view name, NameSlot& slot, std::string_view subject);

}  // namespace vornkit
