/*
 * Turns numbers into the three-digit part of a file name, and refuses a count so large that two
 * numbers would share one name.
 */
#include "sprites/numbered_name.h"

#include "platform/failure.h"

namespace vornkit {
namespace {

constexpr size_t kHighestNumber = 999;

}  // namespace

std::string ThreeDigitNumber(size_t number) {
  // 1234 gives "034", the same as 34, and 1000 gives "000".
  return Text(number > kHighestNumber ? 0 : number / 100, number / 10 % 10, number % 10);
}

std::string MakeNumberedName(std::string_view prefix, size_t number, std::string_view extension) {
  return Text(prefix, ThreeDigitNumber(number), extension);
}

void RequireDistinctNames(size_t count, std::string_view archive_name, std::string_view items) {
  if (count > kHighestNumber) {
    Fail(Error::kBadFileFormat, archive_name,
         Text("it counts ", count, " ", items, ", but the file names only go up to 999"));
  }
}

}  // namespace vornkit
