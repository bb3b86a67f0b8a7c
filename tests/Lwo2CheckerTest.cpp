/*
 * Tests that CheckLwo2 can tell a sound LWO2 file from a damaged one. A small file written through
 * the fixture must pass; each case then damages a fresh copy in one respect and must raise
 * std::runtime_error. Most cases find their place by searching for an ID and adding a byte offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/LwoFixture.h"

namespace morvane {
namespace {

using testing::Bytes;
using testing::CheckLwo2;
using testing::LwoFixture;

// Offset of the first occurrence of an ID in the file.
std::size_t Find(const Bytes& bytes, const std::string& id) {
  const auto at = std::search(bytes.begin(), bytes.end(), id.begin(), id.end());
  if (at == bytes.end()) throw std::runtime_error("no " + id);
  return static_cast<std::size_t>(at - bytes.begin());
}

// The checker accepts a written file and rejects each kind of damage.
TEST(Lwo2Checker, RejectsBrokenLengthsAndIndices) {
  LwoFixture f;
  // Five points with a polygon on points 0 to 3 make index 5 out of range in POLS, while index 4
  // in VMAD names a point that exists but is no corner of the polygon.
  f.AddPoints(5);
  f.AddPolygon({1, 2, 3, 4}, 1);
  f.Write();
  const Bytes good = f.FileBytes();
  ASSERT_NO_THROW(CheckLwo2(good));

  const struct {
    const char* fault;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"FORM length", [](Bytes& b) { b[7] += 2; }},
      {"trailing bytes", [](Bytes& b) { b.push_back(0); b.push_back(0); }},
      {"chunk length", [](Bytes& b) { b[Find(b, "LAYR") + 7] -= 2; }},
      {"odd chunk length", [](Bytes& b) { b[Find(b, "LAYR") + 7] -= 1; }},
      {"subchunk length", [](Bytes& b) { b[Find(b, "SIDE") + 5] = 4; }},
      {"nested subchunk length", [](Bytes& b) { b[Find(b, "CSYS") + 5] = 4; }},
      {"POLS point", [](Bytes& b) { b[Find(b, "FACE") + 7] = 5; }},
      {"PTAG tag", [](Bytes& b) { b[Find(b, "PTAG") + 15] = 1; }},
      {"VMAD point", [](Bytes& b) { b[Find(b, "Texture01") + 11] = 4; }},
      {"IMAG clip", [](Bytes& b) { b[Find(b, "IMAG") + 7] = 2; }},
      {"unknown chunk", [](Bytes& b) { b[Find(b, "LAYR")] = 'X'; }},
  };
  for (const auto& c : cases) {
    Bytes bad = good;
    c.damage(bad);
    EXPECT_THROW(CheckLwo2(bad), std::runtime_error) << c.fault;
  }
}

}  // namespace
}  // namespace morvane
