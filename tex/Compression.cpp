/*
 * Reads the two bytes that start a compressed stream and hands the rest to the decompressor they
 * select. The decompressors continue from the reader's position just after those bytes and call
 * back into the shared checks here: input through Read, output room before they write, and the
 * final size at the end.
 */
#include "tex/Compression.h"

#include <cstdio>
#include <string>

#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "tex/BytePairs.h"
#include "tex/RefPack.h"

namespace morvane {
namespace {

constexpr int32_t kHeaderStartSize = 2;  // the kind's flags, then the marker

std::string Hex(uint8_t byte) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

}  // namespace

namespace compressed_stream {

std::span<const uint8_t> Read(ForwardReader& in, int32_t count, const char* what, const char* kind) {
  // Checked ahead of the reader's own read, so that a short stream is reported with its
  // compression and the field it broke off in.
  if (in.BytesLeft() < count) {
    throw CorruptFileError(in.Where() + ": " + kind + " stream ends inside " + what + ": need " +
                           std::to_string(count) + " bytes, " + std::to_string(in.BytesLeft()) +
                           " left");
  }
  return in.Read(count, what);
}

int64_t BigEndianSize(std::span<const uint8_t> bytes) {
  // The first byte is the most significant: 01 02 03 gives 0x010203 = 66051. No bytes give 0.
  int64_t size = 0;
  for (uint8_t byte : bytes) size = (size << 8) | byte;
  return size;
}

void CheckRoom(const ForwardReader& in, std::size_t written, int32_t size, std::size_t count,
               const char* kind) {
  // `written` must not exceed `size`, or the unsigned subtraction wraps and the check passes;
  // calling this before each write keeps that true. With size 10 and 8 bytes written, a count of 2
  // passes and 3 fails.
  if (static_cast<std::size_t>(size) - written < count) {
    throw CorruptFileError(in.Where() + ": " + kind + " output grows past the " + std::to_string(size) +
                           " bytes its header announces");
  }
}

void CheckComplete(const ForwardReader& in, std::size_t written, int32_t size, const char* kind) {
  if (written != static_cast<std::size_t>(size)) {
    throw CorruptFileError(in.Where() + ": " + kind + " stream stops after " + std::to_string(written) +
                           " of the " + std::to_string(size) + " bytes its header announces");
  }
}

}  // namespace compressed_stream

bool StartsWithCompressionHeader(std::span<const uint8_t> bytes) {
  return bytes.size() >= kHeaderStartSize && bytes[1] == kCompressionMarker;
}

std::vector<uint8_t> Decompress(ForwardReader& in) {
  const auto start = compressed_stream::Read(in, kHeaderStartSize, "its header", "compressed");
  const uint8_t flags = start[0];
  // The flags byte is passed on because it has already been consumed and also tells the
  // decompressor which header fields follow.
  if (start[1] == kCompressionMarker && IsRefPackFlags(flags)) return DecompressRefPack(in, flags);
  if (start[1] == kCompressionMarker && IsBytePairFlags(flags)) return DecompressBytePairs(in, flags);
  throw CorruptFileError(in.Where() + ": unsupported compression: header bytes " + Hex(flags) + " " +
                         Hex(start[1]) + ", expected 10 FB, 11 FB, 90 FB, 91 FB, 46 FB or 47 FB");
}

}  // namespace morvane
