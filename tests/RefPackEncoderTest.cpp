#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "support/MessageOf.h"
#include "support/RefPackCommands.h"
#include "support/Streams.h"
#include "tex/RefPackEncoder.h"

namespace morvane {
namespace {

using composer::Bytes;
using testing::Concat;
using testing::Decompress;
using testing::MessageOf;
using testing::ParseRefPackCommands;
using testing::RefPackCommand;

// `count` bytes in which no 3 consecutive bytes occur twice: the values
// first, first + 1, ... as three bytes of 6 bits each, tagged 11, 10 and 01
// in their top two bits, so that any 3 consecutive bytes tell both the value
// and the place within it. No byte is below 0x40.
Bytes Unrepeating(std::size_t count, uint32_t first = 0) {
  Bytes out;
  for (uint32_t value = first; out.size() < count; ++value) {
    out.insert(out.end(), {static_cast<uint8_t>(0xC0 | ((value >> 12) & 0x3F)),
                           static_cast<uint8_t>(0x80 | ((value >> 6) & 0x3F)),
                           static_cast<uint8_t>(0x40 | (value & 0x3F))});
  }
  out.resize(count);
  return out;
}

constexpr uint32_t kFreshValues = 1 << 17;  // values no prefix reaches

// `prefix` unrepeating bytes, then `length` bytes repeating those from
// `distance` back (overlapping its own output where distance < length), then
// a byte that no other byte equals and fresh unrepeating bytes, so that the
// repeat is the input's only match of 3 bytes or more.
Bytes WithRepeat(std::size_t prefix, std::size_t distance, std::size_t length) {
  Bytes out = Unrepeating(prefix);
  for (std::size_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
  out.push_back(0x00);
  const Bytes fresh = Unrepeating(9, kFreshValues);
  out.insert(out.end(), fresh.begin(), fresh.end());
  return out;
}

std::vector<RefPackCommand> Copies(const std::vector<RefPackCommand>& commands) {
  std::vector<RefPackCommand> copies;
  for (const RefPackCommand& command : commands) {
    if (command.IsCopy()) copies.push_back(command);
  }
  return copies;
}

// Each copy form at the lengths and distances that bound it, and repeats
// just beyond what a form can carry, which must go out in another form or
// as literals. The literals before a copy ride on it: prefix % 4 of them.
TEST(RefPackEncoder, EachCopyFormAtTheLimitsOfItsLengthAndDistance) {
  using enum RefPackCommand::Kind;
  const struct {
    const char* Name;
    std::size_t Prefix, Distance, Length;
    std::vector<RefPackCommand> Expected;  // the copy commands
  } cases[] = {
      {"2-byte: 3 from 1 back", 5, 1, 3, {{kShortCopy, 1, 3, 1}}},
      {"2-byte: 10 from 1 back", 6, 1, 10, {{kShortCopy, 2, 10, 1}}},
      {"2-byte: 3 from 1024 back", 1027, 1024, 3, {{kShortCopy, 3, 3, 1024}}},
      {"2-byte: 10 from 1024 back", 1024, 1024, 10, {{kShortCopy, 0, 10, 1024}}},
      {"3-byte: 11 from 1 back, one past the 2-byte lengths", 7, 1, 11, {{kMediumCopy, 3, 11, 1}}},
      {"3-byte: 67 from 1 back", 8, 1, 67, {{kMediumCopy, 0, 67, 1}}},
      {"3-byte: 4 from 1025 back", 1025, 1025, 4, {{kMediumCopy, 1, 4, 1025}}},
      {"3-byte: 67 from 1025 back", 1026, 1025, 67, {{kMediumCopy, 2, 67, 1025}}},
      {"3-byte: 4 from 16384 back", 16384, 16384, 4, {{kMediumCopy, 0, 4, 16384}}},
      {"3-byte: 67 from 16384 back", 16387, 16384, 67, {{kMediumCopy, 3, 67, 16384}}},
      {"4-byte: 68 from 1 back, one past the 3-byte lengths", 5, 1, 68, {{kLongCopy, 1, 68, 1}}},
      {"4-byte: 1028 from 1 back", 6, 1, 1028, {{kLongCopy, 2, 1028, 1}}},
      {"4-byte: 5 from 16385 back", 16385, 16385, 5, {{kLongCopy, 1, 5, 16385}}},
      {"4-byte: 1028 from 16385 back", 16386, 16385, 1028, {{kLongCopy, 2, 1028, 16385}}},
      {"4-byte: 5 from 131072 back", 131072, 131072, 5, {{kLongCopy, 0, 5, 131072}}},
      {"4-byte: 1028 from 131072 back", 131075, 131072, 1028, {{kLongCopy, 3, 1028, 131072}}},
      {"1029 from 1 back: the longest copy, then a literal", 4, 1, 1029, {{kLongCopy, 0, 1028, 1}}},
      {"3 from 1025 back: no form carries it", 1025, 1025, 3, {}},
      {"4 from 16385 back: no form carries it", 16385, 16385, 4, {}},
      {"5 from 131073 back: no form reaches it", 131073, 131073, 5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes input = WithRepeat(c.Prefix, c.Distance, c.Length);
    const Bytes stream = CompressRefPack(input);
    EXPECT_EQ(Decompress(stream), input);
    EXPECT_EQ(Copies(ParseRefPackCommands(stream)), c.Expected);
  }
}

// Input without repeats goes out as literal runs of 4 to 112 bytes in steps
// of 4, the last 0 to 3 bytes on the stop; nothing outgrows the worst case
// of 5 + n + ceil(n / 112) + 1 bytes.
TEST(RefPackEncoder, LiteralRunsAndTheStopCarryInputWithoutRepeats) {
  using enum RefPackCommand::Kind;
  const RefPackCommand run4{kLiteralRun, 4, 0, 0};
  const RefPackCommand run112{kLiteralRun, 112, 0, 0};
  const struct {
    std::size_t Size;
    std::vector<RefPackCommand> Expected;
  } cases[] = {
      {0, {{kStop, 0, 0, 0}}},
      {3, {{kStop, 3, 0, 0}}},
      {4, {run4, {kStop, 0, 0, 0}}},
      {7, {run4, {kStop, 3, 0, 0}}},
      {112, {run112, {kStop, 0, 0, 0}}},
      {115, {run112, {kStop, 3, 0, 0}}},
      {116, {run112, run4, {kStop, 0, 0, 0}}},
      {222, {run112, {kLiteralRun, 108, 0, 0}, {kStop, 2, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Size);
    const Bytes input = Unrepeating(c.Size);
    const Bytes stream = CompressRefPack(input);
    EXPECT_EQ(Decompress(stream), input);
    EXPECT_EQ(ParseRefPackCommands(stream), c.Expected);
  }
  const Bytes large = Unrepeating(300000);
  const Bytes stream = CompressRefPack(large);
  EXPECT_EQ(Decompress(stream), large);
  EXPECT_LE(stream.size(), 5 + large.size() + (large.size() + 111) / 112 + 1);
}

// `count` bytes made as an LZ77 decoder makes them: runs of random literals
// and repeats of earlier bytes from random distances within a copy's reach,
// of random lengths, some longer than a copy, some overlapping themselves.
Bytes Repetitive(std::size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes out;
  while (out.size() < count) {
    const uint32_t pick = random();
    if (out.size() < 16 || pick % 3 == 0) {
      const uint32_t length = 1 + pick / 3 % 40;
      for (uint32_t k = 0; k < length; ++k) out.push_back(static_cast<uint8_t>(random()));
    } else {
      const std::size_t distance = 1 + random() % std::min<std::size_t>(out.size(), 131072);
      const uint32_t length = 3 + random() % 1200;
      for (uint32_t k = 0; k < length; ++k) out.push_back(out[out.size() - distance]);
    }
  }
  out.resize(count);
  return out;
}

// Input of several slices: each slice's copies reach back into the slices
// before it, and the stream is the same however many threads parse them.
TEST(RefPackEncoder, SlicesCopyFromTheSlicesBeforeThemOnAnyNumberOfThreads) {
  // A period of 100,000 unrepeating bytes, seven times: after the first,
  // every byte is a copy from 100,000 back, in the later slices too.
  const Bytes period = Unrepeating(100000);
  Bytes periodic;
  for (int k = 0; k < 7; ++k) periodic.insert(periodic.end(), period.begin(), period.end());
  const Bytes stream = CompressRefPack(periodic);
  EXPECT_EQ(Decompress(stream), periodic);
  EXPECT_LT(stream.size(), period.size() + period.size() / 112 + 4 * 700 + 6);
  for (const RefPackCommand& copy : Copies(ParseRefPackCommands(stream))) {
    EXPECT_EQ(copy.Distance, 100000);
  }

  // Inputs of several slices: copies throughout; a slice without any copy, its
  // literals carried into the next slice's first copy; a run through every
  // boundary, each slice's last copy ending at its end; an input ending in
  // the few bytes after the last searched place.
  const struct {
    const char* Name;
    Bytes Input;
    std::size_t Most;  // the most bytes of its stream
  } cases[] = {
      {"copies of every length and distance", Repetitive(1800000, 7), 1800000 / 20},
      {"a slice without copies between slices with them",
       Concat({Repetitive(700000, 8), Unrepeating(1000000), Repetitive(200000, 9)}), 1100000},
      {"a run through every boundary", Concat({Unrepeating(5), Bytes(1500000, 0x55)}), 6000},
      {"the end 5 bytes after a boundary", Repetitive(2 * kRefPackSlice + 5, 10),
       (2 * kRefPackSlice + 5) / 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes alone = CompressRefPack(c.Input, 1);
    EXPECT_EQ(Decompress(alone), c.Input);
    EXPECT_LT(alone.size(), c.Most);
    ParseRefPackCommands(alone);
    for (const unsigned threads : {2u, 3u, 8u}) {
      SCOPED_TRACE(threads);
      EXPECT_EQ(CompressRefPack(c.Input, threads), alone);
    }
    EXPECT_EQ(CompressRefPack(c.Input), alone);
  }
}

TEST(RefPackEncoder, InputBeyondTheThreeByteSizeIsRefused) {
  EXPECT_EQ(MessageOf<RangeError>([] { CompressRefPack(Bytes(kMaxRefPackInput + 1)); }),
            "RefPack: 16777216 bytes are more than the 16777215 a stream's 3-byte size holds");
  const Bytes largest(kMaxRefPackInput, 7);
  EXPECT_EQ(Decompress(CompressRefPack(largest)), largest);
}

}  // namespace
}  // namespace morvane
