// hudpack: a panel bitmap and an ammo picture bitmap to PANEL.000.

#include "codec/bitmap_reader.h"
#include "panel/panel_archive.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void PanelImportMain() {
  ClearScreen();
  const IndexedBitmap panel = ReadIndexedBitmap(ReadFile(AskText("Panel bitmap")));
  const IndexedBitmap ammo = ReadIndexedBitmap(ReadFile(AskText("Ammo picture bitmap")));

  const PanelArchive pictures{TopRows(panel, kPanelSize), BottomRows(ammo, kAmmoSize)};
  SaveGameFile(kPanelArchiveName, WritePanelArchive(pictures));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("hudpack", vornkit::PanelImportMain); }
