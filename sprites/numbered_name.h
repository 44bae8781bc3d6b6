#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace vornkit {

// 7 gives "007". From 1000 on the hundreds digit is 0, so that names repeat.
std::string ThreeDigitNumber(size_t number);

std::string MakeNumberedName(std::string_view prefix, size_t number, std::string_view extension);

// Refuses an archive with so many `items` that their names would repeat.
void RequireDistinctNames(size_t count, std::string_view archive_name, std::string_view items);

}  // namespace vornkit
