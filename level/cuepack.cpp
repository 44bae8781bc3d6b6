// cuepack: a text list back into the 32 names and numbers of a level.

#include "level/level_list.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void LevelListImportMain() {
  ClearScreen();
  const std::string level_name = AskText("Level to import to");
  const std::string list_name = AskText("List to import");
  File level = ReadFile(level_name);
  const File list = ReadFile(list_name);

  WriteLevelListTable(ApplyLevelList(list, ReadLevelListTable(level)), level);
  SaveGameFile(level.name, level.bytes);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("cuepack", vornkit::LevelListImportMain); }
