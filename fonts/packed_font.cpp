#include "fonts/packed_font.h"

#include "codec/run_length.h"

namespace vornkit {
namespace {

constexpr std::string_view kFontSignature = "Brisolantemaquirel\x1A";
constexpr size_t kZerosAfterMarkers = 2;
constexpr size_t kRecordHeadSize = 4;    // raw size and packed size
constexpr size_t kRawGlyphHeadSize = 4;  // width, 0, height, 0
constexpr size_t kLongestTail = 2;

bool SizesAgreeWithStream(ByteReader record) {
  if (record.Remaining() < kRecordHeadSize) {
    return false;
  }
  const size_t raw_size = record.U16();
  const size_t packed_size = record.U16();
  return packed_size <= record.Remaining() && MeasureStream(record.Take(packed_size)) == raw_size;
}

// Some fonts have zero bytes between their records. But a record whose raw size is a multiple of
// 256 begins with a zero too, and only its sizes give it away.
void SkipZeroBytes(ByteReader& font) {
  while (!font.AtEnd() && font.Rest().front() == 0 && !SizesAgreeWithStream(font)) {
    font.Skip(1);
  }
}

Picture DecodeGlyph(ByteReader& font, std::string_view subject) {
  font.Skip(kRecordHeadSize);
  const Bytes raw = DecodeBlockLoop(font);
  RequireDecoded(kRawGlyphHeadSize, raw, subject, "any glyph");
  const Size size{raw[0], raw[2]};
  RequireDecoded(kRawGlyphHeadSize + Area(size), raw, subject, "a glyph of its size");
  return Picture(size, ByteView(raw).subspan(kRawGlyphHeadSize));
}

void EncodeGlyph(const Picture& glyph, Bytes& font, std::string_view subject) {
  Bytes raw{ToByte(glyph.width(), subject, "the width"), 0,
            ToByte(glyph.height(), subject, "the height"), 0};
  Append(raw, glyph.pixels());
  Append(font, SplitU16(ToU16(raw.size(), subject, "the raw size")));
  EncodeBlock(raw, font, subject);  // whose length word is the packed size
}

}  // namespace

PackedFont ReadPackedFont(const File& file) {
  ByteReader bytes(file, kFontSignature.size());
  PackedFont font{{bytes.Byte(), bytes.Byte()}, {}};
  bytes.Skip(kZerosAfterMarkers);
  do {
    SkipZeroBytes(bytes);
    if (!bytes.AtEnd()) {
      font.glyphs.push_back(DecodeGlyph(bytes, GlyphName(file.name, font.glyphs.size())));
    }
  } while (bytes.Remaining() > kLongestTail);
  return font;
}

Bytes WritePackedFont(const PackedFont& font, std::string_view sheet_name) {
  Bytes bytes;
  Append(bytes, AsBytes(kFontSignature));
  for (const size_t value : font.marker_values) {
    bytes.push_back(ToByte(value, sheet_name, "the length of a marker bar"));
  }
  Append(bytes, Bytes(kZerosAfterMarkers));
  for (size_t index = 0; index < font.glyphs.size(); ++index) {
    EncodeGlyph(font.glyphs[index], bytes, GlyphName(sheet_name, index));
  }
  return bytes;
}

}  // namespace vornkit
