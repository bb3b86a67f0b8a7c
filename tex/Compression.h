#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

class ForwardReader;

// The compressions of whole archives and of single pictures, told apart by
// the first byte of a 2-byte header whose second byte is 0xFB: RefPack
// (`10 FB`, `11 FB`, `90 FB`, `91 FB`; see RefPack.h) and byte pairs
// (`46 FB`, `47 FB`; see BytePairs.h).
inline constexpr uint8_t kCompressionMarker = 0xFB;

// True when `bytes` start like a compressed stream of any kind (second byte
// 0xFB); Decompress decides whether the kind is supported.
bool StartsWithCompressionHeader(std::span<const uint8_t> bytes);

// Checks shared by the decompressors, for untrusted streams; `kind` names
// the compression in messages ("RefPack", "byte-pair"). Each failure is a
// CorruptFileError naming the reader's input and offset.
namespace compressed_stream {

// Reads `count` bytes of the stream; a stream that ends early is damaged.
std::span<const uint8_t> Read(ForwardReader& in, int32_t count, const char* what, const char* kind);

// A size field, stored big-endian.
int64_t BigEndianSize(std::span<const uint8_t> bytes);

// Fails when `count` more bytes would grow the output past the `size`
// bytes the header announces.
void CheckRoom(const ForwardReader& in, std::size_t written, int32_t size, std::size_t count,
               const char* kind);

// Fails when the stream stopped before the announced size.
void CheckComplete(const ForwardReader& in, std::size_t written, int32_t size, const char* kind);

}  // namespace compressed_stream

// Decompresses the stream that starts at the reader's position and ends at
// the latest with the reader's end; bytes after its end are left unread.
// Safe for untrusted input. A header of another kind ("unsupported
// compression", such as the Huffman coding of `30 FB`), a damaged stream or
// an output of another size than the header announces is a CorruptFileError
// naming the reader's input and offset.
std::vector<uint8_t> Decompress(ForwardReader& in);

}  // namespace morvane
