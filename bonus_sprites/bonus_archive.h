// BONUS.000: a header of 4 bytes, 46 masked planar sprites, 5 sprites of plain rows, and the glyphs
// of a font up to the end of the file. Every record is a header of 8 bytes and a body.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fonts/glyph_sheet.h"

namespace vornkit {

constexpr std::string_view kBonusArchiveName = "BONUS.000";
constexpr std::string_view kBonusGlyphSheetName = "BFONT.BMP";
constexpr size_t kBonusHeaderSize = 4;
constexpr size_t kPlanarSpriteCount = 46;
constexpr size_t kBonusSpriteCount = 51;

std::string BonusSpriteBitmapName(size_t number);

// Takes either kind of sprite record, wherever it stands.
Picture ReadBonusSprite(ByteReader& archive, size_t number);

// The records after the sprites. Since 8 bytes can claim 255 x 255 pixels, it stops once the glyphs
// have more pixels than a sheet; DrawGlyphs refuses such a font.
Glyphs ReadBonusGlyphs(ByteReader& archive);

// Only the game knows what some header bytes mean, so a new archive takes them over from the old
// one, record by record. Where the old one is damaged or has no such record, they are 0.
struct BonusArchiveDraft {
  Bytes bytes;
  std::vector<Bytes> old_headers;
  size_t record_count = 0;
};

BonusArchiveDraft BeginBonusArchive(const File& old_archive);

// Each refuses `subject` if its record cannot hold it.
void AppendBonusPlanarRecord(const Picture& sprite, BonusArchiveDraft& archive,
                             std::string_view subject);
void AppendBonusRowRecord(const Picture& sprite, BonusArchiveDraft& archive,
                          std::string_view subject);
void AppendBonusGlyphRecord(const Picture& glyph, BonusArchiveDraft& archive,
                            std::string_view subject);

}  // namespace vornkit
