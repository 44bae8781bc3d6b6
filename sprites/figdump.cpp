// figdump: a sprite archive to one bitmap a sprite and a list of their attributes.

#include <algorithm>
#include <map>

#include "codec/bitmap_writer.h"
#include "codec/templates.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/program.h"
#include "sprites/numbered_name.h"
#include "sprites/sprite_list.h"
#include "tileset/tile_set_archive.h"

namespace vornkit {
namespace {

struct SpriteNames {
  std::string archive;
  std::string block_file;  // the tile set that lends its palette
  // Tells the output files of different archives apart: the tag "05" leads to LIST005.TXT and to
  // bitmap names that begin with SPR05.
  std::string archive_tag;
  bool has_attribute_tables;
};

SpriteNames MakeSpriteNames(double answer) {
  // Any answer above 99 selects MAINCHAR.000, not just 100.
  if (answer > 99) {
    return {"MAINCHAR.000", "BLOCKS.000", "MN", false};
  }
  // These archives borrow the tile set of another number.
  const std::map<double, size_t> block_file_map = {{18, 2}, {19, 5}, {21, 11}, {39, 32}, {40, 35}};
  // A fraction is cut off and a negative answer becomes 0. The answer 18 reads SPRITES.018 with
  // the palette of BLOCKS.002, while 20 has no entry in the map and uses BLOCKS.020.
  const auto number = static_cast<size_t>(std::max(answer, 0.0));
  const size_t block_number = block_file_map.contains(answer) ? block_file_map.at(answer) : number;
  return {MakeNumberedName("SPRITES.", number, ""), MakeNumberedName("BLOCKS.", block_number, ""),
          ThreeDigitNumber(number).substr(1), true};
}

File ReadBlockFile(const std::string& name) {
  std::optional<File> block_file = ReadFileIfAny(name);
  if (!block_file) {
    PrintLine("ERROR! Block file not found!");
    PrintLine("Please copy the correct block file to this folder!");
    Pause();
    GiveUp();
  }
  return *std::move(block_file);
}

// The template is only read, so one copy serves all sprites. Masked and unmasked pictures are
// saved in the same way, and the kind shows only in the printed remark.
void ExtractSprite(const SpriteRecord& sprite, const File& template_copy, const std::string& name,
                   Folder& folder) {
  if (sprite.kind == SpriteKind::kBlank) {
    // Left in any spelling, an old bitmap would fill this blank at the next import.
    std::ranges::for_each(folder.FindEverySpelling(name), RemoveFile);
    PrintLine("(blank)");
  } else {
    SaveFile(folder.Find(name), MakeSizedBitmap(template_copy, sprite.picture).bytes);
    PrintLine(sprite.kind == SpriteKind::kMasked ? "(masked)" : "(unmasked)");
  }
}

void SpriteExtractMain() {
  ClearScreen();
  const SpriteNames names =
      MakeSpriteNames(AskNumber("Number of sprite file to extract (0-99, 100 for MAINCHAR.000)"));
  const File archive_file = ReadFile(names.archive);
  // The palette has to be in the template before the first sprite is extracted, because each
  // bitmap is made from that template.
  const VgaPalette palette = ReadTilePalette(ReadBlockFile(names.block_file));
  File template_copy = LoadPaletteBitmapTemplate();
  WritePaletteToBitmap(palette, template_copy);

  ByteReader archive(archive_file);
  // The head is read before any record, and the same reader then goes on to the sprite records.
  // The loop below therefore has to read them one after another, blank ones included.
  const std::vector<SpriteAttributes> sprites =
      ReadSpriteArchiveHead(archive, names.has_attribute_tables);
  PrintLine(Text("File contains", Printed(sprites.size()), "sprites."));

  Folder folder;
  for (size_t number = 1; number <= sprites.size(); ++number) {
    // ExtractSprite completes this line with the kind of the sprite.
    Print("Extracting sprite" + Printed(number));
    ExtractSprite(ReadSpriteRecord(archive, number), template_copy,
                  MakeNumberedName("SPR" + names.archive_tag, number, ".BMP"), folder);
  }
  // Written after all bitmaps, from the attributes in the archive's head, so blank sprites are
  // passed to the list as well.
  SaveFile(folder.Find("LIST0" + names.archive_tag + ".TXT"), AsBytes(WriteSpriteList(sprites)));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("figdump", vornkit::SpriteExtractMain); }
