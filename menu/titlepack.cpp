// titlepack: the screen and episode bitmaps to MENU.000.

#include "menu/menu_archive.h"
#include "platform/program.h"

namespace vornkit {
namespace {

// Gathers the whole archive in memory and saves it last, so a bitmap that fails to read or pack
// leaves the existing MENU.000 alone. MenuGroups sets the order of the blocks.
void MenuImportMain() {
  const MenuLayout layout = AskEdition();

  Bytes archive;
  for (const MenuGroup& group : MenuGroups(layout)) {
    std::vector<IndexedBitmap> bitmaps;
    for (const std::string& name : group.bitmap_names) {
      bitmaps.push_back(ReadIndexedBitmap(ReadFile(name)));
    }
    AppendMenuGroup(group.size, bitmaps, archive);
  }
  SaveGameFile(kMenuArchiveName, archive);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("titlepack", vornkit::MenuImportMain); }
