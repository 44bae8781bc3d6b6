/*
 * Supplies the bitmaps that outputs start from: the user's file if there is one, else a default
 * built in memory. The loaders run either of them through the same checks, so a default has to
 * satisfy them too. Two loaders demand the exact header layout, while LoadBitmapTemplate asks only
 * for a full colour table.
 */
#include "codec/templates.h"

#include <numeric>

#include "codec/bitmap_reader.h"
#include "codec/bitmap_writer.h"
#include "platform/failure.h"

namespace vornkit {
namespace {

// The bits of an index read as RRRGGGBB. As VGA colours they stop short of 255, so they also differ
// from the white and the green that the glyph sheets add.
VgaPalette DefaultPalette() {
  // Spreads the steps evenly from 0 to 63. Index 100 has red step 3, green step 1 and blue step 0,
  // which gives 27, 9, 0; index 255 gives 63, 63, 63.
  const auto level = [](size_t step, size_t highest_step) {
    return static_cast<uint8_t>(step * kBrightestVgaValue / highest_step);
  };
  VgaPalette palette;
  for (size_t index = 0; index < kColourCount; ++index) {
    palette[index] = {level(index / 32, 7), level(index / 4 % 8, 7), level(index % 4, 3)};
  }
  return palette;
}

Bytes DefaultPaletteBitmap() {
  Bytes every_colour(kColourCount);
  // Pixel n gets colour n, so the 16 x 16 picture uses each of the 256 indices once.
  std::iota(every_colour.begin(), every_colour.end(), uint8_t{0});
  Bytes bitmap = MakeDefaultBitmap(Picture({16, 16}, every_colour));
  // Sprites of every size inherit this field, and 0 is right for all of them.
  Store(bitmap, kBiSizeImageOffset, SplitU32(0));
  return bitmap;
}

}  // namespace

File ReadTemplate(const std::string& name, Bytes default_bytes) {
  // The default takes on the requested name, so that a later refusal names the same template
  // either way. It is built even when the file exists, because value_or evaluates its argument
  // first.
  return ReadFileIfAny(name).value_or(File{name, std::move(default_bytes)});
}

Bytes MakeDefaultBitmap(const Picture& picture) {
  File bitmap = MakeSizedBitmap({"a default template", MakeBitmapHead(picture.size())}, picture);
  WritePaletteToBitmap(DefaultPalette(), bitmap);
  return std::move(bitmap.bytes);
}

void RequireStandardHead(const File& head_template, Size size, size_t length) {
  const BitmapHead head = ReadBitmapHead(head_template);
  // A check of the file's length, apart from the header fields: callers that go on to use more
  // than the head pass a larger `length`.
  ByteReader(head_template).Require(length);
  if (head.colour_table_offset != kBitmapHeadersSize || head.colour_count != kColourCount ||
      head.pixel_offset != kBitmapHeadSize || head.top_down) {
    Fail(Error::kBadFileFormat, head_template.name,
         "this template must be a version 3 BMP with all 256 colours and its rows bottom-up; "
         "without it, a default is used");
  }
  RequireSize(size, head.size, head_template.name);
}

File LoadHeadTemplate(const std::string& name, Size size, size_t length) {
  File head_template = ReadTemplate(name, MakeDefaultBitmap(Picture(size, 0)));
  RequireStandardHead(head_template, size, length);
  return head_template;
}

File LoadBitmapTemplate(const std::string& name, const Picture& default_picture) {
  File bitmap = ReadTemplate(name, MakeDefaultBitmap(default_picture));
  // Offsets and row order may differ from the kit's own here; drawing needs only a colour for each
  // possible index.
  if (ReadBitmapHead(bitmap).colour_count != kColourCount) {
    Fail(Error::kBadFileFormat, bitmap.name,
         "this template must have all 256 colours; without it, a default is used");
  }
  return bitmap;
}

File LoadPaletteBitmapTemplate() {
  File head_template = ReadTemplate("pal.000", DefaultPaletteBitmap());
  // The template is compared with its own size, so the size check passes for any dimensions and
  // the layout checks alone decide.
  RequireStandardHead(head_template, ReadBitmapHead(head_template).size);
  return head_template;
}

}  // namespace vornkit
