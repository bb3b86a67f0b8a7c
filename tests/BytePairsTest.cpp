/*
 * Checks the byte-pair decoder from both sides: streams spelled out byte by byte must decode to
 * known data or fail with an exact message, and streams made by the composer's encoder must decode
 * back to their input. The handmade streams are joined from a header with its pattern table, then
 * the coded bytes, then the end code, and all of them share one escape byte. Each stream goes
 * through the same Decompress helper, and damage must surface as a CorruptFileError.
 */
#include <gtest/gtest.h>

#include <string>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "support/MessageOf.h"
#include "support/Streams.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

using composer::Bytes;
using testing::MessageOf;

using testing::Concat;
using testing::Decompress;
using testing::Text;

// Literal data in the handmade streams must avoid this value, or the decoder would take it for the
// start of an escape.
constexpr uint8_t kEscape = 0xEE;

// A `46 FB` header announcing `size` bytes, with escape byte 0xEE and the
// given patterns (each a byte, then its pair).
Bytes Header(uint32_t size, const Bytes& patterns) {
  // The size is stored in three bytes, highest first, and the pattern count in one. The count is
  // the table's length divided by 3, so a table cut inside an entry cannot be built with this
  // function and is written out as raw bytes instead.
  return Concat({{0x46, 0xFB, static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8),
                  static_cast<uint8_t>(size), kEscape, static_cast<uint8_t>(patterns.size() / 3)},
                 patterns});
}

// An escape followed by zero ends the stream, so a zero byte in the data cannot be written as an
// escaped byte.
const Bytes kEnd{kEscape, 0x00};

struct StreamCase {
  const char* Name;
  Bytes Stream;
  // The decoded bytes in one test, the text of the error message in the other.
  Bytes Expected;
};

TEST(BytePairs, DecodesStreamsWrittenByHand) {
  // Patterns unfold until only plain bytes remain: with 0x80 = "ab" and 0x81 = 0x80 0x80, the
  // single code 0x81 gives "abab". A pattern may also use one that stands later in the table, so
  // the whole table has to be read before the first code is unfolded.
  const StreamCase cases[] = {
      {"no patterns", Concat({Header(3, {}), Text("abc"), kEnd}), Text("abc")},
      {"a pattern", Concat({Header(5, {0x80, 'a', 'b'}), {0x80, 0x80, 'c'}, kEnd}), Text("ababc")},
      {"a pattern of a pattern", Concat({Header(4, {0x80, 'a', 'b', 0x81, 0x80, 0x80}), {0x81}, kEnd}),
       Text("abab")},
      {"a pattern holding one defined after it", Concat({Header(3, {0x80, 0x81, 'x', 0x81, 'y', 'z'}), {0x80}, kEnd}),
       Text("yzx")},
      {"escaped bytes are themselves, pattern or escape",
       Concat({Header(3, {0x80, 'a', 'b'}), {kEscape, 0x80, kEscape, kEscape, 'q'}, kEnd}),
       Bytes{0x80, kEscape, 'q'}},
      {"47 FB: a compressed size before the decompressed size",
       Concat({{0x47, 0xFB, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x02, kEscape, 0x00}, Text("hi"), kEnd}),
       Text("hi")},
      {"nothing", Concat({Header(0, {}), kEnd}), {}},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Decompress(c.Stream), c.Expected);
  }
}

TEST(BytePairs, DamagedStreamsAreCorruptFiles) {
  // The reported position is the byte after the last one read: seven header bytes, one three-byte
  // pattern and one code make 11. Only the cut table differs, naming the start of its incomplete
  // entry, 10. The pattern that holds itself would unfold without end, so the announced size has
  // to stop it.
  const StreamCase cases[] = {
      {"a pattern that holds itself", Concat({Header(8, {0x80, 0x80, 'a'}), {0x80}, kEnd}),
       Text("TR000.QFS, at byte 11 (0xB): byte-pair output grows past the 8 bytes its header announces")},
      {"a pattern longer than the output", Concat({Header(1, {0x80, 'a', 'b'}), {0x80}, kEnd}),
       Text("TR000.QFS, at byte 11 (0xB): byte-pair output grows past the 1 bytes its header announces")},
      {"an escaped byte past the output", Concat({Header(0, {}), {kEscape, 'a'}, kEnd}),
       Text("TR000.QFS, at byte 9 (0x9): byte-pair output grows past the 0 bytes its header announces")},
      {"no end code", Concat({Header(2, {}), Text("ab")}),
       Text("TR000.QFS, at byte 9 (0x9): byte-pair stream ends without its end code")},
      {"output shorter than announced", Concat({Header(4, {}), Text("ab"), kEnd}),
       Text("TR000.QFS, at byte 11 (0xB): byte-pair stream stops after 2 of the 4 bytes its header "
            "announces")},
      {"a pattern defined twice", Concat({Header(2, {0x80, 'a', 'b', 0x80, 'c', 'd'}), {0x80}, kEnd}),
       Text("TR000.QFS, at byte 13 (0xD): byte-pair pattern 128 is defined twice")},
      {"pattern table cut short", {0x46, 0xFB, 0, 0, 2, kEscape, 2, 0x80, 'a', 'b', 0x81},
       Text("TR000.QFS, at byte 10 (0xA): byte-pair stream ends inside the pattern table: need 3 bytes, 1 "
            "left")},
  };
  for (const StreamCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MessageOf<CorruptFileError>([&] { Decompress(c.Stream); }),
              std::string(c.Expected.begin(), c.Expected.end()));
  }
}

// The composer's encoder, decoded back: repeats become patterns, some built
// of patterns, and a byte of every value forces escaped bytes.
TEST(BytePairs, ComposedStreamsDecodeToTheirData) {
  Bytes everyValue;
  // Since 37 is odd, its multiples run through all 256 byte values before repeating, so 512 steps
  // give each value exactly twice.
  for (int k = 0; k < 512; ++k) everyValue.push_back(static_cast<uint8_t>(k * 37));
  const Bytes inputs[] = {
      {},
      Text("abcabcabcabcabcabcabcabcabcabcabcabc the end"),
      Concat({everyValue, Text("repeat repeat repeat repeat repeat")}),
      composer::ComposeArchive(composer::SampleArchive(false)),
  };
  for (const Bytes& data : inputs) {
    SCOPED_TRACE(data.size());
    const Bytes stream = composer::CompressBytePairs(data);
    EXPECT_EQ(Decompress(stream), data);
  }
  // Byte 6 is the pattern count, after two signature bytes, three size bytes and the escape.
  // Without this check, an encoder that made no patterns would still pass the comparison above.
  EXPECT_GT(composer::CompressBytePairs(inputs[1])[6], 1) << "the repeats became patterns";
}

TEST(BytePairs, EveryPrefixOfAStreamIsACorruptFile) {
  const Bytes stream = composer::CompressBytePairs(Text("abcabcabcabcabcabc, and abcabc again"));
  // Runs from the empty stream to one byte short of the whole. The longest prefixes can already
  // hold all the text, so decoding must insist on the complete end code and not stop once the
  // announced size is reached.
  for (std::size_t size = 0; size < stream.size(); ++size) {
    const Bytes prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(Decompress(prefix), CorruptFileError) << size;
  }
}

}  // namespace
}  // namespace morvane
