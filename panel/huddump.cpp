// huddump: PANEL.000 to the panel PANEL.BMP and the ammo picture SPACE.BMP.

#include "codec/bitmap_reader.h"
#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "panel/panel_archive.h"
#include "platform/console.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void PanelExtractMain() {
  ClearScreen();
  const PanelArchive pictures = ReadPanelArchive(ReadFile(kPanelArchiveName));

  File panel = LoadBitmapTemplate("pan.000", Picture(kPanelSize, 0));
  RequireRows(kPanelSize, ReadIndexedBitmap(panel));
  // Not taller, as the panel's may be: hudpack takes the bottom rows of this one.
  File ammo = LoadBitmapTemplate("amm.001", Picture(kAmmoSize, 0));
  RequireSize(kAmmoSize, ReadIndexedBitmap(ammo).picture.size(), ammo.name);

  WritePixelsToBitmap(pictures.panel, panel);
  WritePixelsToBitmap(pictures.ammo, ammo);
  SaveFile("PANEL.BMP", panel.bytes);
  SaveFile("SPACE.BMP", ammo.bytes);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("huddump", vornkit::PanelExtractMain); }
