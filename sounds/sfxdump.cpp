// sfxdump: a sound archive to one WAVE file a sound and a list of them all.

#include "platform/console.h"
#include "platform/program.h"
#include "sounds/sound_list.h"
#include "sounds/wave_file.h"
#include "sprites/numbered_name.h"

namespace vornkit {
namespace {

// SOUNDS.005 gives LIST005.TXT.
std::string ListName(std::string_view archive_name) {
  return DerivedName(Text("LIST", LastCharacters(LastComponent(archive_name), 3), ".TXT"));
}

void SoundExtractMain() {
  ClearScreen();
  const std::string archive_name = AskText("Sound file to extract");
  const File archive = ReadFile(archive_name);
  const File head_template = LoadWaveHeaderTemplate();
  const std::vector<SoundDirectoryRecord> directory = ReadSoundDirectory(archive);
  // This stands ahead of the first write, so a directory refused here leaves no extracted files
  // behind.
  RequireDistinctNames(directory.size(), archive.name, "sounds");

  Folder folder;
  std::string list;
  // Empty sounds use up a number too, which keeps a file's number equal to its sound's place in
  // the directory. If sound 2 is empty, the next file still gets number 3.
  for (size_t number = 1; number <= directory.size(); ++number) {
    const SoundDirectoryRecord& record = directory[number - 1];
    PrintLine(Text("Writing sound", Printed(number), "to file..."));
    if (IsEmptySound(record)) {
      PrintLine("Sound is empty.");
      // Without a WAVE name the line gets the [X] flag, and no file is written for this number.
      list += WriteSoundListLine({record.name, std::nullopt});
    } else {
      const std::string wave_name = MakeNumberedName("SOUND", number, ".WAV");
      SaveFile(folder.Find(wave_name), MakeSoundWave(head_template, SamplesOf(record, archive)));
      list += WriteSoundListLine({record.name, wave_name});
    }
  }
  // The list comes last, when each WAVE file that it names has been saved.
  SaveFile(folder.Find(ListName(archive_name)), AsBytes(list));
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("sfxdump", vornkit::SoundExtractMain); }
