/*
 * Tests the run-length code against exact bytes. In a stream a count from 1 to 128 is followed by
 * that many plain bytes, a higher one by a byte to repeat count - 128 times, and 0 by the last
 * byte. A block puts a 16-bit length word before the stream, which the decoder does not go by.
 */
#include "codec/run_length.h"

#include "platform/failure.h"
#include "tests/support/checks.h"

namespace vornkit::test {
namespace {

File FileOf(const Data& data) { return {"sample", Bytes(data.begin(), data.end())}; }

Data Encoded(const Data& raw) {
  Bytes stream;
  EncodeStream(AsBytes(raw), stream);
  return Data(AsText(stream));
}

Data Counting(int first, int last) {
  Data data;
  for (int value = first; value <= last; ++value) {
    data += static_cast<char>(value);
  }
  return data;
}

TEST(RunLength, EncodesToTheseBytes) {
  // 128 sevens are a run of 127 and the closing byte; 129 leave one over, which becomes a plain
  // count of 1. The encoder also ends plain bytes at 127, though the decoder takes 128.
  const std::map<Data, Data> cases = {
      {Raw({1, 2, 3, 3, 3, 4}), Raw({2, 1, 2, 0x83, 3, 0, 4})},
      {Raw({9, 9, 8}), Raw({0x82, 9, 0, 8})},
      {Raw({4, 4, 4, 4}), Raw({0x83, 4, 0, 4})},
      {Raw({1, 2, 2}), Raw({2, 1, 2, 0, 2})},
      {Raw({5}), Raw({2, 5, 0, 0, 0})},
      {Repeat(128, 7), Raw({0xFF, 7, 0, 7})},
      {Repeat(129, 7), Raw({0xFF, 7, 1, 7, 0, 7})},
      {Repeat(130, 7), Raw({0xFF, 7, 0x82, 7, 0, 7})},
      {Repeat(128, 7) + Raw({8, 9}), Raw({0xFF, 7, 2, 7, 8, 0, 9})},
      {Counting(1, 128) + Raw({5, 5}), Raw({127}) + Counting(1, 127) + Raw({2, 128, 5, 0, 5})},
      {Counting(1, 127) + Raw({127, 5}), Raw({126}) + Counting(1, 126) + Raw({0x82, 127, 0, 5})},
  };
  for (const auto& [raw, stream] : cases) {
    EXPECT_EQ(Encoded(raw), stream);
  }
}

TEST(RunLength, DecodesBlockAfterBlockWhateverTheirLengthWordsSay) {
  const File file =
      FileOf(Raw({0, 0, 5, 10, 11, 12, 13, 14, 0x83, 7, 0, 9}) + Raw({128, 128, 128}) +
             Counting(1, 128) + Raw({129, 6, 0, 128}) + Raw({255, 255, 0, 0x41}));
  ByteReader archive(file);

  EXPECT_EQ(AsText(DecodeBlock(archive)), Raw({10, 11, 12, 13, 14, 7, 7, 7, 9}));
  EXPECT_EQ(AsText(DecodeBlock(archive)), Counting(1, 128) + Raw({6, 128}));
  EXPECT_EQ(AsText(DecodeBlock(archive)), "A");
  EXPECT_TRUE(archive.AtEnd());
}

TEST(RunLength, RefusesEveryCutOfABlockAndOneThatBalloons) {
  const Data block = Raw({7, 0, 2, 1, 2, 0x83, 3, 0, 4});
  for (size_t length = 0; length < block.size(); ++length) {
    EXPECT_THROW(DecodeOneBlock(FileOf(block.substr(0, length))), Failure) << length;
  }
  // The first two bytes are the length word; the next 99,998 form 49,999 runs of 127 bytes, over 6
  // million in all.
  EXPECT_THROW(DecodeOneBlock(FileOf(Repeat(100'000, 0xFF) + Raw({0, 0}))), Failure);
}

}  // namespace
}  // namespace vornkit::test
