// The sprite list has a line for each sprite: its number and its two attributes, in four columns
// each. The numbers are only for the reader; line i is sprite i.
#pragma once

#include <string>
#include <vector>

#include "sprites/sprite_archive.h"

namespace vornkit {

std::string WriteSpriteList(const std::vector<SpriteAttributes>& sprites);

// Less than a line's worth of blanks and control characters at the end is ignored.
std::vector<SpriteAttributes> ReadSpriteList(const File& file);

}  // namespace vornkit
