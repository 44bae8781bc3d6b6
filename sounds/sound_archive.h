// SOUNDS.nnn: a signature, the samples of all sounds, a directory of 18 bytes a sound, and last the
// offset of that directory. An empty sound has no samples of its own: it stands for the sound of
// the same name in SOUNDS.000.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "codec/bytes.h"

namespace vornkit {

// At most 11 characters, then zeros.
using SoundName = std::array<uint8_t, 12>;

SoundName MakeSoundName(std::string_view text);

// A 32-bit number, negated for an empty sound.
using SampleOffset = std::array<uint8_t, 4>;

struct SoundDirectoryRecord {
  SoundName name;
  SampleOffset sample_offset;
  uint16_t sample_count;
};

bool IsEmptySound(const SoundDirectoryRecord& record);

// Each refuses an archive outside which the directory or the samples would lie.
std::vector<SoundDirectoryRecord> ReadSoundDirectory(const File& archive);
ByteView SamplesOf(const SoundDirectoryRecord& record, const File& archive);

// The record of an empty sound, or nothing if SOUNDS.000 does not know the name.
std::optional<SoundDirectoryRecord> MakeEmptySound(const SoundName& name, const File& sounds_000);

// Samples go out as they come: a short list can name the same long sound any number of times.
struct SoundArchiveDraft {
  OutputFile& output;
  size_t length;
  std::vector<SoundDirectoryRecord> directory;
};

SoundArchiveDraft BeginSoundArchive(OutputFile& output);
void AddSound(const SoundName& name, ByteView samples, SoundArchiveDraft& archive);
void FinishSoundArchive(const SoundArchiveDraft& archive);

}  // namespace vornkit
