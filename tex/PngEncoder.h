#pragma once

#include <cstdint>
#include <vector>

#include "tex/RgbaImage.h"

namespace morvane {

// The PNG file's bytes of an image whose RGBA bytes match its size, of at
// least one texel. The one place that knows the PNG library, so that a build
// without it can put another encoder here.
std::vector<uint8_t> EncodePng(const RgbaImage& image);

}  // namespace morvane
