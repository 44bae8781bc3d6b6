// A run-length stream is a row of packets, each led by a control byte c:
//
//   0          the end packet: one final byte follows
//   1 to 128   a literal: c bytes follow
//   129 to 255 a run: one byte follows, which stands for c - 128 of its kind
//
// A packed block is a length word and such a stream. Decoders go by the end packet and never by the
// length word, which some files have wrong.
#pragma once

#include <optional>
#include <string_view>

#include "codec/bytes.h"

namespace vornkit {

constexpr size_t kLengthWordSize = 2;

// Each decodes what stands at the reader's offset and leaves the reader behind its final byte.
Bytes DecodeBlockLoop(ByteReader& input);  // a bare stream
Bytes DecodeBlock(ByteReader& input);      // a packed block

// The first packed block of a file.
Bytes DecodeOneBlock(const File& file);

// Refuses a block that has decoded to fewer bytes than `what` needs.
void RequireDecoded(size_t needed, ByteView block, std::string_view subject, std::string_view what);

// How many bytes `stream` decodes to, if it is exactly one stream.
std::optional<size_t> MeasureStream(ByteView stream);

// Appends a bare stream. Fewer than three bytes are first filled up with zeros.
void EncodeStream(ByteView raw, Bytes& output);

// Appends a packed block, and refuses `subject` if the stream is too long for its length word.
void EncodeBlock(ByteView raw, Bytes& archive, std::string_view subject);

// Makes the length word at `block_offset` count all that follows it in the archive.
void WriteBlockLength(Bytes& archive, size_t block_offset, std::string_view subject);

}  // namespace vornkit
