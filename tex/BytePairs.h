#pragma once

#include <cstdint>
#include <vector>

namespace morvane {

class ForwardReader;

// Byte-pair compression of whole archives (a file that starts `46 FB`, or
// `47 FB` with a 3-byte compressed size before the decompressed size). The
// header gives the decompressed size as a 24-bit big-endian number, an
// escape byte and a table of patterns, each a byte that stands for a pair
// of bytes; a byte of a pair that is itself a pattern stands for its own
// pair in turn. In the data that follows, a pattern byte gives its bytes,
// the escape byte followed by 0 ends the stream, the escape byte followed
// by any other byte gives that byte as it is, and every other byte is
// itself.
bool IsBytePairFlags(uint8_t flags);

// Decompresses the rest of a stream whose header started with `flags` and
// the marker. Safe for untrusted input: a pattern table that loops or
// expands past the announced size, a stream without its end code, or an
// output of another size than announced is a CorruptFileError naming the
// reader's input and offset.
std::vector<uint8_t> DecompressBytePairs(ForwardReader& in, uint8_t flags);

}  // namespace morvane
