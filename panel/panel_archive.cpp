#include "panel/panel_archive.h"

#include "codec/run_length.h"
#include "sprites/planar_layout.h"

namespace vornkit {
namespace {

constexpr size_t kPanelFillerLength = 16768;
constexpr Point kPanelFillerSource{1, 0};  // the filler repeats this pixel of the ammo picture

// Writes the stored rows out as a plain picture.
Picture WritePlanarRows(const Picture& stored) {
  Bytes pixels;
  for (size_t y = 0; y < stored.height(); ++y) {
    Append(pixels, JoinPlanes(stored.Row(y)));
  }
  return Picture(stored.size(), pixels);
}

// Reads the rows of a plain picture into the stream.
void ReadPlanarRows(const Picture& ammo, Bytes& stream) {
  for (size_t y = 0; y < ammo.height(); ++y) {
    Append(stream, SplitIntoPlanes(ammo.Row(y)));
  }
}

}  // namespace

PanelArchive ReadPanelArchive(const File& file) {
  const Bytes stream = DecodeOneBlock(file);
  RequireDecoded(Area(kPanelSize) + Area(kAmmoSize), stream, file.name, "the status panel");
  return {Picture(kPanelSize, stream),
          WritePlanarRows(Picture(kAmmoSize, ByteView(stream).subspan(Area(kPanelSize))))};
}

Bytes WritePanelArchive(const PanelArchive& pictures) {
  Bytes stream;
  Append(stream, pictures.panel.pixels());
  ReadPlanarRows(pictures.ammo, stream);
  Append(stream,
         Bytes(kPanelFillerLength, pictures.ammo.Row(kPanelFillerSource.y)[kPanelFillerSource.x]));
  Bytes archive;
  EncodeBlock(stream, archive, kPanelArchiveName);
  return archive;
}

}  // namespace vornkit
