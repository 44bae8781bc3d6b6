/*
 * Converts between numbers and little-endian bytes, and reads and writes the bytes of a file.
 * ByteReader refuses a file when a step goes past its end, and the To functions refuse a number
 * too large for its field. Writing is more lenient: Store lengthens its target, and FittedTo
 * builds on it to cut or pad a copy.
 */
#include "codec/bytes.h"

#include <algorithm>
#include <limits>

#include "platform/failure.h"

namespace vornkit {
namespace {

template <typename Field>
Field ToField(size_t value, std::string_view subject, std::string_view what) {
  // Has to come before the cast, which would quietly turn 300 into 44 for a byte.
  RequireAtMost(std::numeric_limits<Field>::max(), value, subject, what);
  return static_cast<Field>(value);
}

}  // namespace

ByteReader::ByteReader(const File& file, size_t offset) : name_(file.name), bytes_(file.bytes) {
  Skip(offset);
}

uint16_t ByteReader::U16() { return JoinU16(Take(2)); }
uint32_t ByteReader::U32() { return JoinU32(Take(4)); }

ByteView ByteReader::TakeLast(size_t count) {
  // Counts only the bytes not yet read, so the new end cannot fall before the current offset.
  Require(count);
  const ByteView last = bytes_.last(count);
  bytes_ = bytes_.first(bytes_.size() - count);
  return last;
}

void ByteReader::FailPastEnd() const {
  Fail(Error::kInputPastEnd, name_,
       "the file ends too soon; it is cut short, damaged or another kind of file");
}

uint16_t JoinU16(ByteView bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

uint32_t JoinU32(ByteView bytes) {
  // The bytes 78 56 34 12 give 0x12345678. The upper half is widened before the shift, which could
  // overflow in a plain int.
  return JoinU16(bytes) | uint32_t{JoinU16(bytes.subspan(2))} << 16;
}

std::array<uint8_t, 2> SplitU16(uint16_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
}

std::array<uint8_t, 4> SplitU32(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
}

void RequireAtMost(size_t limit, size_t value, std::string_view subject, std::string_view what) {
  if (value > limit) {
    Fail(Error::kIllegalFunctionCall, subject,
         Text(what, " is ", value, ", but can be at most ", limit));
  }
}

uint8_t ToByte(size_t value, std::string_view subject, std::string_view what) {
  return ToField<uint8_t>(value, subject, what);
}

uint16_t ToU16(size_t value, std::string_view subject, std::string_view what) {
  return ToField<uint16_t>(value, subject, what);
}

uint32_t ToU32(size_t value, std::string_view subject, std::string_view what) {
  return ToField<uint32_t>(value, subject, what);
}

// `more` must not be a view into `bytes` itself, since the insertion can move them.
void Append(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

void Append(Bytes& bytes, std::initializer_list<uint8_t> more) { Append(bytes, ByteView(more)); }

void Store(Bytes& bytes, size_t offset, ByteView more) {
  // Takes the larger length, so that a write in the middle does not cut off the rest. Storing 2
  // bytes at offset 6 lengthens 4 bytes to 8, with 0 at offsets 4 and 5.
  bytes.resize(std::max(bytes.size(), offset + more.size()));
  Copy(more, std::span(bytes).subspan(offset));
}

Bytes FittedTo(size_t length, ByteView bytes) {
  Bytes fitted(length);
  Store(fitted, 0, bytes.first(std::min(length, bytes.size())));
  return fitted;
}

ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace vornkit
