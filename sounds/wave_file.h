// The game plays 11025 one-byte samples a second. Its sounds go out as WAVE files with every sample
// written eight times, and come in by taking one byte in every so many.
#pragma once

#include <optional>
#include <string>

#include "codec/bytes.h"

namespace vornkit {

// bit.000: the 44-byte head of a PCM file. The default is mono, 16 bits, 44100 samples a second,
// with which every sound comes back unchanged.
File LoadWaveHeaderTemplate();

Bytes MakeSoundWave(const File& head_template, ByteView samples);

// What a WAVE file says of itself. Fields that it is too short for are 0.
struct WaveFormat {
  bool has_pcm_format_chunk;
  bool is_uncompressed;
  size_t bits_per_sample;
  size_t sample_step;  // one byte is taken in this many
};

WaveFormat ReadWaveFormat(ByteView wave);

// Why an uncompressed file would give noise or a cut sound, and what to save instead.
std::optional<std::string> FindWaveFault(ByteView wave);

// The samples of a file without such a fault; always at least one.
Bytes TakeSamples(ByteView wave);

}  // namespace vornkit
