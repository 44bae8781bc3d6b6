/*
 * Helpers that treat text byte by byte, with the space character as the only blank. Those
 * returning a string_view point into the caller's text, which must outlive the result; those
 * returning a string change their own copy.
 */
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vornkit {

std::string_view FirstCharacters(std::string_view text, size_t count) {
  return text.substr(0, count);
}

std::string_view LastCharacters(std::string_view text, size_t count) {
  return text.substr(text.size() - std::min(count, text.size()));
}

std::string AlignLeft(std::string text, size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string AlignRight(std::string text, size_t width) {
  // The inner min keeps the unsigned subtraction from wrapping: width 3 and five characters give 3
  // - 3, no blanks.
  text.insert(0, width - std::min(width, text.size()), ' ');
  return text;
}

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string InCapitals(std::string_view text) {
  std::string capitals(text);
  for (char& character : capitals) {
    if (character >= 'a' && character <= 'z') {
      character = static_cast<char>(character - 'a' + 'A');
    }
  }
  return capitals;
}

bool IsControlCharacter(char character) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and count as
  // control characters.
  return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

bool HasVisibleText(std::string_view text) {
  return std::ranges::any_of(
      text, [](char character) { return character != ' ' && !IsControlCharacter(character); });
}

std::string_view CharactersAbove(char highest_stop, std::string_view text) {
  size_t length = 0;
  while (length < text.size() && static_cast<unsigned char>(text[length]) > highest_stop) {
    ++length;
  }
  return text.substr(0, length);
}

LeadingNumber ParseLeadingNumber(std::string_view text) {
  // strtod would also take leading white space, "inf", "nan" and hexadecimal numbers.
  const std::string decimal(text.substr(0, text.find_first_not_of("0123456789+-.eE")));
  char* end = nullptr;
  const double value = std::strtod(decimal.c_str(), &end);
  // For "12E" strtod stops before the bare E, so the length is 2 and AskNumber, comparing it with
  // the whole answer, asks again.
  return {value, static_cast<size_t>(end - decimal.c_str())};
}

// In the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
double RoundToEven(double value) { return std::nearbyint(value); }

}  // namespace vornkit
