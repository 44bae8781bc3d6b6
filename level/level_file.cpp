/*
 * Finds and converts the two parts of a level the kit understands. The map is unpacked into a grid
 * of fixed size that cells are looked up in. The list table is found by walking the block chain,
 * and reading and writing share that walk, so both work at the same offset.
 */
#include "level/level_file.h"

#include "codec/run_length.h"

namespace vornkit {
namespace {

constexpr size_t kLevelHeaderSize = 39;

constexpr size_t kCellWordSize = 2;
constexpr uint8_t kSubstitutionBit = 0x80;  // of the high byte
constexpr size_t kShortestMap = 16000;

constexpr size_t kBlocksBeforeTable = 8;
constexpr size_t kTableOffsetInBlock = 151;
constexpr size_t kTableSize = std::tuple_size_v<LevelListTable> * (2 + sizeof(NameSlot));

// Gives the offset of the table.
size_t LocateLevelListTable(const File& level) {
  // Each length word leads to the next block. The ninth block's own length word is stepped over
  // unread, and the 32 * (2 + 9) = 352 bytes of the table must follow.
  ByteReader chain(level, kLevelHeaderSize);
  for (size_t block = 0; block < kBlocksBeforeTable; ++block) {
    chain.Skip(chain.U16());
  }
  chain.Skip(kLengthWordSize + kTableOffsetInBlock);
  chain.Require(kTableSize);
  return chain.offset();
}

}  // namespace

LevelMap DecodeLevelMap(const File& level) {
  ByteReader chain(level, kLevelHeaderSize);
  const Bytes map = DecodeBlock(chain);
  RequireDecoded(kShortestMap, map, level.name, "a level's map");
  return FittedTo(Area(kLevelSizeInCells) * kCellWordSize, map);
}

Cell CellAt(const LevelMap& map, Point place) {
  // The place must lie inside the level, as nothing checks it here. Column 2, row 3 gives (2 * 64
  // + 3) * 2 = 262.
  const size_t offset = (place.x * kLevelSizeInCells.height + place.y) * kCellWordSize;
  return {map[offset], (map[offset + 1] & kSubstitutionBit) != 0};
}

LevelListTable ReadLevelListTable(const File& level) {
  ByteReader bytes(level, LocateLevelListTable(level));
  LevelListTable table{};
  // The table is not stored entry by entry: all 32 numbers come first, then all 32 name slots,
  // hence two loops.
  for (LevelListEntry& entry : table) {
    entry.number = bytes.U16();
  }
  for (LevelListEntry& entry : table) {
    Copy(bytes.Take(sizeof(NameSlot)), entry.name_slot);
  }
  return table;
}

void WriteLevelListTable(const LevelListTable& table, File& level) {
  Bytes bytes;
  for (const LevelListEntry& entry : table) {
    Append(bytes, SplitU16(entry.number));
  }
  for (const LevelListEntry& entry : table) {
    Append(bytes, entry.name_slot);
  }
  Store(level.bytes, LocateLevelListTable(level), bytes);
}

std::string_view NameIn(const NameSlot& slot) { return AsText(slot).substr(1, slot[0]); }

void SetName(std::string_view name, NameSlot& slot, std::string_view subject) {
  RequireAtMost(kLongestEntryName, name.size(), subject, "the length of the name");
  slot[0] = static_cast<uint8_t>(name.size());
  Copy(AsBytes(name), std::span(slot).subspan(1));
}

}  // namespace vornkit
