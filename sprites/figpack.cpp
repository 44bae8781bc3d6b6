// figpack: numbered sprite bitmaps and a list of their attributes to SPRITES.000.

#include <algorithm>

#include "codec/bitmap_reader.h"
#include "platform/console.h"
#include "platform/failure.h"
#include "platform/program.h"
#include "sprites/numbered_name.h"
#include "sprites/sprite_list.h"

namespace vornkit {
namespace {

std::string NamePrefix(const std::string& answer) {
  if (LastComponent(answer) != answer) {
    Fail(Error::kBadFileName, answer,
         "the bitmaps must be in the working folder; give their name without a folder");
  }
  return DerivedName(std::string(FirstCharacters(answer, 5)));
}

// A name that fits no file at all is a typing error, not a wish for nothing but blank sprites.
std::vector<Path> FindBitmaps(const std::string& prefix, size_t count) {
  Folder folder;
  std::vector<Path> bitmaps;
  for (size_t number = 1; number <= count; ++number) {
    bitmaps.push_back(folder.Find(MakeNumberedName(prefix, number, ".BMP")));
  }
  // The test of count matters: none_of is true for an empty vector, and front() must not be called
  // on one.
  if (count > 0 && std::ranges::none_of(bitmaps, FileExists)) {
    Fail(Error::kFileNotFound, bitmaps.front().spelling(),
         "neither this nor any other bitmap of the list exists; check the name");
  }
  return bitmaps;
}

// A missing bitmap still adds a record, so the sprites after it keep their numbers. A bitmap that
// exists becomes an unmasked record.
void ImportSprite(const Path& path, Bytes& archive) {
  if (const std::optional<File> bitmap = ReadFileIfAny(path)) {
    PrintLine("Compressing as");
    AppendUnmaskedSpriteRecord(ReadIndexedBitmap(*bitmap).picture, archive, bitmap->name);
  } else {
    PrintLine("(Blank)");
    AppendBlankSpriteRecord(archive);
  }
}

void SpriteImportMain() {
  ClearScreen();
  const std::string bitmap_name = AskText("Name of sprite bitmaps (SNAMEXXX.BMP)");
  const File list = ReadPossiblyEmptyFile(AskText("Name of list file"));
  const std::vector<SpriteAttributes> sprites = ReadSpriteList(list);

  Bytes archive = MakeSpriteArchiveHead(sprites, list.name);
  // FindBitmaps runs once, before the first turn, so a mistyped name is refused before any sprite
  // is imported.
  for (size_t number = 1; const Path& path : FindBitmaps(NamePrefix(bitmap_name), sprites.size())) {
    Print(Text("Scanning sprite image", Printed(number++), "..."));
    ImportSprite(path, archive);
  }
  // The archive is built up in memory and saved only after the last sprite, so a bitmap that is
  // refused on the way leaves SPRITES.000 as it was.
  SaveGameFile("SPRITES.000", archive);
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("figpack", vornkit::SpriteImportMain); }
