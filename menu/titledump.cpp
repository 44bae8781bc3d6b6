// titledump: MENU.000 to the screen and episode bitmaps.

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "menu/menu_archive.h"
#include "platform/program.h"

namespace vornkit {
namespace {

void MenuExtractMain() {
  const MenuLayout layout = AskEdition();
  // Read whole first: the wrong edition shows only halfway through, and should replace nothing.
  const std::vector<IndexedBitmap> menu = ReadMenuArchive(ReadFile(kMenuArchiveName), layout);
  const File screen_template = LoadHeadTemplate("scr.000", kScreenSize);
  const File episode_template = LoadHeadTemplate("epi.000", kEpisodeSize);

  for (const auto& [name, palette, picture] : menu) {
    File bitmap = picture.size() == kScreenSize ? screen_template : episode_template;
    WritePaletteToBitmap(palette, bitmap);
    WritePixelsToBitmap(picture, bitmap);
    SaveFile(name, bitmap.bytes);
  }
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("titledump", vornkit::MenuExtractMain); }
