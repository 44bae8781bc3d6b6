/*
 * Converts between the game's one-byte samples and WAVE files. On the way out, each sample is
 * repeated behind a 44-byte head from the template, and the two size fields are filled in from the
 * final length. On the way in, ReadWaveFormat derives from the bytes per second how many bytes
 * make up one game sample, and TakeSamples picks one byte from each such step. FindWaveFault has
 * to pass a file before TakeSamples sees it, since a step of 0 would make CountSamples divide by
 * zero.
 */
#include "sounds/wave_file.h"

#include <algorithm>

#include "codec/templates.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr size_t kGameSampleRate = 11025;
constexpr size_t kCopiesPerSample = 8;

// The first byte taken: the top byte of a sample of 16 or 32 bits, and any of 8.
constexpr size_t kFirstSampleOffset = 3;

// The plain head: the RIFF header, a format chunk and the header of the data chunk.
constexpr size_t kWaveHeadSize = 44;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kRiffSizeOffset = 4;
constexpr size_t kWaveTagOffset = 8;
constexpr size_t kFirstChunkOffset = 12;
constexpr size_t kFormatSizeOffset = 16;
constexpr size_t kFormatTagOffset = 20;
constexpr size_t kBytesPerSecondOffset = 28;
constexpr size_t kBitsPerSampleOffset = 34;
constexpr size_t kDataChunkOffset = 36;
constexpr size_t kDataSizeOffset = 40;

constexpr uint8_t kPcmFormatSize = 16;
constexpr uint8_t kPcmFormatTag = 1;

Bytes DefaultWaveHead() {
  // This is 8 * 11025 = 88200, so a file with this head is read back with a step of 88200 / 11025
  // = 8, the same as the number of copies.
  constexpr uint32_t kBytesPerSecond = kCopiesPerSample * kGameSampleRate;
  Bytes head;
  Append(head, AsBytes("RIFF"));
  Append(head, SplitU32(kWaveHeadSize - kChunkHeaderSize));
  Append(head, AsBytes("WAVEfmt "));
  Append(head, SplitU32(kPcmFormatSize));
  Append(head, SplitU16(kPcmFormatTag));
  Append(head, SplitU16(1));  // channels
  Append(head, SplitU32(kBytesPerSecond / 2));
  Append(head, SplitU32(kBytesPerSecond));
  Append(head, SplitU16(2));   // bytes a sample
  Append(head, SplitU16(16));  // bits a sample
  Append(head, AsBytes("data"));
  Append(head, SplitU32(0));
  return head;
}

// The offset must not lie beyond the end of the data, or substr throws.
bool HasTag(ByteView wave, size_t offset, std::string_view tag) {
  return AsText(wave).substr(offset).starts_with(tag);
}

// Editors put chunks of their own before and after the samples.
ByteView FindSampleData(ByteView wave) {
  size_t offset = kFirstChunkOffset;
  while (offset + kChunkHeaderSize <= wave.size()) {
    const size_t size = JoinU32(wave.subspan(offset + 4));
    const ByteView body = wave.subspan(offset + kChunkHeaderSize);
    if (HasTag(wave, offset, "data")) {
      // A size of 0 was never filled in, and the samples run to the end of the file.
      return size == 0 ? body : body.first(std::min(size, body.size()));
    }
    // Chunks start at even offsets, so an odd size has a padding byte behind it: a body of 5 bytes
    // moves the offset on by 8 + 5 + 1 = 14.
    offset += kChunkHeaderSize + size + size % 2;
  }
  // Without a data chunk, all that follows a plain head counts as samples, which is nothing in a
  // shorter file.
  return wave.subspan(std::min(kWaveHeadSize, wave.size()));
}

size_t CountSamples(ByteView data, size_t step) {
  // Counts the offsets 3, 3 + step and so on that lie within the data. With 16 bytes and a step of
  // 8 these are 3 and 11, and (16 - 3 - 1) / 8 + 1 = 2. Data too short for even the first still
  // counts as one sample.
  return data.size() > kFirstSampleOffset ? (data.size() - kFirstSampleOffset - 1) / step + 1 : 1;
}

}  // namespace

File LoadWaveHeaderTemplate() {
  File head_template = ReadTemplate("bit.000", DefaultWaveHead());
  const ByteView head = ByteReader(head_template).Take(kWaveHeadSize);
  const WaveFormat format = ReadWaveFormat(head);
  if (!HasTag(head, 0, "RIFF") || !HasTag(head, kWaveTagOffset, "WAVEfmt ") ||
      !format.has_pcm_format_chunk || !format.is_uncompressed ||
      !HasTag(head, kDataChunkOffset, "data")) {
    Fail(Error::kBadFileFormat, head_template.name,
         "this template must begin with the plain 44-byte head of a PCM WAVE file; without it, a "
         "default is used");
  }
  return head_template;
}

Bytes MakeSoundWave(const File& head_template, ByteView samples) {
  // Whatever the template holds behind its head is dropped here.
  Bytes wave = FittedTo(kWaveHeadSize, head_template.bytes);
  wave.resize(kWaveHeadSize + samples.size() * kCopiesPerSample);
  for (auto next = wave.begin() + kWaveHeadSize; const uint8_t sample : samples) {
    next = std::fill_n(next, kCopiesPerSample, sample);
  }
  const uint32_t length = ToU32(wave.size(), "a sound", "its size");
  // Both sizes leave out what stands before them. Ten samples make 44 + 80 = 124 bytes, so the
  // RIFF size is 116 and the data size 80.
  Store(wave, kRiffSizeOffset, SplitU32(length - uint32_t{kChunkHeaderSize}));
  Store(wave, kDataSizeOffset, SplitU32(length - uint32_t{kWaveHeadSize}));
  return wave;
}

WaveFormat ReadWaveFormat(ByteView wave) {
  // The copy has the full head size even for a short file, so the fixed offsets below can be read
  // without further checks.
  const Bytes head = FittedTo(kWaveHeadSize, wave);
  return {.has_pcm_format_chunk = head[kFormatSizeOffset] == kPcmFormatSize,
          .is_uncompressed = head[kFormatTagOffset] == kPcmFormatTag,
          .bits_per_sample = JoinU16(ByteView(head).subspan(kBitsPerSampleOffset)),
          .sample_step = JoinU32(ByteView(head).subspan(kBytesPerSecondOffset)) / kGameSampleRate};
}

std::optional<std::string> FindWaveFault(ByteView wave) {
  constexpr std::string_view kAdvice =
      "; save it as 16-bit mono PCM with 11025, 22050 or 44100 samples a second";
  const WaveFormat format = ReadWaveFormat(wave);
  if (format.sample_step == 0) {
    return Text("fewer than 11025 bytes a second", kAdvice);
  }
  // Bits are rounded up to whole bytes, so 12 bits take 2. The minimum of 1 keeps the remainders
  // below from dividing by zero.
  const size_t sample_size = std::max<size_t>((format.bits_per_sample + 7) / 8, 1);
  // Each byte taken must be the last, and so the top, byte of its sample. That rules out 24 bits,
  // as 4 is no multiple of 3, and also 16 bits with a step of 1, which would take low and high
  // bytes in turn.
  if ((kFirstSampleOffset + 1) % sample_size != 0 || format.sample_step % sample_size != 0) {
    return Text("samples of ", format.bits_per_sample, " bits at this rate would give noise",
                kAdvice);
  }
  const size_t count = CountSamples(FindSampleData(wave), format.sample_step);
  if (count > UINT16_MAX) {
    return Text("it would give ", count,
                " samples, but a sound holds at most 65535; save a shorter one, of 5.9 seconds or "
                "less");
  }
  return std::nullopt;
}

Bytes TakeSamples(ByteView wave) {
  const ByteView data = FindSampleData(wave);
  const size_t step = ReadWaveFormat(wave).sample_step;
  // The size matches the number of turns of the loop below, except for data too short for any
  // turn, which leaves a single zero sample.
  Bytes samples(CountSamples(data, step));
  auto next = samples.begin();
  for (size_t offset = kFirstSampleOffset; offset < data.size(); offset += step) {
    *next++ = data[offset];
  }
  return samples;
}

}  // namespace vornkit
