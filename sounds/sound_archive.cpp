#include "sounds/sound_archive.h"

#include <algorithm>

#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr std::string_view kSoundSignature = "sfx\x1A";
constexpr size_t kDirectoryOffsetSize = 4;
constexpr size_t kLongestTail = 16;  // between the last record and the directory offset

// An empty sound whose source is the 15th or a later record points this much further on.
constexpr size_t kFirstLateRecordOffset = 250;
constexpr size_t kLateRecordCorrection = 346;

// Beyond this, a negated offset would lose the top byte FF that marks an empty sound.
constexpr size_t kHighestSourceOffset = size_t{1} << 24;

// Zero becomes FF FF FF FF, so that it too marks an empty sound.
SampleOffset SplitNegatedU32(size_t value) {
  return SplitU32(0U - static_cast<uint32_t>(std::max<size_t>(value, 1)));
}

// A reader of the directory alone.
ByteReader OpenDirectory(const File& archive) {
  ByteReader directory(archive);
  const size_t offset = JoinU32(directory.TakeLast(kDirectoryOffsetSize));
  if (offset < kSoundSignature.size()) {
    Fail(Error::kBadFileFormat, archive.name,
         "it has no directory; it is cut short, damaged or not a sound archive");
  }
  directory.Skip(offset);
  return directory;
}

SoundDirectoryRecord ReadRecord(ByteReader& directory) {
  SoundDirectoryRecord record{};
  Copy(directory.Take(record.name.size()), record.name);
  Copy(directory.Take(record.sample_offset.size()), record.sample_offset);
  record.sample_count = directory.U16();
  return record;
}

SampleOffset NextSampleOffset(const SoundArchiveDraft& archive) {
  return SplitU32(ToU32(archive.length, "the sound archive", "its size"));
}

}  // namespace

SoundName MakeSoundName(std::string_view text) {
  SoundName name{};
  Copy(AsBytes(FirstCharacters(text, name.size() - 1)), name);
  return name;
}

bool IsEmptySound(const SoundDirectoryRecord& record) {
  return record.sample_offset.back() == 0xFF;
}

std::vector<SoundDirectoryRecord> ReadSoundDirectory(const File& archive) {
  std::vector<SoundDirectoryRecord> records;
  ByteReader directory = OpenDirectory(archive);
  while (directory.Remaining() > (records.empty() ? 0 : kLongestTail)) {
    records.push_back(ReadRecord(directory));
  }
  return records;
}

ByteView SamplesOf(const SoundDirectoryRecord& record, const File& archive) {
  if (record.sample_count == 0) {
    return {};
  }
  return ByteReader(archive, JoinU32(record.sample_offset)).Take(record.sample_count);
}

std::optional<SoundDirectoryRecord> MakeEmptySound(const SoundName& name, const File& sounds_000) {
  // The search goes byte by byte, so it also finds a record that stands out of step.
  ByteReader directory = OpenDirectory(sounds_000);
  const size_t place = AsText(directory.Rest()).find(AsText(name));
  if (place == std::string_view::npos) {
    return std::nullopt;
  }
  directory.Skip(place);
  const SoundDirectoryRecord source = ReadRecord(directory);
  const size_t offset =
      JoinU32(source.sample_offset) + (place >= kFirstLateRecordOffset ? kLateRecordCorrection : 0);
  RequireAtMost(kHighestSourceOffset, offset, sounds_000.name,
                Text("the offset of the sound ", CharactersAbove(' ', AsText(name))));
  return SoundDirectoryRecord{name, SplitNegatedU32(offset), source.sample_count};
}

SoundArchiveDraft BeginSoundArchive(OutputFile& output) {
  output.Write(AsBytes(kSoundSignature));
  return {output, kSoundSignature.size(), {}};
}

void AddSound(const SoundName& name, ByteView samples, SoundArchiveDraft& archive) {
  archive.directory.push_back({name, NextSampleOffset(archive),
                               ToU16(samples.size(), AsText(name), "the number of samples")});
  archive.output.Write(samples);
  archive.length += samples.size();
}

void FinishSoundArchive(const SoundArchiveDraft& archive) {
  Bytes bytes;
  for (const SoundDirectoryRecord& record : archive.directory) {
    Append(bytes, record.name);
    Append(bytes, record.sample_offset);
    Append(bytes, SplitU16(record.sample_count));
  }
  Append(bytes, NextSampleOffset(archive));
  archive.output.Write(bytes);
}

}  // namespace vornkit
