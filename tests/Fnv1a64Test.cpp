// The 64-bit FNV-1a hash: the published values of short texts, the same
// hash however the bytes are split, and a whole file hashed by the reader
// that reads it, whatever it reads and skips.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/Fnv1a64.h"
#include "model/ForwardReader.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

uint64_t HashOf(std::string_view text) {
  Fnv1a64 hash;
  hash.Add(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return hash.Value();
}

TEST(Fnv1a64, GivesThePublishedValues) {
  const struct {
    std::string_view Text;
    uint64_t Hash;
  } cases[] = {
      {"", 0xcbf29ce484222325},
      {"a", 0xaf63dc4c8601ec8c},
      {"foobar", 0x85944171f73967e8},
  };
  for (const auto& c : cases) EXPECT_EQ(HashOf(c.Text), c.Hash) << '"' << c.Text << '"';
}

TEST(Fnv1a64, SplitBytesHashAsWholeOnes) {
  std::vector<uint8_t> bytes(1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  Fnv1a64 whole;
  whole.Add(bytes);
  Fnv1a64 split;
  split.Add(std::span(bytes).first(5));
  split.Add(std::span(bytes).subspan(5));
  EXPECT_EQ(split.Value(), whole.Value());
}

// A file of three of the reader's chunks and a bit, read as a conversion
// reads: a few records, a skip within the bytes read ahead, one beyond them
// (where a reader that does not hash moves the file position), then the
// rest. Every byte counts, in order; in memory the same.
TEST(Fnv1a64, AReaderHashesEveryByteItPassesAndTheRest) {
  testing::TempDir dir;
  std::vector<uint8_t> bytes(3 * 65536 + 17);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  Fnv1a64 whole;
  whole.Add(bytes);
  const auto hashAsConverted = [](ForwardReader& in) {
    in.HashAsRead();
    in.Read(24, "header");
    in.SkipTo(100, "a record");
    in.Read(8, "a record");
    in.SkipTo(2 * 65536 + 3, "a far record");
    in.Read(4, "a far record");
    return in.HashToEnd();
  };
  composer::WriteFile(dir / "TR00.TRK", bytes);
  ForwardReader file(dir / "TR00.TRK");
  EXPECT_EQ(hashAsConverted(file), whole.Value());
  ForwardReader memory("TR00.TRK", bytes);
  EXPECT_EQ(hashAsConverted(memory), whole.Value());

  bytes.back() ^= 1;
  ForwardReader changed("TR00.TRK", bytes);
  EXPECT_NE(hashAsConverted(changed), whole.Value());

  ForwardReader empty("EMPTY.COL", {});
  empty.HashAsRead();
  EXPECT_EQ(empty.HashToEnd(), Fnv1a64::kOffsetBasis);
  ForwardReader begun("TR00.TRK", bytes);
  begun.Read(1, "a byte");
  EXPECT_THROW(begun.HashAsRead(), Error) << "a hash begins at the first byte";
}

}  // namespace
}  // namespace morvane
