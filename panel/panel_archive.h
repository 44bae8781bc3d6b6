// PANEL.000: one packed block with the panel picture, the ammo picture and a filler. The ammo
// picture is planar row by row: each of its rows is four planes of 16 bytes.
#pragma once

#include <string_view>

#include "codec/picture.h"

namespace vornkit {

constexpr std::string_view kPanelArchiveName = "PANEL.000";
constexpr Size kPanelSize{320, 55};
constexpr Size kAmmoSize{64, 186};

struct PanelArchive {
  Picture panel;
  Picture ammo;
};

PanelArchive ReadPanelArchive(const File& file);
Bytes WritePanelArchive(const PanelArchive& pictures);

}  // namespace vornkit
