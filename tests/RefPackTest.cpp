#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "model/ForwardReader.h"
#include "support/MessageOf.h"
#include "support/RefPackCommands.h"
#include "support/Streams.h"
#include "tex/Compression.h"

namespace morvane {
namespace {

using composer::Bytes;
using testing::MessageOf;
using testing::ParseRefPackCommands;
using testing::RefPackCommand;

using testing::Concat;
using testing::Decompress;
using testing::Text;

// A `10 FB` header announcing `size` bytes.
Bytes Header(uint32_t size) {
  // The size is stored high byte first in three bytes, so it must stay below 2^24; 16464 (0x4050)
  // becomes 00 40 50.
  return {0x10, 0xFB, static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 8),
          static_cast<uint8_t>(size)};
}

// `count` bytes of a slowly varying pattern.
Bytes Distinct(std::size_t count) {
  Bytes out(count);
  // 7 and 251 share no factor, so 251 consecutive bytes from a block's start are all different,
  // and the next block is shifted by one (k = 0 gives 0, k = 251 gives 1). A copy taken from one
  // byte off therefore yields other bytes.
  for (std::size_t k = 0; k < count; ++k) out[k] = static_cast<uint8_t>((k * 7 + k / 251) % 251);
  return out;
}

// `data`, a multiple of 112 bytes, as literal runs of the longest kind
// (command FB), so that the copies after them can reach far back.
Bytes AsLiteralRuns(const Bytes& data) {
  Bytes out;
  // The command byte FB stands for ((0xFB & 0x1F) << 2) + 4 = 112 literals. Data of any other
  // length would make the last run read past its end.
  for (std::size_t k = 0; k < data.size(); k += 112) {
    out.push_back(0xFB);
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(k),
               data.begin() + static_cast<std::ptrdiff_t>(k + 112));
  }
  return out;
}

// The bytes that a copy of `length` from `distance` back appends to `data`. The modulo models a
// copy that overlaps its own output: "uvw" with distance 2 gives v, w, v, w and so on. `distance`
// must lie between 1 and the size of `data`.
Bytes Repeat(const Bytes& data, std::size_t distance, std::size_t length) {
  Bytes out;
  const std::size_t from = data.size() - distance;
  for (std::size_t k = 0; k < length; ++k) out.push_back(data[from + k % distance]);
  return out;
}

// One hand-written stream. The header is left out because the test builds it from the size of
// Expected, which keeps the announced size and the output in step.
struct StreamCase {
  const char* Name;
  Bytes Commands;  // after the header
  Bytes Expected;
};

// Streams written by hand, one per command form and its limits.
std::vector<StreamCase> HandMadeStreams() {
  // Each length is the first multiple of 112 that reaches the farthest distance of a copy form:
  // 1120 for 1024, 16464 for 16384 and 131152 for 131072.
  const Bytes p1024 = Distinct(1120);
  const Bytes p16384 = Distinct(16464);
  const Bytes p131072 = Distinct(131152);
  // The copy commands pack literal count, length and distance into their bits. In 0A 01 the low
  // two bits give 2 literals, the next three give 2 + 3 = 5 bytes, and the second byte gives
  // distance 1 + 1 = 2. In CF 00 01 FF the literals are 3, the distance is 1 + 1 = 2 and the
  // length is 768 + 255 + 5 = 1028. Literals are written before the copy reads, so a copy may
  // start in its own literals.
  return {
      {"a literal run of 4 and a stop", {0xE0, 'a', 'b', 'c', 'd', 0xFC}, Text("abcd")},
      {"the longest literal run, 112 bytes", Concat({AsLiteralRuns(Distinct(112)), {0xFC}}),
       Distinct(112)},
      {"a stop with 3 literals", {0xFF, 'x', 'y', 'z'}, Text("xyz")},
      {"a stop with no literal and no output", {0xFC}, {}},
      {"2-byte command: 2 literals, then 5 bytes from 2 back, overlapping",
       {0x0A, 0x01, 'a', 'b', 0xFC}, Text("abababa")},
      {"2-byte command: 10 bytes from 1 back", {0x1D, 0x00, 'x', 0xFC}, Text("xxxxxxxxxxx")},
      {"2-byte command: 3 bytes from 1024 back",
       Concat({AsLiteralRuns(p1024), {0x60, 0xFF, 0xFC}}),
       Concat({p1024, Repeat(p1024, 1024, 3)})},
      {"3-byte command: 1 literal, then 67 bytes from 1 back",
       {0xBF, 0x40, 0x00, 'q', 0xE0, 'a', 'b', 'c', 'd', 0xFC},
       Concat({Text("q"), Bytes(67, 'q'), Text("abcd")})},
      {"3-byte command: 4 bytes from 16384 back",
       Concat({AsLiteralRuns(p16384), {0x80, 0x3F, 0xFF, 0xFC}}),
       Concat({p16384, Repeat(p16384, 16384, 4)})},
      {"4-byte command: 3 literals, then 1028 bytes from 2 back",
       {0xCF, 0x00, 0x01, 0xFF, 'u', 'v', 'w', 0xFC},
       Concat({Text("uvw"), Repeat(Text("uvw"), 2, 1028)})},
      {"4-byte command: 5 bytes from 131072 back",
       Concat({AsLiteralRuns(p131072), {0xD0, 0xFF, 0xFF, 0x00, 0xFC}}),
       Concat({p131072, Repeat(p131072, 131072, 5)})},
  };
}

TEST(RefPack, DecodesEveryCommandFormWrittenByHand) {
  for (const StreamCase& c : HandMadeStreams()) {
    SCOPED_TRACE(c.Name);
    const Bytes stream = Concat({Header(static_cast<uint32_t>(c.Expected.size())), c.Commands});
    EXPECT_EQ(Decompress(stream), c.Expected);
  }
}

// The command forms an encoded stream uses: 2, 3, 4 (copies), 1 (literal
// run), 0 (stop).
std::set<int> CommandForms(const Bytes& stream) {
  std::set<int> forms;
  for (const RefPackCommand& command : ParseRefPackCommands(stream)) forms.insert(command.Form);
  return forms;
}

TEST(RefPack, EncodedStreamsRoundTripInTheGamesFormsAndUseEveryCommandForm) {
  std::mt19937 random(11);
  Bytes noise(140000);
  for (uint8_t& byte : noise) byte = static_cast<uint8_t>(random());
  // Short and long repeats near and far: every copy form is needed.
  Bytes mixed = noise;
  const std::pair<std::ptrdiff_t, std::ptrdiff_t> repeats[] = {
      {100, 6}, {700, 40}, {9000, 40}, {20000, 40}, {120000, 300}};
  for (const auto& [distance, length] : repeats) {
    const Bytes copy(mixed.end() - distance, mixed.end() - distance + length);
    mixed.insert(mixed.end(), copy.begin(), copy.end());
    mixed.insert(mixed.end(), noise.begin(), noise.begin() + 9);
  }
  mixed.insert(mixed.end(), 5000, 'z');
  const struct {
    const char* Name;
    Bytes Data;
  } cases[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"text", Text("the road, the road, the road goes on and on and on")},
      {"noise", noise},
      {"repeats near and far", mixed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes stream = composer::CompressRefPack(c.Data);
    EXPECT_EQ(Decompress(stream), c.Data);
    ParseRefPackCommands(stream);  // fails the test on any other form
  }
  EXPECT_EQ(CommandForms(composer::CompressRefPack(mixed)), (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(RefPack, DamagedStreamsAreCorruptFilesNamingTheOffset) {
  // Offsets count from the first header byte and show how far decoding got. Without a stop command
  // the stream ends at 5 + 1 + 4 = 10. In the copy from before the start, the literal is written
  // first, so the error comes at byte 8 with 1 byte written and a distance of 2. Output that would
  // be too long is refused before its literals are taken, at byte 6.
  const struct {
    const char* Name;
    Bytes Stream;
    std::string Message;
  } cases[] = {
      {"no stop command", Concat({Header(4), {0xE0, 'a', 'b', 'c', 'd'}}),
       "TR000.QFS, at byte 10 (0xA): RefPack stream ends without a stop command"},
      {"copy from before the start", Concat({Header(5), {0x01, 0x01, 'a', 0xFC}}),
       "TR000.QFS, at byte 8 (0x8): RefPack copy from 2 bytes back reaches before the start of "
       "the output (1 bytes written)"},
      {"literals past the end of the input", Concat({Header(8), {0xE1, 'a', 'b', 'c'}}),
       "TR000.QFS, at byte 6 (0x6): RefPack stream ends inside literal bytes: need 8 bytes, 3 left"},
      {"command past the end of the input", Concat({Header(8), {0xC0, 0x00}}),
       "TR000.QFS, at byte 6 (0x6): RefPack stream ends inside a 4-byte command: need 3 bytes, 1 "
       "left"},
      {"output longer than announced", Concat({Header(2), {0xE0, 'a', 'b', 'c', 'd', 0xFC}}),
       "TR000.QFS, at byte 6 (0x6): RefPack output grows past the 2 bytes its header announces"},
      {"copy longer than announced", Concat({Header(4), {0x05, 0x00, 'a', 0xFC}}),
       "TR000.QFS, at byte 8 (0x8): RefPack output grows past the 4 bytes its header announces"},
      {"output shorter than announced", Concat({Header(8), {0xE0, 'a', 'b', 'c', 'd', 0xFC}}),
       "TR000.QFS, at byte 11 (0xB): RefPack stream stops after 4 of the 8 bytes its header "
       "announces"},
      {"header cut short", {0x10, 0xFB, 0x00},
       "TR000.QFS, at byte 2 (0x2): RefPack stream ends inside the RefPack header: need 3 bytes, 1 "
       "left"},
      {"header flags cut short", {0x10},
       "TR000.QFS, at byte 0 (0x0): compressed stream ends inside its header: need 2 bytes, 1 left"},
      {"4-byte size past 2 GiB", {0x90, 0xFB, 0x80, 0x00, 0x00, 0x00, 0xFC},
       "TR000.QFS, at byte 6 (0x6): RefPack header announces 2147483648 bytes, more than the 2 GiB "
       "this converter reads"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MessageOf<CorruptFileError>([&] { Decompress(c.Stream); }), c.Message);
  }
}

// Flag 0x01 puts the compressed size before the decompressed size, and
// flag 0x80 makes both sizes 4 bytes long; the same commands follow.
TEST(RefPack, HeaderFlagsSetTheSizeFields) {
  const Bytes commands{0xE0, 'a', 'b', 'c', 'd', 0xFC};
  // The compressed size counts the header as well as the 6 command bytes: 8 + 6 = 14 for 11 FB and
  // 10 + 6 = 16 for 91 FB.
  const struct {
    const char* Name;
    Bytes Header;
  } cases[] = {
      {"10 FB: 3-byte size", {0x10, 0xFB, 0, 0, 4}},
      {"11 FB: 3-byte compressed size, then size", {0x11, 0xFB, 0, 0, 14, 0, 0, 4}},
      {"90 FB: 4-byte size", {0x90, 0xFB, 0, 0, 0, 4}},
      {"91 FB: 4-byte compressed size, then size", {0x91, 0xFB, 0, 0, 0, 16, 0, 0, 0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Decompress(Concat({c.Header, commands})), Text("abcd"));
  }
}

// Headers of other kinds, such as the Huffman coding of `30 FB`-`35 FB`, are
// refused, naming their two bytes.
TEST(RefPack, OtherHeadersAreUnsupportedCompression) {
  for (uint8_t flags : {0x30, 0x32, 0x35, 0x12, 0x00, 0x48}) {
    // Seven bytes follow the two header bytes, so the refusal comes from the flags and not from a
    // stream cut short.
    const Bytes stream{flags, 0xFB, 0, 0, 0, 0, 0, 0, 0xFC};
    char expected[128];
    std::snprintf(expected, sizeof expected,
                  "unsupported compression: header bytes %02X FB, expected 10 FB, 11 FB, 90 FB, 91 FB, "
                  "46 FB or 47 FB",
                  flags);
    EXPECT_NE(MessageOf<CorruptFileError>([&] { Decompress(stream); }).find(expected),
              std::string::npos);
  }
  // Recognising a header is wider than decoding it: 30 FB counts as compressed although Decompress
  // refuses it, while an SHPI file does not.
  EXPECT_TRUE(StartsWithCompressionHeader(Bytes{0x30, 0xFB}));
  EXPECT_FALSE(StartsWithCompressionHeader(Text("SHPI")));
}

TEST(RefPack, EveryPrefixOfAStreamIsACorruptFile) {
  // Text repeated at both ends around a varied middle gives the stream both literals and copies,
  // so the cuts fall at different kinds of places.
  const Bytes data = Concat({Text("abcabcabcabc"), Distinct(300), Text("abcabcabcabc")});
  const Bytes stream = composer::CompressRefPack(data);
  // Size 0 is included and the full size is not, as the whole stream is valid.
  for (std::size_t size = 0; size < stream.size(); ++size) {
    const Bytes prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_THROW(Decompress(prefix), CorruptFileError) << size;
  }
}

}  // namespace
}  // namespace morvane
