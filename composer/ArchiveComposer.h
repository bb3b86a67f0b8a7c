#pragma once

// Composes the texture archives of both games from plain structs: the FSH
// ("SHPI") archives of Need for Speed II and the PSH ("SHPP") archives of the
// PlayStation tracks, and RefPack streams for compressed archives and
// pictures. Values are written as given, so that tests can also compose
// damaged archives.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "composer/TrackComposer.h"
#include "tex/ArchiveIndex.h"
#include "tex/RefPackEncoder.h"

namespace morvane::composer {

// The block types the archive reader knows, and three more that a composed
// archive may hold and the reader passes over.
using namespace block_type;
inline constexpr uint8_t kTextBlock = 0x6F;
inline constexpr uint8_t kNameBlock = 0x70;
inline constexpr uint8_t kHotSpotBlock = 0x7C;

struct ArchivePalette {
  uint8_t Type = kPaletteRgb888;
  // One stored value per colour: 0xRRGGBB for 0x24 and 0x22 (bytes R, G, B),
  // a 16-bit word for 0x29, 0x2D and 0x23, 0xAARRGGBB for 0x2A (bytes B, G, R, A).
  std::vector<uint32_t> Colours;
};

// A block that is neither picture nor palette: its bytes after the 4-byte
// block header.
struct ArchiveOtherBlock {
  uint8_t Type = kTextBlock;
  Bytes Body;
};

using ArchiveBlock = std::variant<ArchivePalette, ArchiveOtherBlock>;

struct ArchivePicture {
  uint8_t Type = kIndexed8;
  uint16_t Width = 0;
  uint16_t Height = 0;
  // One stored value per texel, top row first: a palette index (0x7B, 0x7A,
  // 0x79, 0x40, 0x41), a 16-bit word (0x78, 0x7E, 0x6D, 0x42), 0xRRGGBB (0x7F,
  // bytes B, G, R; 0x43, bytes R, G, B) or 0xAARRGGBB (0x7D, bytes B, G, R, A).
  std::vector<uint32_t> Texels;
  uint16_t PositionX = 0;  // bits 12-15 are flags; 0x4000 marks a rotated PlayStation picture
  uint16_t PositionY = 0;
};

struct ArchiveEntry {
  std::string Name;  // 4 characters
  // The entry's first block; an entry without a picture starts with Blocks.
  std::optional<ArchivePicture> Picture;
  std::vector<ArchiveBlock> Blocks;
  uint32_t BlockGap = 0;  // zero bytes between blocks, stepped over by the next-block offsets
  uint32_t Padding = 0;   // zero bytes after the entry
};

struct Archive {
  bool IsPlayStation = false;  // "SHPP" in place of "SHPI"
  std::vector<ArchiveEntry> Entries;
  uint32_t DirectoryGap = 0;    // zero bytes between the directory and the first entry
  bool ReverseStorage = false;  // entries stored in the reverse of directory order
  Bytes Footer;                 // bytes after the last entry
};

Bytes ComposeArchive(const Archive& archive);

// The 12-byte footer that ends many PlayStation archives.
Bytes CrcfFooter();

// Archives and pictures compressed whole are composed with the converter's
// own RefPack encoder.
using morvane::CompressRefPack;

// A byte-pair stream with a `46 FB` header: the most frequent pairs become
// patterns, named by byte values the data does not hold, later ones built of
// earlier ones; the rarest byte value escapes its own occurrences.
Bytes CompressBytePairs(std::span<const uint8_t> data);

// The sample track's archive: pictures for texture numbers 0 to 11, some
// with an "F" that shows how a picture lands on a polygon, some with
// transparent texels. SampleArchiveFile gives the file's bytes as the
// games store them: compressed whole for Need for Speed II (TR000.QFS),
// plain for the PlayStation (ZTR000.PSH).
Archive SampleArchive(bool isNfs3);
Bytes SampleArchiveFile(bool isNfs3);

// A bank of a real track's size, for measuring: 8 horizon slices of
// 128 x 128 and 420 track pictures of 64 x 64, drawn like the demo
// circuit's and each varied by a noise of its own, in one of the games'
// picture sets.
enum class GeneratedSet {
  kNfs2SixteenBit,    // 5:6:5 (0x78)
  kNfs2EightBit,      // palette indices (0x7B) of the bank palette "!pal"
  kPlayStation15Bit,  // the PlayStation's 15-bit colour (0x42)
};
Archive GeneratedArchive(GeneratedSet set);

}  // namespace morvane::composer
