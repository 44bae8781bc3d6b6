#include "sounds/sound_list.h"

#include <algorithm>

#include "codec/text_list.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr std::string_view kWaveFlag = "[ ]";
constexpr std::string_view kEmptySoundFlag = "[X]";

// Only the middle of a flag counts; its last character may be anything.
bool IsWaveFlag(std::string_view flag) { return flag.starts_with(kWaveFlag.substr(0, 2)); }

// The line that begins `rest`. A name field is listed as it is stored, and the leftovers behind its
// first zero may hold an LF, which ends no line.
std::string_view FirstLine(std::string_view rest) {
  const std::string_view field = FirstCharacters(rest, SoundName{}.size());
  const bool is_stored_field = field.substr(CharactersAbove(' ', field).size()).starts_with('\0') &&
                               rest.substr(field.size()).starts_with('[');
  return rest.substr(0, rest.find('\n', is_stored_field ? field.size() : 0));
}

// Takes a file name, which may hold blanks, and the line end after it.
std::string_view ReadWaveName(std::string_view& rest) {
  const std::string_view name = CharactersAbove('\r', rest);
  rest.remove_prefix(name.size());
  rest.remove_prefix(rest.starts_with(kLineEnd) ? kLineEnd.size()
                                                : FirstCharacters(rest, 1).size());
  return name;
}

// Takes the entry that begins `rest`, if that line has a flag. A "[" right after the name is still
// part of the name.
std::optional<SoundListEntry> ReadEntry(std::string_view& rest) {
  const std::string_view line = FirstLine(rest);
  const std::string_view name = CharactersAbove(' ', line);
  const size_t bracket = line.find('[', name.size());
  if (bracket == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view flag = line.substr(bracket, kWaveFlag.size());
  rest.remove_prefix(bracket + flag.size());
  const std::string_view wave_name = ReadWaveName(rest);
  if (IsWaveFlag(flag)) {
    return SoundListEntry{MakeSoundName(name), std::string(wave_name)};
  }
  return SoundListEntry{MakeSoundName(name), std::nullopt};
}

// Takes a line and its end.
std::string_view TakeLine(std::string_view& rest) {
  const std::string_view line = FirstLine(rest);
  rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  return line;
}

[[noreturn]] void RefuseLine(const File& file, size_t offset) {
  const auto number = 1 + std::ranges::count(AsText(file.bytes).substr(0, offset), '\n');
  Fail(Error::kBadFileFormat, Text(file.name, ", line ", number),
       "a name must be followed by a blank and then [ ] or [X]");
}

}  // namespace

std::string WriteSoundListLine(const SoundListEntry& entry) {
  return Text(AsText(entry.name), entry.wave_name ? kWaveFlag : kEmptySoundFlag,
              entry.wave_name.value_or(""), kLineEnd);
}

SoundList ReadSoundList(const File& file) {
  const std::string_view text = AsText(file.bytes);
  SoundList list;
  // The offsets of the first line that is no entry, and of the first such line with a "[".
  std::optional<size_t> stray_line;
  std::optional<size_t> broken_entry;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t offset = text.size() - rest.size();
    std::optional<SoundListEntry> entry = ReadEntry(rest);
    list.has_tail = !entry;
    if (entry && stray_line) {
      RefuseLine(file, *stray_line);
    }
    if (entry) {
      list.entries.push_back(*std::move(entry));
    } else if (const std::string_view line = TakeLine(rest); HasVisibleText(line)) {
      stray_line = stray_line.value_or(offset);
      if (line.find('[') != std::string_view::npos) {
        broken_entry = broken_entry.value_or(offset);
      }
    }
  }
  if (stray_line && list.entries.empty()) {
    Fail(Error::kBadFileFormat, file.name,
         "it is not a sound list; no line has a name, a blank and then [ ] or [X]");
  }
  if (broken_entry) {
    RefuseLine(file, *broken_entry);
  }
  return list;
}

std::optional<size_t> FindEmptySoundFlag(const File& file) {
  const std::string_view text = AsText(file.bytes);
  size_t count = 0;
  for (size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at + 1)) {
    ++count;
    if (!IsWaveFlag(text.substr(at))) {
      return count;
    }
  }
  return std::nullopt;
}

}  // namespace vornkit
