#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace morvane {

// A texture's image as the glTF output embeds it: a whole PNG file.
struct EmbeddedImage {
  std::vector<uint8_t> Png;
  bool HasTransparency = false;  // some pixel is not fully opaque: the material masks
};

// Gives the decoded image of a texture number, or nothing when there is none.
using ImageSource = std::function<std::optional<EmbeddedImage>(int32_t textureNumber)>;

}  // namespace morvane
