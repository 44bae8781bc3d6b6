/*
 * Reads lists line by line and picks fixed columns and numbers out of them. ReadListLine finds
 * where a line ends, takes its text and then its line end, so the reader stands at the next line.
 * The text is a view, so the bytes behind the reader must outlive the ListLine.
 */
#include "codec/text_list.h"

#include <algorithm>

#include "platform/failure.h"

namespace vornkit {
namespace {

// The length of the first line, which no CR or LF in its verbatim columns can end.
size_t MeasureLine(std::string_view text, Columns verbatim) {
  size_t length = text.find_first_of(kLineEnd);
  // With verbatim columns 4 and 5, a CR in column 5 is passed over and the search resumes at
  // column 6, while an LF in column 2 still ends the line. If nothing is found, npos is cut to the
  // text's size.
  if (length >= verbatim.offset) {
    length = text.find_first_of(kLineEnd, verbatim.offset + verbatim.width);
  }
  return std::min(length, text.size());
}

// False if a CR stands there without its LF.
bool SkipLineEnd(ByteReader& list) {
  if (list.AtEnd() || list.Byte() == '\n') {
    return true;
  }
  return !list.AtEnd() && list.Byte() == '\n';
}

}  // namespace

ListLine ReadListLine(ByteReader& list, size_t line_number, size_t width, Columns verbatim) {
  ListLine line{Text(list.name(), ", line ", line_number),
                AsText(list.Take(MeasureLine(AsText(list.Rest()), verbatim)))};
  if (line.text.size() != width || !SkipLineEnd(list)) {
    Fail(Error::kBadFileFormat, line.place,
         Text("a line must have exactly ", width, " columns and end in CR LF or LF"));
  }
  return line;
}

std::string_view Field(const ListLine& line, Columns columns) {
  return line.text.substr(columns.offset, columns.width);
}

uint16_t ParseListNumber(std::string_view field, uint16_t largest, std::string_view place) {
  const LeadingNumber number = ParseLeadingNumber(field);
  const double whole = RoundToEven(number.value);
  // Tested after rounding, so -0.4 passes as 0 and, with a largest of 255, 255.6 is refused. The
  // cast needs a value in range.
  if (whole < 0 || whole > largest) {
    Fail(Error::kIllegalFunctionCall, place,
         Text(field.substr(0, number.length), " is not between 0 and ", largest));
  }
  return static_cast<uint16_t>(whole);
}

}  // namespace vornkit
