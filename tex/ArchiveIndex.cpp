#include "tex/ArchiveIndex.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "model/CheckedMath.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

constexpr int32_t kArchiveHeaderSize = 16;  // magic, length, entry count, directory id
constexpr int32_t kDirectoryEntrySize = 8;  // 4-byte name, 32-bit offset
constexpr int32_t kNameSize = 4;
constexpr std::string_view kPcMagic = "SHPI";
constexpr std::string_view kPlayStationMagic = "SHPP";
constexpr std::string_view kBankPaletteName = "!pal";

// The view points into `bytes`, which must hold at least 4 bytes; a caller that keeps the text has
// to copy it.
std::string_view Tag(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(kNameSize)};
}

// The archive's length field is not checked: some PlayStation archives give
// the size less 12, and the offsets are what locate the entries.
int32_t ReadHeader(ForwardReader& in, ArchiveIndex& index) {
  const auto header = in.Read(kArchiveHeaderSize, "archive header");
  const std::string_view magic = Tag(header);
  if (magic != kPcMagic && magic != kPlayStationMagic) {
    throw CorruptFileError(in.FileName() + ": not a texture archive: it starts with \"" +
                           std::string(magic) + "\", expected \"SHPI\" or \"SHPP\"");
  }
  index.IsPlayStation = magic == kPlayStationMagic;
  const int32_t count = DecodeS32At(header, 8);
  // Dividing the bytes left, instead of multiplying the count, keeps a huge count from
  // overflowing. With 20 bytes left, 20 / 8 = 2 entries fit and a count of 3 is refused.
  if (count < 0 || in.BytesLeft() / kDirectoryEntrySize < count) {
    throw CorruptFileError(in.Where() + ": a directory of " +
                           std::to_string(static_cast<uint32_t>(count)) +
                           " entries does not fit in the " + std::to_string(in.BytesLeft()) +
                           " bytes left");
  }
  return count;
}

uint8_t ReadFirstType(const std::string& name, std::span<const uint8_t> archive,
                      const DirectoryEntry& entry) {
  // Offsets may go backwards from one directory entry to the next, so each lookup starts a new
  // reader at the front of the archive.
  ForwardReader in(name, archive);
  in.SkipTo(entry.Offset, "the entry's first block");
  return in.Read(kBlockHeaderSize, "the entry's first block header")[0];
}

// Each entry ends where the entry stored after it starts, whatever the
// order of the directory.
void SetEntryEnds(ArchiveIndex& index, int32_t archiveSize) {
  std::vector<int32_t> starts;
  for (const DirectoryEntry& entry : index.Entries) starts.push_back(entry.Offset);
  std::sort(starts.begin(), starts.end());
  for (DirectoryEntry& entry : index.Entries) {
    // upper_bound passes over equal offsets, so entries that share a start also share an end, and
    // End stays greater than Offset. Offsets 40, 200 and 40 in an archive of 300 bytes give the
    // ends 200, 300 and 200.
    const auto next = std::upper_bound(starts.begin(), starts.end(), entry.Offset);
    entry.End = next == starts.end() ? archiveSize : *next;
  }
}

// A palette-only entry named "!pal" serves as the bank palette, else the
// first palette-only entry in directory order.
void FindBankPalette(ArchiveIndex& index, const std::vector<int32_t>& palettes) {
  for (int32_t entry : palettes) {
    if (index.Entries[static_cast<std::size_t>(entry)].Name == kBankPaletteName) {
      index.BankPalette = entry;
      return;
    }
  }
  if (!palettes.empty()) index.BankPalette = palettes.front();
}

}  // namespace

bool IsPaletteType(uint8_t type) {
  using namespace block_type;
  // The whole byte has to match, so a palette type with the kCompressedPixels bit added, such as
  // 0xA4, does not count as a palette.
  return type == kPaletteRgb888 || type == kPaletteRgb666 || type == kPaletteArgb1555 ||
         type == kPaletteRgb565 || type == kPaletteBgra8888 || type == kPsClut;
}

ArchiveIndex ReadArchiveIndex(const std::string& name, std::span<const uint8_t> archive) {
  // Offsets and sizes are held as int32_t from here on.
  if (archive.size() > static_cast<std::size_t>(INT32_MAX)) {
    throw RangeError(name + ": an archive of " + std::to_string(archive.size()) +
                     " bytes is larger than the 2 GiB this converter reads");
  }
  ForwardReader in(name, archive);
  ArchiveIndex index;
  const int32_t count = ReadHeader(in, index);
  const int32_t directoryEnd =
      CheckedAdd(in.FileOffset(), CheckedMul(count, kDirectoryEntrySize, "directory size"),
                 "directory end", &in);
  const auto size = static_cast<int32_t>(in.BytesLeft() + in.FileOffset());
  for (int32_t k = 0; k < count; ++k) {
    const auto record = in.Read(kDirectoryEntrySize, "directory entry");
    DirectoryEntry entry{std::string(Tag(record)), DecodeS32At(record, kNameSize), 0, 0};
    // A stored offset of 2^31 or more decodes as negative and fails the first test, so the
    // subtraction in the second cannot overflow. The second test leaves room for the block header
    // that ReadFirstType reads.
    if (entry.Offset < directoryEnd || size - entry.Offset < kBlockHeaderSize) {
      throw CorruptFileError(in.Where() + ": entry " + std::to_string(k) + " starts at byte " +
                             std::to_string(static_cast<uint32_t>(entry.Offset)) +
                             ", outside the entries between byte " + std::to_string(directoryEnd) +
                             " and the archive's end at byte " + std::to_string(size));
    }
    index.Entries.push_back(std::move(entry));
  }
  SetEntryEnds(index, size);
  std::vector<int32_t> palettes;
  // Both lists are filled in directory order, which fixes the texture numbers and the fallback
  // choice of bank palette.
  for (int32_t k = 0; k < count; ++k) {
    DirectoryEntry& entry = index.Entries[static_cast<std::size_t>(k)];
    entry.FirstType = ReadFirstType(name, archive, entry);
    (IsPaletteType(entry.FirstType) ? palettes : index.Pictures).push_back(k);
  }
  FindBankPalette(index, palettes);
  return index;
}

ArchiveBank ReadArchiveBank(const std::string& name, std::vector<uint8_t> file) {
  ArchiveBank bank;
  if (StartsWithCompressionHeader(file)) {
    bank.Name = name + " (decompressed)";
    ForwardReader in(name, file);
    bank.Data = Decompress(in);
    bank.StreamEnd = in.FileOffset();
  } else {
    bank.Name = name;
    bank.Data = std::move(file);
  }
  bank.Index = ReadArchiveIndex(bank.Name, bank.Data);
  return bank;
}

std::string DescribePicture(const ArchiveBank& bank, int32_t number) {
  const int32_t entry = bank.Index.Pictures[static_cast<std::size_t>(number)];
  const DirectoryEntry& stored = bank.Index.Entries[static_cast<std::size_t>(entry)];
  return bank.Name + ": picture " + std::to_string(number) + " (" +
         DescribeEntry(bank.Index, entry) + ") of type " + DescribeType(stored.FirstType) +
         " at byte " + std::to_string(stored.Offset);
}

std::string DescribeType(uint8_t type) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", type);
  return text;
}

std::string DescribeEntry(const ArchiveIndex& index, int32_t entry) {
  std::string name;
  for (char c : index.Entries[static_cast<std::size_t>(entry)].Name) {
    // A negative char would be sign-extended by the format call and print more than two hex
    // digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      name += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      name += escaped;
    }
  }
  return "entry " + std::to_string(entry) + " (\"" + name + "\")";
}

}  // namespace morvane
