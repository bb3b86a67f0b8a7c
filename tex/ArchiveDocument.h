#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/LogSink.h"
#include "tex/ArchiveIndex.h"
#include "tex/RgbaImage.h"

namespace morvane {

// What replacing a picture wrote, measured by decoding the written picture
// as the conversion does. Colour distances are over 8-bit red, green and
// blue (0 to 441.7), between each changed texel asked to show and its
// written colour; they are above 0 where the picture's type or palette
// lacks the colour asked for.
struct PictureReport {
  int32_t TextureNumber = 0;
  int32_t ChangedTexels = 0;  // 0: the replacement equals the picture; nothing was written
  double LargestDistance = 0;
  double MeanDistance = 0;
  // Changed texels asked to be see-through (alpha below 128) that show, or
  // asked to show that are see-through: the type cannot hold what was asked.
  int32_t SeeThroughMissed = 0;
  // The picture had no see-through texel before and has some now.
  bool GainsSeeThrough = false;
  // One line for the modder: the picture (the archive by its file's name),
  // the texels written, the loss.
  std::string Summary;

  bool Changed() const { return ChangedTexels > 0; }
};

// A track's picture archive (FSH "SHPI" or PSH "SHPP", plain or compressed
// whole) as a lossless document, read as the conversion reads it and kept
// byte for byte: every entry, block, palette, padding byte and footer.
// Pictures are replaced in their entry's own type and size; nothing else
// changes. Writing an unchanged document gives back the file it was read
// from, compressed or not; a changed one is written as the file was stored,
// an archive compressed whole as a `10 FB` RefPack stream.
class ArchiveDocument {
 public:
  const std::string& Name() const { return name_; }
  bool IsPlayStation() const { return bank_.Index.IsPlayStation; }
  bool IsCompressedWhole() const { return bank_.StreamEnd.has_value(); }
  bool IsChanged() const { return changed_; }
  int32_t PictureCount() const { return static_cast<int32_t>(bank_.Index.Pictures.size()); }

  // The uncompressed archive and its directory: the entries in directory
  // order, the pictures by texture number.
  const ArchiveBank& Bank() const { return bank_; }

  // The bytes of a directory entry (0 <= entry < Bank().Index.Entries.size()),
  // from its first block up to the entry stored after it.
  std::span<const uint8_t> EntryBytes(int32_t entry) const;

  // Picture `textureNumber` as the conversion decodes it, with the decoder's
  // log lines and errors (TextureArchive::DecodePicture); a number beyond
  // the pictures is a RangeError.
  std::optional<RgbaImage> DecodePicture(int32_t textureNumber, const LogSink& log) const;

  // "TR000.QFS: picture 3 (entry 3 (\"0003\")) of type 0x7B at byte 1234".
  std::string DescribePicture(int32_t textureNumber) const;

 private:
  friend ArchiveDocument ReadArchiveDocument(std::string name, std::vector<uint8_t> file);
  friend PictureReport ReplacePicture(ArchiveDocument& document, int32_t textureNumber,
                                      const RgbaImage& replacement);
  friend std::vector<uint8_t> WriteArchiveDocument(const ArchiveDocument& document);

  std::string name_;
  std::vector<uint8_t> file_;  // as read, when compressed whole; the bank is the file otherwise
  ArchiveBank bank_;
  bool changed_ = false;
};

// Reads an archive file; `name` names it in messages ("TR000.QFS"). Refuses
// what the conversion refuses (an unknown compression, a damaged stream or
// directory) with the same errors.
ArchiveDocument ReadArchiveDocument(std::string name, std::vector<uint8_t> file);

// Replaces the texels of picture `textureNumber` that differ from its
// decoding with those of `replacement` (RGBA, top row first), each encoded
// in the picture's type (see EncodeChangedTexels): texels equal to the
// decoding keep their stored values, and a replacement equal to the
// decoding changes nothing. Stored pixels are rewritten in place; compressed
// ones are compressed again, the block padded to a multiple of 8 bytes and
// the offsets and the archive's length after it moved. A texture number
// beyond the pictures is a RangeError; a replacement of another width or
// height, or a picture of palette indices without a palette, is a
// RefusedEditError naming the picture; a picture that does not decode
// throws the decoder's error. The document is unchanged after any error.
PictureReport ReplacePicture(ArchiveDocument& document, int32_t textureNumber,
                             const RgbaImage& replacement);

// The archive file: the bytes read while the document is unchanged; else
// the archive as it was stored, plain or compressed whole, followed by any
// bytes that followed the compressed stream. A changed archive too large
// for a compressed stream's 3-byte size is a RangeError.
std::vector<uint8_t> WriteArchiveDocument(const ArchiveDocument& document);

}  // namespace morvane
