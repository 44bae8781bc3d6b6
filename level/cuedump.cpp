// cuedump: the 32 names and numbers of a level to a text list.

#include "level/level_list.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// LEVEL1.021 gives SLIST121.TXT.
std::string ListName(std::string_view level_name) {
  const std::string_view sixth = level_name.size() >= 6 ? level_name.substr(5, 1) : "";
  return DerivedName(Text("SLIST", sixth, LastCharacters(level_name, 2), ".TXT"));
}

void LevelListExtractMain() {
  ClearScreen();
  const std::string level_name = AskText("Level to extract list from");
  const LevelListTable table = ReadLevelListTable(ReadFile(level_name));
  SaveFile(ListName(LastComponent(level_name)), AsBytes(WriteLevelList(table)));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("cuedump", vornkit::LevelListExtractMain); }
