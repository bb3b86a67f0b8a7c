#include "tex/ColourMapping.h"

#include <cmath>
#include <limits>

namespace morvane {
namespace {

int32_t SquaredDistance(const Rgba& a, const Rgba& b, std::size_t channels) {
  int32_t sum = 0;
  for (std::size_t k = 0; k < channels; ++k) {
    const int32_t d = int32_t{a[k]} - int32_t{b[k]};
    sum += d * d;
  }
  return sum;
}

}  // namespace

uint32_t NarrowChannel(uint8_t channel, int bits) {
  const uint32_t largest = (1u << bits) - 1;
  const uint32_t guess = (channel * largest + 127) / 255;
  uint32_t best = guess;
  for (uint32_t value : {guess - 1, guess + 1}) {
    if (value > largest) continue;  // also below 0, wrapped
    if (std::abs(WidenChannel(value, bits) - channel) <
        std::abs(WidenChannel(best, bits) - channel)) {
      best = value;
    }
  }
  return best;
}

double RgbDistance(const Rgba& a, const Rgba& b) { return std::sqrt(SquaredDistance(a, b, 3)); }

uint32_t PaletteMatcher::Nearest(const Rgba& colour) {
  const uint32_t key = (uint32_t{colour[0]} << 24) | (uint32_t{colour[1]} << 16) |
                       (uint32_t{colour[2]} << 8) | colour[3];
  const auto found = found_.find(key);
  if (found != found_.end()) return found->second;
  const uint32_t index = Search(colour);
  found_.emplace(key, index);
  return index;
}

uint32_t PaletteMatcher::Search(const Rgba& colour) const {
  uint32_t best = 0;
  bool bestOfKind = false;
  int32_t bestDistance = std::numeric_limits<int32_t>::max();
  for (uint32_t index = 0; index < palette_.size(); ++index) {
    const Rgba& entry = palette_[index];
    const bool ofKind = IsSeeThrough(entry) == IsSeeThrough(colour);
    const int32_t distance = SquaredDistance(entry, colour, 4);
    if ((ofKind && !bestOfKind) || (ofKind == bestOfKind && distance < bestDistance)) {
      best = index;
      bestOfKind = ofKind;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace morvane
