#pragma once

#include <cstdint>
#include <vector>

namespace morvane {

class ForwardReader;

// RefPack, the LZ77 compression of most compressed archives and of single
// pictures (type bit 0x80). A stream's header is its flags, the marker 0xFB
// and the decompressed size as a big-endian number; flag 0x01 puts the
// compressed size (not needed here) before the decompressed size, and flag
// 0x80 makes both sizes 4 bytes long instead of 3. Commands follow, up to a
// stop command.
bool IsRefPackFlags(uint8_t flags);

// Decompresses the rest of a stream whose header started with `flags` and
// the marker, ending at the latest with the reader's end; bytes after the
// stop command are left unread. Safe for untrusted input: every command is
// checked against the bytes left and every copy against the bytes written,
// and a damaged stream or an output of another size than the header
// announces is a CorruptFileError naming the reader's input and offset.
std::vector<uint8_t> DecompressRefPack(ForwardReader& in, uint8_t flags);

}  // namespace morvane
