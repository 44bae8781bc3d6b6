/*
 * Unpacks the menu pictures and packs them again, one group at a time. The archive is read
 * strictly in sequence, so the groups and names from MenuGroups decide what each block is taken
 * for. Packing must follow the same order.
 */
#include "menu/menu_archive.h"

#include "codec/run_length.h"
#include "platform/console.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

std::vector<IndexedBitmap> DecodeGroups(const File& file, const std::vector<MenuGroup>& groups) {
  ByteReader archive(file);
  std::vector<IndexedBitmap> bitmaps;
  for (const MenuGroup& group : groups) {
    const VgaPalette palette = DecodePaletteBlock(archive);
    for (const std::string& name : group.bitmap_names) {
      bitmaps.push_back({name, palette, DecodePictureBlock(archive, group.size, name)});
    }
  }
  return bitmaps;
}

}  // namespace

MenuLayout AskEdition() {
  // Any answer other than 2 selects the full layout.
  PrintLine("Which version of Menu to extract?");
  PrintLine(R"(1.) Vorn CD \ Quillmas  '94 \ Quillmas '95)");
  PrintLine("2.) Vorn Shareware");
  const double edition = AskNumber("");
  ClearScreen();
  return edition == 2 ? MenuLayout::kShortLayout : MenuLayout::kFullLayout;
}

std::vector<MenuGroup> MenuGroups(MenuLayout layout) {
  // Both layouts agree up to SCREEN3. After it the short one has a palette block where the full
  // one has SCREEN4, so a wrong answer cannot show before that point.
  if (layout == MenuLayout::kShortLayout) {
    return {{kScreenSize, {"SCREEN1.BMP", "SCREEN2.BMP"}},
            {kScreenSize, {"SCREEN3.BMP"}},
            {kEpisodeSize,
             {"EPISODE1.BMP", "EPISODE2.BMP", "EPISODE3.BMP", "EPISODE4.BMP", "EPISODE5.BMP",
              "EPISODE6.BMP"}}};
  }
  return {{kScreenSize, {"SCREEN1.BMP", "SCREEN2.BMP"}},
          {kScreenSize, {"SCREEN3.BMP", "SCREEN4.BMP"}},
          {kScreenSize, {"SCREEN5.BMP"}},
          {kEpisodeSize,
           {"EPISODE1.BMP", "EPISODE2.BMP", "EPISODE3.BMP", "EPISODE4.BMP", "EPISODE5.BMP",
            "EPISODE6.BMP", "EPISODE7.BMP", "EPISODE8.BMP", "EPISODE9.BMP", "EPISOD10.BMP",
            "EPISOD11.BMP"}}};
}

std::vector<IndexedBitmap> ReadMenuArchive(const File& file, MenuLayout layout) {
  try {
    return DecodeGroups(file, MenuGroups(layout));
  } catch (Failure& failure) {
    // The failure is caught by reference and thrown on, so the hint stays attached to the original
    // cause.
    failure.cause += layout == MenuLayout::kShortLayout
                         ? "; if it is from the other edition (CD or Quillmas), answer 1"
                         : "; if it is from the other edition (Shareware), answer 2";
    throw;
  }
}

void AppendMenuGroup(Size size, const std::vector<IndexedBitmap>& bitmaps, Bytes& archive) {
  // The palette goes first because DecodeGroups expects it ahead of the pictures. There must be at
  // least one bitmap, and the palettes of the later ones are ignored.
  EncodePaletteBlock(bitmaps.front().palette, archive);
  for (const IndexedBitmap& bitmap : bitmaps) {
    EncodeBlock(TopRows(bitmap, size).pixels(), archive, bitmap.name);
  }
}

}  // namespace vornkit
