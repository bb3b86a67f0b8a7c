#include "tex/BytePairs.h"

#include <array>
#include <optional>
#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

constexpr uint8_t kBytePairFlags = 0x46;
constexpr uint8_t kWithCompressedSize = 0x01;
constexpr uint8_t kEndOfStream = 0x00;  // after the escape byte
constexpr int32_t kSizeBytes = 3;
constexpr int32_t kPatternBytes = 3;  // the pattern byte, then its pair

struct Pair {
  uint8_t Left = 0;
  uint8_t Right = 0;
};

using PatternTable = std::array<std::optional<Pair>, 256>;

constexpr const char* kKind = "byte-pair";

std::span<const uint8_t> ReadStream(ForwardReader& in, int32_t count, const char* what) {
  return compressed_stream::Read(in, count, what, kKind);
}

PatternTable ReadPatterns(ForwardReader& in) {
  const uint8_t count = ReadStream(in, 1, "the pattern count")[0];
  PatternTable patterns;
  for (int32_t k = 0; k < count; ++k) {
    const auto pattern = ReadStream(in, kPatternBytes, "the pattern table");
    std::optional<Pair>& slot = patterns[pattern[0]];
    if (slot) {
      throw CorruptFileError(in.Where() + ": byte-pair pattern " + std::to_string(pattern[0]) +
                             " is defined twice");
    }
    slot = Pair{pattern[1], pattern[2]};
  }
  return patterns;
}

// Writes the bytes that `byte` stands for. Every byte still to expand gives
// at least one byte of output, so more of them than the room left means a
// table that loops or outgrows the announced size. `pending` is the
// caller's, so that expanding allocates once per stream.
void Expand(const ForwardReader& in, const PatternTable& patterns, uint8_t byte,
            std::vector<uint8_t>& out, int32_t size, std::vector<uint8_t>& pending) {
  pending.assign(1, byte);
  while (!pending.empty()) {
    compressed_stream::CheckRoom(in, out.size(), size, pending.size(), kKind);
    const uint8_t next = pending.back();
    pending.pop_back();
    if (const std::optional<Pair>& pair = patterns[next]) {
      pending.push_back(pair->Right);
      pending.push_back(pair->Left);
    } else {
      out.push_back(next);
    }
  }
}

}  // namespace

bool IsBytePairFlags(uint8_t flags) { return (flags & ~kWithCompressedSize) == kBytePairFlags; }

std::vector<uint8_t> DecompressBytePairs(ForwardReader& in, uint8_t flags) {
  // The compressed size, when present, is not needed: the end code ends the stream.
  if ((flags & kWithCompressedSize) != 0) ReadStream(in, kSizeBytes, "the compressed size");
  const auto size = static_cast<int32_t>(
      compressed_stream::BigEndianSize(ReadStream(in, kSizeBytes, "the decompressed size")));
  const uint8_t escape = ReadStream(in, 1, "the escape byte")[0];
  const PatternTable patterns = ReadPatterns(in);
  std::vector<uint8_t> out;
  std::vector<uint8_t> pending;
  for (;;) {
    if (in.BytesLeft() < 1) {
      throw CorruptFileError(in.Where() + ": byte-pair stream ends without its end code");
    }
    const uint8_t byte = in.Read(1, "byte-pair data")[0];
    if (byte != escape) {
      Expand(in, patterns, byte, out, size, pending);
      continue;
    }
    const uint8_t escaped = ReadStream(in, 1, "an escaped byte")[0];
    if (escaped == kEndOfStream) break;
    compressed_stream::CheckRoom(in, out.size(), size, 1, kKind);
    out.push_back(escaped);
  }
  compressed_stream::CheckComplete(in, out.size(), size, kKind);
  return out;
}

}  // namespace morvane
