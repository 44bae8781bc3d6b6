/*
 * Converts sprite attributes to lines of three right-aligned columns and back. Reading ignores the
 * number column and relies on the order of the lines; each attribute field loses its separator and
 * blanks before it is parsed.
 */
#include "sprites/sprite_list.h"

#include "codec/text_list.h"

namespace vornkit {
namespace {

constexpr size_t kFieldWidth = 4;
constexpr size_t kLineWidth = 3 * kFieldWidth;
constexpr Columns kFirstAttribute{kFieldWidth, kFieldWidth};
constexpr Columns kSecondAttribute{2 * kFieldWidth, kFieldWidth};
constexpr std::string_view kNumberStarts = "0123456789+-.";

std::string ShowField(size_t value) { return AlignRight(Text(value), kFieldWidth); }

uint8_t ReadAttribute(const ListLine& line, Columns columns) {
  std::string field(Field(line, columns));
  // An attribute needs only three columns, so the first may hold a separator.
  if (kNumberStarts.find(field.front()) == std::string_view::npos) {
    field.erase(0, 1);
  }
  std::erase(field, ' ');
  std::erase(field, '\t');
  // The cast relies on the limit UINT8_MAX that the parser is given.
  return static_cast<uint8_t>(ParseListNumber(field, UINT8_MAX, line.place));
}

}  // namespace

std::string WriteSpriteList(const std::vector<SpriteAttributes>& sprites) {
  std::string list;
  for (size_t number = 1; const SpriteAttributes sprite : sprites) {
    list += Text(ShowField(number++), ShowField(sprite.first), ShowField(sprite.second), kLineEnd);
  }
  return list;
}

std::vector<SpriteAttributes> ReadSpriteList(const File& file) {
  std::vector<SpriteAttributes> sprites;
  ByteReader list(file);
  // A last line shorter than 12 characters still counts if it shows any text.
  while (list.Remaining() >= kLineWidth || HasVisibleText(AsText(list.Rest()))) {
    const ListLine line = ReadListLine(list, sprites.size() + 1, kLineWidth);
    sprites.push_back(
        {ReadAttribute(line, kFirstAttribute), ReadAttribute(line, kSecondAttribute)});
  }
  return sprites;
}

}  // namespace vornkit
