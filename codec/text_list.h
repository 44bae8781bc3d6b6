// What the text lists of fixed columns have in common.
#pragma once

#include <string>
#include <string_view>

#include "codec/bytes.h"

namespace vornkit {

constexpr std::string_view kLineEnd = "\r\n";

struct Columns {
  size_t offset = 0;
  size_t width = 0;
};

struct ListLine {
  std::string place;  // "LIST005.TXT, line 7", for refusals
  std::string_view text;
};

// Takes `width` columns and then CR LF, LF or the end of the file; refuses any other line. Only the
// `verbatim` columns, which show bytes of a game file, may hold a CR or LF themselves.
ListLine ReadListLine(ByteReader& list, size_t line_number, size_t width, Columns verbatim = {});

std::string_view Field(const ListLine& line, Columns columns);

// The number that begins `field`, or 0 if none does, rounded. Refuses one outside 0 to `largest`.
uint16_t ParseListNumber(std::string_view field, uint16_t largest, std::string_view place);

}  // namespace vornkit
