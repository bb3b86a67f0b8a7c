// The 64-bit FNV-1a hash: the published values of short texts, the same
// hash however the bytes are split, and a whole file read in pieces.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Errors.h"
#include "model/Fnv1a64.h"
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

// A file of three read chunks and a bit, whose every byte counts: one byte
// changed at the end changes the hash.
TEST(Fnv1a64, FileHashCoversEveryByteInOrder) {
  testing::TempDir dir;
  std::vector<uint8_t> bytes(3 * 65536 + 17);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 256);
  composer::WriteFile(dir / "TR00.TRK", bytes);
  Fnv1a64 whole;
  whole.Add(bytes);
  EXPECT_EQ(Fnv1a64OfFile(dir / "TR00.TRK"), whole.Value());

  Fnv1a64 split;
  split.Add(std::span(bytes).first(5));
  split.Add(std::span(bytes).subspan(5));
  EXPECT_EQ(split.Value(), whole.Value());

  bytes.back() ^= 1;
  composer::WriteFile(dir / "TR00.TRK", bytes);
  EXPECT_NE(Fnv1a64OfFile(dir / "TR00.TRK"), whole.Value());

  composer::WriteFile(dir / "EMPTY.COL", {});
  EXPECT_EQ(Fnv1a64OfFile(dir / "EMPTY.COL"), Fnv1a64::kOffsetBasis);
  EXPECT_THROW(Fnv1a64OfFile(dir / "MISSING.COL"), InputOutputError);
}

}  // namespace
}  // namespace morvane
