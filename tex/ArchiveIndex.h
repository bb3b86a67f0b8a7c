#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane {

// The block types of both archive kinds. A picture type with
// kCompressedPixels set holds RefPack-compressed pixels (0xFB is a
// compressed 0x7B, 0xC1 a compressed 0x41).
namespace block_type {
inline constexpr uint8_t kCompressedPixels = 0x80;
inline constexpr uint8_t kIndexed8 = 0x7B;
inline constexpr uint8_t kIndexed4 = 0x7A;
inline constexpr uint8_t kIndexed4HighFirst = 0x79;
inline constexpr uint8_t kRgb565 = 0x78;
inline constexpr uint8_t kArgb1555 = 0x7E;
inline constexpr uint8_t kArgb4444 = 0x6D;
inline constexpr uint8_t kBgr888 = 0x7F;
inline constexpr uint8_t kBgra8888 = 0x7D;
inline constexpr uint8_t kPsIndexed4 = 0x40;
inline constexpr uint8_t kPsIndexed8 = 0x41;
inline constexpr uint8_t kPsDirect16 = 0x42;
inline constexpr uint8_t kPsRgb888 = 0x43;
inline constexpr uint8_t kPaletteRgb888 = 0x24;
inline constexpr uint8_t kPaletteRgb666 = 0x22;
inline constexpr uint8_t kPaletteArgb1555 = 0x2D;
inline constexpr uint8_t kPaletteRgb565 = 0x29;
inline constexpr uint8_t kPaletteBgra8888 = 0x2A;
inline constexpr uint8_t kPsClut = 0x23;
}  // namespace block_type

// Every block starts with its type byte and a 24-bit offset to the next
// block of the same entry (0 for the last block).
inline constexpr int32_t kBlockHeaderSize = 4;
// Pictures and palettes start with a 16-byte header: the block header,
// width, height, centre x and y, position x and y.
inline constexpr int32_t kImageHeaderSize = 16;

bool IsPaletteType(uint8_t type);

struct DirectoryEntry {
  std::string Name;     // the 4 name bytes as stored, not necessarily unique
  int32_t Offset = 0;   // of the first block
  int32_t End = 0;      // the next entry's offset in the archive, or the archive's end
  uint8_t FirstType = 0;
};

// The directory of an SHPI or SHPP archive, in directory order.
struct ArchiveIndex {
  bool IsPlayStation = false;
  std::vector<DirectoryEntry> Entries;
  // Picture entries, by place in the directory: texture number n is
  // Entries[Pictures[n]]. Entries that hold only a palette are not counted.
  std::vector<int32_t> Pictures;
  // The entry whose palette serves pictures without their own palette.
  std::optional<int32_t> BankPalette;
};

// Reads the header and directory of an uncompressed archive and the type of
// each entry's first block. A wrong magic, a directory past the end or an
// entry outside the archive is a CorruptFileError (or the reader's
// InputOutputError) naming `name` and the offset.
ArchiveIndex ReadArchiveIndex(const std::string& name, std::span<const uint8_t> archive);

// An archive's uncompressed bytes and their directory. Name names the bytes
// in messages about offsets: the archive's name, followed by
// " (decompressed)" for an archive compressed whole, whose offsets are those
// of its decompressed bytes.
struct ArchiveBank {
  std::string Name;
  std::vector<uint8_t> Data;
  ArchiveIndex Index;
  // Of an archive compressed whole: where its compressed stream ends in the
  // file, which may hold more bytes after it.
  std::optional<int32_t> StreamEnd;
};

// Decompresses an archive compressed whole, then reads the directory with
// ReadArchiveIndex. An unknown compression or a damaged stream throws as
// Decompress does (Compression.h).
ArchiveBank ReadArchiveBank(const std::string& name, std::vector<uint8_t> file);

// "TR000.QFS: picture 3 (entry 3 (\"0003\")) of type 0x7B at byte 1234", for
// 0 <= number < bank.Index.Pictures.size().
std::string DescribePicture(const ArchiveBank& bank, int32_t number);

// "0x7B": a block type as messages name it.
std::string DescribeType(uint8_t type);

// "entry 12 (\"0011\")", with bytes outside printable ASCII as \xNN.
std::string DescribeEntry(const ArchiveIndex& index, int32_t entry);

}  // namespace morvane
