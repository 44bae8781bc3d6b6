// sfxpack: a sound list and its WAVE files to the sound archive of the list's number.

#include "platform/console.h"
#include "platform/failure.h"
#include "platform/program.h"
#include "sounds/sound_list.h"
#include "sounds/wave_file.h"

namespace vornkit {
namespace {

constexpr std::string_view kSourceArchiveName = "SOUNDS.000";

File AskForList() {
  for (;; PrintLine("List file not found!")) {
    const std::string name = AskText("Sound list to convert");
    if (std::optional<File> list = ReadFileIfAny(name)) {
      return {name, std::move(list->bytes)};  // as typed, since the archive is named after it
    }
  }
}

// LIST005.TXT gives SOUNDS.005.
std::string ArchiveName(std::string_view list_name) {
  return DerivedName(
      Text("SOUNDS.", FirstCharacters(LastCharacters(LastComponent(list_name), 7), 3)));
}

void RefuseEmptySounds(const File& list) {
  if (const std::optional<size_t> number = FindEmptySoundFlag(list)) {
    PrintLine("List file contains an empty sound!" + Printed(*number));
    Pause("Empty sounds cannot be written to SOUNDS.000!");
    GiveUp();
  }
}

// Prints the sample step of a usable file, or else what is wrong with it.
bool IsUsable(const File& wave) {
  const WaveFormat format = ReadWaveFormat(wave.bytes);
  if (!format.has_pcm_format_chunk) {
    PrintLine("Error! Wave file is not PCM format!");
  } else if (!format.is_uncompressed) {
    PrintLine("Error! Wave file is compressed PCM!");
    PrintLine("I can't read this!");
  } else if (const std::optional<std::string> fault = FindWaveFault(wave.bytes)) {
    Warn(Text(wave.name, ": ", *fault));
  } else {
    PrintLine("PCM, uncompressed; sample rate:" + Printed(format.sample_step));
    return true;
  }
  return false;
}

// The named file if it is usable, or else another that the user names.
File CheckWaveHeader(std::string name) {
  for (;;) {
    File wave = ReadFileIfAny(name).value_or(File{});
    if (IsUsable(wave)) {
      return wave;
    }
    PrintLine("Error in" + name);
    name = AskText("Enter another file name, or 'e' to exit!");
    if (name == "e") {
      GiveUp();
    }
  }
}

// Reads SOUNDS.000 into `source` when it is first needed.
SoundDirectoryRecord ResolveEmptySound(const SoundName& name, std::optional<File>& source) {
  if (!source) {
    source = ReadFileIfAny(kSourceArchiveName);
  }
  if (!source) {
    Pause("SOUNDS.000 not found!");
    GiveUp();
  }
  const std::optional<SoundDirectoryRecord> record = MakeEmptySound(name, *source);
  if (!record) {
    PrintLine(Text("Error! The empty sound", AsText(name), "cannot be found in SOUNDS.000!"));
    PrintLine("Please change this sound name to one that can be found in SOUNDS.000");
    PrintLine("or use a wave file for this sound.");
    GiveUp();
  }
  return *record;
}

void ShowNextEntry(const SoundArchiveDraft& archive) {
  PrintLine(Text("Compressing sound", Printed(archive.directory.size() + 1), "..."));
}

void SoundImportMain() {
  ClearScreen();
  const File list_file = AskForList();
  const std::string archive_name = ArchiveName(list_file.name);
  if (archive_name == kSourceArchiveName) {
    RefuseEmptySounds(list_file);
  }
  const SoundList list = ReadSoundList(list_file);

  OutputFile output(archive_name);
  SoundArchiveDraft archive = BeginSoundArchive(output);
  std::optional<File> source;
  for (const auto& [name, wave_name] : list.entries) {
    ShowNextEntry(archive);
    if (wave_name) {
      AddSound(name, TakeSamples(CheckWaveHeader(*wave_name).bytes), archive);
    } else {
      archive.directory.push_back(ResolveEmptySound(name, source));
    }
  }
  if (list.has_tail) {
    ShowNextEntry(archive);  // a tail is announced like an entry, though it makes none
  }
  FinishSoundArchive(archive);
  output.Sync();
  output.Commit();
}

}  // namespace
}  // namespace vornkit

int main() { return vornkit::RunProgram("sfxpack", vornkit::SoundImportMain); }
