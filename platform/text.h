#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace vornkit {

using std::size_t;

inline void AppendText(std::string& text, std::string_view piece) { text += piece; }
void AppendText(std::string& text, std::integral auto number) { text += std::to_string(number); }

// Texts and whole numbers, joined with nothing between them.
std::string Text(const auto&... pieces) {
  std::string text;
  (AppendText(text, pieces), ...);
  return text;
}

// At most `count` characters from either end of a text.
std::string_view FirstCharacters(std::string_view text, size_t count);
std::string_view LastCharacters(std::string_view text, size_t count);

// The text filled up with blanks to `width`; a longer text stays as it is.
std::string AlignLeft(std::string text, size_t width);
std::string AlignRight(std::string text, size_t width);

std::string_view TrimBlanks(std::string_view text);
std::string InCapitals(std::string_view text);
bool IsControlCharacter(char character);

// Whether there is anything but blanks and control characters.
bool HasVisibleText(std::string_view text);

// The characters before the first whose code is `highest_stop` or less.
std::string_view CharactersAbove(char highest_stop, std::string_view text);

struct LeadingNumber {
  double value = 0;
  size_t length = 0;  // 0 when the text does not begin with a number
};

// The decimal number that begins a text: sign, digits, fraction and exponent.
LeadingNumber ParseLeadingNumber(std::string_view text);

// The nearest whole number; halves go to the even neighbour.
double RoundToEven(double value);

}  // namespace vornkit
