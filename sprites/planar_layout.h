// The game draws in groups of four pixels and stores them as four planes, one after the other:
// byte j of plane k is pixel k of group j.
#pragma once

#include <string_view>

#include "codec/picture.h"

namespace vornkit {

constexpr size_t kPlaneCount = 4;
constexpr size_t kGroupWidth = kPlaneCount;

// Both take a whole number of groups.
Bytes SplitIntoPlanes(ByteView pixels);
Bytes JoinPlanes(ByteView planes);

// A masked picture has one mask byte for each group, and its planes hold only the groups whose byte
// is not zero. The others get the colour `fill`. Refuses `subject` if the planes are too short.
Picture JoinMaskedPlanes(Size size, ByteView mask, ByteView planes, uint8_t fill,
                         std::string_view subject);

// Refuses a picture that does not consist of whole groups.
size_t CountGroupsPerRow(const Picture& sprite, std::string_view subject);

}  // namespace vornkit
