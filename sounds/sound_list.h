// The sound list has a line for each sound: its name, a blank or the zeros that fill its field, and
// then "[ ]" with the name of a WAVE file, or "[X]" for an empty sound.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sounds/sound_archive.h"

namespace vornkit {

struct SoundListEntry {
  SoundName name;
  std::optional<std::string> wave_name;  // none for an empty sound
};

struct SoundList {
  std::vector<SoundListEntry> entries;
  bool has_tail = false;  // whether anything follows the line of the last entry
};

std::string WriteSoundListLine(const SoundListEntry& entry);

// Passes over empty lines, and over remarks without a "[" after the last entry. Refuses any other
// line that is no entry, and a text without entries.
SoundList ReadSoundList(const File& file);

// Which "[" of the file, counted from 1, is the first not to be followed by a blank.
std::optional<size_t> FindEmptySoundFlag(const File& file);

}  // namespace vornkit
