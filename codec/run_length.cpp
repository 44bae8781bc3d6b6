/*
 * Packs bytes into run-length streams and unpacks them. The encoder walks the input once, keeping
 * one pending packet that grows or is written out as each byte repeats or differs from the one
 * before. The last input byte stays out of the packets and travels in the end packet. The decoder
 * appends packet after packet until it meets that end packet. For a packed block, the length word
 * is reserved first and filled in once the stream behind it is complete.
 */
#include "codec/run_length.h"

#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr uint8_t kEndPacket = 0;
constexpr uint8_t kRunBase = 128;
constexpr size_t kLongestPacket = 127;  // of those the encoder writes
constexpr size_t kShortestInput = 3;
constexpr std::array<uint8_t, kLengthWordSize> kLengthPlaceholder = {128, 128};

// No stream that a length word can describe decodes to more.
constexpr size_t kLargestBlock = 0x10000 / 2 * kLongestPacket;

struct DecoderState {
  // A reference, so that the caller's reader moves on with the decoding.
  ByteReader& input;
  Bytes output;
};

void DecodeLiteral(DecoderState& state, uint8_t control) {
  Append(state.output, state.input.Take(control));
}

void DecodeRun(DecoderState& state, uint8_t control) {
  // Control 131 appends the next input byte 131 - 128 = 3 times.
  state.output.insert(state.output.end(), size_t{control} - kRunBase, state.input.Byte());
}

void DecodeBlockEnd(DecoderState& state) { state.output.push_back(state.input.Byte()); }

// The pending packet stands for the `count` input bytes from `start` on.
struct EncoderState {
  ByteView input;
  Bytes& output;
  size_t start = 0;
  size_t count = 1;
  bool is_run = false;
};

// Writes the pending packet and begins a literal with the byte after it.
void WritePacket(EncoderState& state) {
  // A run of three is written as 131 and one byte, a literal of three as 3 and three bytes. Either
  // way `start` moves on by the input bytes covered, not by those written.
  state.output.push_back(static_cast<uint8_t>(state.count + (state.is_run ? kRunBase : 0)));
  Append(state.output, state.input.subspan(state.start, state.is_run ? 1 : state.count));
  state.start += state.count;
  state.count = 1;
  state.is_run = false;
}

// The next byte repeats the one before it.
void EncodeSame(EncoderState& state) {
  // A full run is written as control 255. The repeated byte then starts as a literal of one, which
  // becomes a run again if another repeat follows.
  if (state.is_run && state.count == kLongestPacket) {
    WritePacket(state);
    return;
  }
  // With the literal 4 7 pending and another 7 next, the literal shrinks to 4 and is written, and
  // the run starts at the first 7 with a count of two.
  if (!state.is_run && state.count > 1) {
    --state.count;  // the literal's last byte begins the run
    WritePacket(state);
  }
  state.is_run = true;
  ++state.count;
}

// The next byte differs from the one before it.
void EncodeDiff(EncoderState& state) {
  if (state.is_run || state.count == kLongestPacket) {
    WritePacket(state);
  } else {
    ++state.count;
  }
}

}  // namespace

Bytes DecodeBlockLoop(ByteReader& input) {
  DecoderState state{input, {}};
  for (uint8_t control = input.Byte(); control != kEndPacket; control = input.Byte()) {
    // 128 itself is a literal of 128 bytes, although the encoder stops at 127.
    if (control > kRunBase) {
      DecodeRun(state, control);
    } else {
      DecodeLiteral(state, control);
    }
    // Checked after each packet, so the output passes the limit by at most 128 bytes before a
    // malformed stream is refused.
    if (state.output.size() > kLargestBlock) {
      Fail(Error::kBadFileFormat, input.name(), "a block is far longer than any the game can hold");
    }
  }
  DecodeBlockEnd(state);
  // A member of a local is not moved implicitly; without std::move the whole block would be
  // copied.
  return std::move(state.output);
}

Bytes DecodeBlock(ByteReader& input) {
  input.Skip(kLengthWordSize);
  return DecodeBlockLoop(input);
}

Bytes DecodeOneBlock(const File& file) {
  ByteReader input(file);
  return DecodeBlock(input);
}

void RequireDecoded(size_t needed, ByteView block, std::string_view subject,
                    std::string_view what) {
  if (block.size() < needed) {
    Fail(Error::kBadFileFormat, subject,
         Text("a block holds ", block.size(), " bytes, but ", what, " needs ", needed));
  }
}

std::optional<size_t> MeasureStream(ByteView stream) {
  size_t decoded = 0;
  size_t offset = 0;
  while (offset < stream.size() && stream[offset] != kEndPacket) {
    const size_t control = stream[offset];
    decoded += control > kRunBase ? control - kRunBase : control;
    offset += 1 + (control > kRunBase ? 1 : control);
  }
  // At the end packet, exactly two bytes must be left. A stream that is empty, is cut short, lacks
  // an end packet or has bytes after it fails this test.
  if (offset + 2 != stream.size()) {
    return std::nullopt;
  }
  return decoded + 1;
}

void EncodeStream(ByteView raw, Bytes& output) {
  // Declared out here because `raw` may go on to view it until the end of the function.
  Bytes filled_up;
  if (raw.size() < kShortestInput) {
    filled_up = FittedTo(kShortestInput, raw);
    raw = filled_up;
  }
  EncoderState state{raw, output};
  // Stops before the last byte, which the end packet holds. Thus 5 5 5 7 9 becomes 131 5, 1 7, 0
  // 9.
  for (size_t next = 1; next + 1 < raw.size(); ++next) {
    if (raw[next] == raw[next - 1]) {
      EncodeSame(state);
    } else {
      EncodeDiff(state);
    }
  }
  WritePacket(state);
  Append(output, {kEndPacket, raw.back()});
}

void EncodeBlock(ByteView raw, Bytes& archive, std::string_view subject) {
  // An offset rather than a pointer, since appending may reallocate the archive.
  const size_t block_offset = archive.size();
  Append(archive, kLengthPlaceholder);
  EncodeStream(raw, archive);
  WriteBlockLength(archive, block_offset, subject);
}

void WriteBlockLength(Bytes& archive, size_t block_offset, std::string_view subject) {
  const size_t length = archive.size() - block_offset - kLengthWordSize;
  Store(archive, block_offset,
        SplitU16(ToU16(length, subject, "too much fine detail to pack; the packed length")));
}

}  // namespace vornkit
