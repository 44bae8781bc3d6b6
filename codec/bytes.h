// Bounds-checked access to the bytes of a file. All numbers are little-endian.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/files.h"
#include "platform/text.h"

namespace vornkit {

using std::uint16_t;
using std::uint32_t;

// Reads a file, or its start, from front to back, and refuses it as cut short on any step past the
// end. It and the views it hands out borrow from the file.
class ByteReader {
 public:
  explicit ByteReader(const File& file, size_t offset = 0);
  explicit ByteReader(File&&, size_t = 0) = delete;

  std::string_view name() const { return name_; }
  size_t offset() const { return offset_; }
  size_t Remaining() const { return bytes_.size() - offset_; }
  bool AtEnd() const { return Remaining() == 0; }
  ByteView Rest() const { return bytes_.subspan(offset_); }

  void Require(size_t count) const {
    if (count > Remaining()) {
      FailPastEnd();
    }
  }

  ByteView Take(size_t count) {
    Require(count);
    offset_ += count;
    return bytes_.first(offset_).last(count);
  }

  void Skip(size_t count) { Take(count); }
  void SkipAtMost(size_t count) { Skip(std::min(count, Remaining())); }
  uint8_t Byte() { return Take(1)[0]; }
  uint16_t U16();
  uint32_t U32();

  // Takes bytes off the end, so that reading from the front stops before them.
  ByteView TakeLast(size_t count);

 private:
  [[noreturn]] void FailPastEnd() const;

  std::string_view name_;
  ByteView bytes_;
  size_t offset_ = 0;
};

// The number in the first two or four bytes.
uint16_t JoinU16(ByteView bytes);
uint32_t JoinU32(ByteView bytes);

std::array<uint8_t, 2> SplitU16(uint16_t value);
std::array<uint8_t, 4> SplitU32(uint32_t value);

// Each refuses a value that does not fit, as in "SPR05001.BMP: the height is 300, but ...".
void RequireAtMost(size_t limit, size_t value, std::string_view subject, std::string_view what);
uint8_t ToByte(size_t value, std::string_view subject, std::string_view what);
uint16_t ToU16(size_t value, std::string_view subject, std::string_view what);
uint32_t ToU32(size_t value, std::string_view subject, std::string_view what);

// Overwrites the start of `target`, which must be long enough.
inline void Copy(ByteView source, std::span<uint8_t> target) {
  std::copy(source.begin(), source.end(), target.first(source.size()).begin());
}

void Append(Bytes& bytes, ByteView more);
void Append(Bytes& bytes, std::initializer_list<uint8_t> more);

// Overwrites from `offset` on, lengthening `bytes` with zeros as far as needed.
void Store(Bytes& bytes, size_t offset, ByteView more);

// A copy that is cut, or filled up with zeros, to `length`.
Bytes FittedTo(size_t length, ByteView bytes);

ByteView AsBytes(std::string_view text);
std::string_view AsText(ByteView bytes);

}  // namespace vornkit
