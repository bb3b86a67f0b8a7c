#include "tex/RefPack.h"

#include <limits>
#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

constexpr uint8_t kPlainFlags = 0x10;
constexpr uint8_t kWithCompressedSize = 0x01;
constexpr uint8_t kLongSizes = 0x80;

// First bytes of the command forms.
constexpr uint8_t kShortCopy = 0x80;    // 00-7F: 2 bytes, copy of 3..10 from up to 1024 back
constexpr uint8_t kMediumCopy = 0xC0;   // 80-BF: 3 bytes, copy of 4..67 from up to 16384 back
constexpr uint8_t kLongCopy = 0xE0;     // C0-DF: 4 bytes, copy of 5..1028 from up to 131072 back
constexpr uint8_t kLiteralRun = 0xFC;   // E0-FB: 1 byte, 4..112 literals
                                        // FC-FF: 1 byte, 0..3 literals, then the stream ends

struct Command {
  int32_t Literals = 0;
  int32_t CopyLength = 0;
  int32_t CopyDistance = 0;
  bool Stop = false;
};

constexpr const char* kKind = "RefPack";

std::span<const uint8_t> ReadStream(ForwardReader& in, int32_t count, const char* what) {
  return compressed_stream::Read(in, count, what, kKind);
}

// The rest of the header after its flags and marker: the decompressed size.
int32_t ReadSizes(ForwardReader& in, uint8_t flags) {
  const int32_t sizeBytes = (flags & kLongSizes) != 0 ? 4 : 3;
  const int32_t headerBytes = (flags & kWithCompressedSize) != 0 ? 2 * sizeBytes : sizeBytes;
  const auto sizes = ReadStream(in, headerBytes, "the RefPack header");
  const int64_t size = compressed_stream::BigEndianSize(sizes.last(static_cast<std::size_t>(sizeBytes)));
  if (size > std::numeric_limits<int32_t>::max()) {
    throw CorruptFileError(in.Where() + ": RefPack header announces " + std::to_string(size) +
                           " bytes, more than the 2 GiB this converter reads");
  }
  return static_cast<int32_t>(size);
}

Command ReadCommand(ForwardReader& in) {
  if (in.BytesLeft() < 1) {
    throw CorruptFileError(in.Where() + ": RefPack stream ends without a stop command");
  }
  const uint8_t b0 = in.Read(1, "RefPack command")[0];
  if (b0 < kShortCopy) {
    const uint8_t b1 = ReadStream(in, 1, "a 2-byte command")[0];
    return {b0 & 3, ((b0 >> 2) & 7) + 3, ((b0 & 0x60) << 3) + b1 + 1, false};
  }
  if (b0 < kMediumCopy) {
    const auto b = ReadStream(in, 2, "a 3-byte command");
    return {b[0] >> 6, (b0 & 0x3F) + 4, ((b[0] & 0x3F) << 8) + b[1] + 1, false};
  }
  if (b0 < kLongCopy) {
    const auto b = ReadStream(in, 3, "a 4-byte command");
    return {b0 & 3, ((b0 >> 2) & 3) * 256 + b[2] + 5, ((b0 & 0x10) << 12) + (b[0] << 8) + b[1] + 1,
            false};
  }
  if (b0 < kLiteralRun) return {((b0 & 0x1F) << 2) + 4, 0, 0, false};
  return {b0 & 3, 0, 0, true};
}

void CheckRoom(const ForwardReader& in, const std::vector<uint8_t>& out, int32_t size,
               int32_t count) {
  compressed_stream::CheckRoom(in, out.size(), size, static_cast<std::size_t>(count), kKind);
}

void CopyLiterals(ForwardReader& in, std::vector<uint8_t>& out, int32_t size, int32_t count) {
  if (count == 0) return;
  CheckRoom(in, out, size, count);
  const auto literals = ReadStream(in, count, "literal bytes");
  out.insert(out.end(), literals.begin(), literals.end());
}

// The source may overlap the bytes being written (distance below length),
// which repeats the last `distance` bytes: copied one byte at a time.
void CopyBack(const ForwardReader& in, std::vector<uint8_t>& out, int32_t size,
              const Command& command) {
  if (static_cast<int32_t>(out.size()) < command.CopyDistance) {
    throw CorruptFileError(in.Where() + ": RefPack copy from " +
                           std::to_string(command.CopyDistance) +
                           " bytes back reaches before the start of the output (" +
                           std::to_string(out.size()) + " bytes written)");
  }
  CheckRoom(in, out, size, command.CopyLength);
  std::size_t from = out.size() - static_cast<std::size_t>(command.CopyDistance);
  for (int32_t k = 0; k < command.CopyLength; ++k) out.push_back(out[from++]);
}

}  // namespace

bool IsRefPackFlags(uint8_t flags) {
  return (flags & ~(kWithCompressedSize | kLongSizes)) == kPlainFlags;
}

std::vector<uint8_t> DecompressRefPack(ForwardReader& in, uint8_t flags) {
  const int32_t size = ReadSizes(in, flags);
  // Not reserved from the header's size, which an untrusted stream can set
  // to 16 MiB with a few bytes; the output grows as it is written.
  std::vector<uint8_t> out;
  for (;;) {
    const Command command = ReadCommand(in);
    CopyLiterals(in, out, size, command.Literals);
    if (command.Stop) break;
    CopyBack(in, out, size, command);
  }
  compressed_stream::CheckComplete(in, out.size(), size, kKind);
  return out;
}

}  // namespace morvane
