#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tex/ColourMapping.h"

namespace morvane {
namespace {

// Every 8-bit channel narrows to a value whose widening is as near as any.
TEST(ColourMapping, ChannelsNarrowToTheNearestValueTheirBitsHold) {
  for (int bits : {1, 4, 5, 6, 8}) {
    SCOPED_TRACE(bits);
    for (int channel = 0; channel < 256; ++channel) {
      const uint32_t narrowed = NarrowChannel(static_cast<uint8_t>(channel), bits);
      ASSERT_LT(narrowed, 1u << bits);
      int nearest = 256;
      for (uint32_t value = 0; value < (1u << bits); ++value) {
        nearest = std::min(nearest, std::abs(WidenChannel(value, bits) - channel));
      }
      EXPECT_EQ(std::abs(WidenChannel(narrowed, bits) - channel), nearest) << channel;
    }
  }
  EXPECT_EQ(WidenChannel(31, 5), Widen5(31));
  EXPECT_EQ(WidenChannel(17, 6), Widen6(17));
  EXPECT_EQ(WidenChannel(9, 4), Widen4(9));
}

TEST(ColourMapping, PalettesGiveTheNearestColourOfTheKindAsked) {
  const std::vector<Rgba> palette = {
      {0, 0, 0, 255}, {250, 0, 0, 255}, {250, 0, 0, 255}, {0, 250, 0, 255}, {255, 0, 0, 0}};
  const std::vector<Rgba> opaque = {{0, 0, 0, 255}, {200, 200, 200, 255}};
  const struct {
    const char* Name;
    const std::vector<Rgba>& Palette;
    Rgba Colour;
    uint32_t Expected;
  } cases[] = {
      {"nearest visible colour", palette, {200, 20, 10, 255}, 1},
      {"the lowest of equal entries", palette, {250, 0, 0, 255}, 1},
      {"a visible colour never takes the see-through entry", palette, {255, 0, 0, 255}, 1},
      {"see-through takes the see-through entry", palette, {0, 250, 0, 0}, 4},
      {"translucent below 128 is see-through", palette, {0, 250, 0, 127}, 4},
      {"128 and above shows", palette, {0, 250, 0, 128}, 3},
      {"no see-through entry: the nearest of all", opaque, {190, 190, 190, 0}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    PaletteMatcher matcher(c.Palette);
    EXPECT_EQ(matcher.Nearest(c.Colour), c.Expected);
    EXPECT_EQ(matcher.Nearest(c.Colour), c.Expected);  // found again
  }
}

}  // namespace
}  // namespace morvane
