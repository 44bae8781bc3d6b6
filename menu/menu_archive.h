// MENU.000: title screens and episode pictures as packed blocks, each group of them behind the
// block of its palette. The file does not say which of two layouts it has; the user does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codec/bitmap_reader.h"

namespace vornkit {

constexpr std::string_view kMenuArchiveName = "MENU.000";
constexpr Size kScreenSize{320, 200};
constexpr Size kEpisodeSize{134, 110};

enum class MenuLayout { kFullLayout, kShortLayout };

// Pictures that share a palette.
struct MenuGroup {
  Size size;
  std::vector<std::string> bitmap_names;
};

// Asks which edition of the game the archive belongs to, and clears the screen.
MenuLayout AskEdition();

// The groups of a layout, in archive order.
std::vector<MenuGroup> MenuGroups(MenuLayout layout);

// Every picture with its palette and the name of its bitmap. A refusal suggests the other edition.
std::vector<IndexedBitmap> ReadMenuArchive(const File& file, MenuLayout layout);

// The group takes the palette of its first bitmap.
void AppendMenuGroup(Size size, const std::vector<IndexedBitmap>& bitmaps, Bytes& archive);

}  // namespace vornkit
