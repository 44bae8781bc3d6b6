// The level list has a line of fixed columns for each entry of a level's table:
//
//   [3 ] ABC      [  250]
#pragma once

#include <string>

#include "level/level_file.h"

namespace vornkit {

std::string WriteLevelList(const LevelListTable& table);

// The table with the list's numbers and names. Nothing after the 32nd line is read.
LevelListTable ApplyLevelList(const File& file, LevelListTable table);

}  // namespace vornkit
