#include "tex/PictureEncoder.h"

#include <algorithm>

#include "tex/ColourMapping.h"

namespace morvane {
namespace {

using namespace picture_layout;

struct ChannelField {
  int Shift = 0;
  int Bits = 0;  // 0: the type does not store the channel
};

// Where the channels of a type that is not palette indices lie in its
// stored value: red, green, blue, alpha.
struct ChannelLayout {
  TexelCoding Coding;
  ChannelField Channels[4];
};

constexpr ChannelLayout kChannelLayouts[] = {
    {TexelCoding::kRgb565Keyed, {{11, 5}, {5, 6}, {0, 5}, {0, 0}}},
    {TexelCoding::kArgb1555, {{10, 5}, {5, 5}, {0, 5}, {15, 1}}},
    {TexelCoding::kArgb4444, {{8, 4}, {4, 4}, {0, 4}, {12, 4}}},
    {TexelCoding::kBgr888, {{16, 8}, {8, 8}, {0, 8}, {0, 0}}},
    {TexelCoding::kRgb888, {{0, 8}, {8, 8}, {16, 8}, {0, 0}}},
    {TexelCoding::kBgra8888, {{16, 8}, {8, 8}, {0, 8}, {24, 8}}},
    {TexelCoding::kPlayStation, {{0, 5}, {5, 5}, {10, 5}, {0, 0}}},
};

const ChannelLayout& LayoutOf(TexelCoding coding) {
  return *std::find_if(std::begin(kChannelLayouts), std::end(kChannelLayouts),
                       [coding](const ChannelLayout& layout) { return layout.Coding == coding; });
}

// The value of a type with a see-through key (5:6:5, PlayStation) that
// stands for a see-through texel.
std::optional<uint32_t> SeeThroughKey(TexelCoding coding) {
  if (coding == TexelCoding::kRgb565Keyed) return kRgb565Key;
  if (coding == TexelCoding::kPlayStation) return 0x0000;
  return std::nullopt;
}

uint32_t NarrowedValue(const ChannelLayout& layout, const Rgba& colour) {
  uint32_t value = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const ChannelField& field = layout.Channels[k];
    if (field.Bits > 0) value |= NarrowChannel(colour[k], field.Bits) << field.Shift;
  }
  return value;
}

// A visible colour whose nearest value is the see-through key moves one
// step in one channel, to the nearest value that shows.
uint32_t NearestVisible(const ChannelLayout& layout, const Rgba& colour, uint32_t value) {
  uint32_t best = value;
  double bestDistance = -1;
  for (std::size_t k = 0; k < 3; ++k) {
    const ChannelField& field = layout.Channels[k];
    const uint32_t mask = ((1u << field.Bits) - 1) << field.Shift;
    for (const int step : {1, -1}) {
      const uint32_t channel = ((value & mask) >> field.Shift) + static_cast<uint32_t>(step);
      if (channel >= (1u << field.Bits)) continue;  // also below 0, wrapped
      const uint32_t candidate = (value & ~mask) | (channel << field.Shift);
      const Rgba shown = TexelColour(layout.Coding, candidate);
      if (shown[3] == kTransparent) continue;
      const double distance = RgbDistance(shown, colour);
      if (bestDistance < 0 || distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

uint32_t DirectValue(TexelCoding coding, const Rgba& colour) {
  const ChannelLayout& layout = LayoutOf(coding);
  const std::optional<uint32_t> key = SeeThroughKey(coding);
  if (key && IsSeeThrough(colour)) return *key;
  const uint32_t value = NarrowedValue(layout, colour);
  return key && value == *key ? NearestVisible(layout, colour, value) : value;
}

}  // namespace

std::vector<std::size_t> EncodeChangedTexels(std::span<uint8_t> pixels, int32_t rowBytes,
                                             const PixelFormat& format,
                                             const std::optional<Palette>& palette,
                                             const RgbaImage& original,
                                             const RgbaImage& replacement) {
  std::optional<PaletteMatcher> matcher;
  if (palette) matcher.emplace(*palette);
  std::vector<std::size_t> changed;
  for (int32_t y = 0; y < original.Height; ++y) {
    const auto row =
        pixels.subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes),
                       static_cast<std::size_t>(rowBytes));
    for (int32_t x = 0; x < original.Width; ++x) {
      const std::size_t texel =
          static_cast<std::size_t>(y) * static_cast<std::size_t>(original.Width) +
          static_cast<std::size_t>(x);
      const Rgba wanted = replacement.Texel(texel);
      if (SameTexel(original.Texel(texel), wanted)) continue;
      const uint32_t value = format.Coding == TexelCoding::kIndex
                                 ? matcher->Nearest(wanted)
                                 : DirectValue(format.Coding, wanted);
      StoreValue(row, format, static_cast<std::size_t>(x), value);
      changed.push_back(texel);
    }
  }
  return changed;
}

}  // namespace morvane
