/*
 * Turns a level's table into lines of fixed columns and back. Reading needs the old table as well,
 * because a name that still looks the same keeps its stored bytes.
 */
#include "level/level_list.h"

#include "codec/text_list.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr size_t kLineWidth = 21;
// One column wider than the longest name, so a blank separates it from the bracket in column 14.
constexpr Columns kName{5, kLongestEntryName + 1};
constexpr Columns kValue{15, 5};

std::string ShowName(const NameSlot& slot) {
  return AlignLeft(std::string(NameIn(slot)), kName.width);
}

void ApplyLine(const ListLine& line, LevelListEntry& entry) {
  // A typed name ends at a blank, but a stored one may hold any byte: leave those nobody touched.
  if (Field(line, kName) != ShowName(entry.name_slot)) {
    // The text runs on past the name's columns, so a name typed too long is refused by SetName and
    // not cut short.
    SetName(CharactersAbove(' ', line.text.substr(kName.offset)), entry.name_slot, line.place);
  }
  entry.number =
      ParseListNumber(TrimBlanks(line.text.substr(kValue.offset)), UINT16_MAX, line.place);
}

}  // namespace

std::string WriteLevelList(const LevelListTable& table) {
  std::string list;
  for (size_t number = 1; const LevelListEntry& entry : table) {
    list += Text("[", AlignLeft(Text(number++), 2), "] ", ShowName(entry.name_slot), "[",
                 AlignRight(Text(entry.number), kValue.width), "]", kLineEnd);
  }
  return list;
}

// The table is a copy, so a list that fails halfway leaves the caller's table unchanged.
LevelListTable ApplyLevelList(const File& file, LevelListTable table) {
  ByteReader list(file);
  for (size_t number = 1; number <= table.size(); ++number) {
    if (list.AtEnd()) {
      Fail(Error::kInputPastEnd, file.name,
           Text("line ", number, " is missing; the list must have ", table.size(), " lines"));
    }
    ApplyLine(ReadListLine(list, number, kLineWidth, kName), table[number - 1]);
  }
  return table;
}

}  // namespace vornkit
