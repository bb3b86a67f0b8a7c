#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class ForwardReader;

// RefPack, the LZ77 compression of whole archives (a file that starts
// `10 FB`) and of single pictures (type bit 0x80). A stream is a 5-byte
// header, flags 0x10, marker 0xFB and the decompressed size as a 24-bit
// big-endian number, then commands up to a stop command.
inline constexpr uint8_t kRefPackMarker = 0xFB;
inline constexpr int32_t kRefPackHeaderSize = 5;

// True when `bytes` start like a compressed stream of any kind (second byte
// 0xFB); DecompressRefPack decides whether the kind is supported.
bool StartsWithCompressionHeader(std::span<const uint8_t> bytes);

// Decompresses the stream that starts at the reader's position and ends at
// the latest with the reader's end; bytes after the stop command are left
// unread. Safe for untrusted input: every command is checked against the
// bytes left and every copy against the bytes written, and a header other
// than `10 FB`, a damaged stream or an output of another size than the header
// announces is a CorruptFileError naming the reader's input and offset.
std::vector<uint8_t> DecompressRefPack(ForwardReader& in);

}  // namespace morvane
