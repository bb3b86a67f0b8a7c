#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tex/PictureLayout.h"
#include "tex/RgbaImage.h"

namespace morvane {

// Writes into `pixels`, the stored rows of a picture of `format` (rows of
// `rowBytes`, as many as the picture is high), every texel of `replacement`
// that differs from `original`, the picture's decoding. Texels that are
// equal keep their stored values, and so do the bytes between texels; two
// see-through texels are equal whatever their colours. A changed texel
// takes the nearest value its type holds:
// - palette indices the nearest colour of `palette`, which is never
//   changed (so index 255 of a keyed palette only for see-through texels);
// - 5:6:5 the key 0x07C0 when see-through, never when visible;
// - PlayStation 15-bit colour 0x0000 when see-through, never when visible
//   (black becomes a near-black one step above it);
// - types with alpha their alpha, narrowed; 24-bit types are opaque.
// Returns the changed texels, by place in row order. Both images are of the
// picture's size.
std::vector<std::size_t> EncodeChangedTexels(std::span<uint8_t> pixels, int32_t rowBytes,
                                             const picture_layout::PixelFormat& format,
                                             const std::optional<picture_layout::Palette>& palette,
                                             const RgbaImage& original,
                                             const RgbaImage& replacement);

}  // namespace morvane
