#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace morvane {

// The largest input a RefPack stream with a 3-byte size field holds.
inline constexpr std::size_t kMaxRefPackInput = 0xFFFFFF;

// The encoder parses its input in slices of this size (512 KiB), each on its
// own, with copies reaching back into the slices before it.
inline constexpr std::size_t kRefPackSlice = std::size_t{1} << 19;

// Compresses `data` into a RefPack stream (see RefPack.h) of the forms that
// every decoder of these archives reads: a `10 FB` header with a 3-byte
// size; literal runs of 4 to 112 bytes in steps of 4; copies of 3 to 10
// bytes from up to 1,024 back (2-byte command), 4 to 67 from up to 16,384
// (3-byte) and 5 to 1,028 from up to 131,072 (4-byte), each carrying the 0
// to 3 literals before it; and one stop command, carrying the last 0 to 3
// literals, with nothing after it. Matches are found on hash chains, a few
// candidates a place, taking at each place the copy that saves the most,
// unless it is short and the next place offers a better one. The slices of
// the input are parsed on up to `threads` threads (by default as many as
// the process may use cores, UsableCores); the stream is the same for any
// number of threads.
// Input longer than kMaxRefPackInput is a RangeError.
std::vector<uint8_t> CompressRefPack(std::span<const uint8_t> data);
std::vector<uint8_t> CompressRefPack(std::span<const uint8_t> data, unsigned threads);

}  // namespace morvane
