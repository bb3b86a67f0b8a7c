// EncodePng through stb_image_write, a header-only encoder that builds the
// same way for Linux and for Windows, so both write the same bytes.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <string>

#include "model/Errors.h"
#include "tex/PngEncoder.h"

namespace morvane {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
  const auto* first = static_cast<const uint8_t*>(data);
  bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
  std::vector<uint8_t> bytes;
  // The encoder fails only when it cannot allocate its buffers.
  if (stbi_write_png_to_func(AppendBytes, &bytes, image.Width, image.Height, kRgbaBytes,
                             image.Rgba.data(), image.Width * kRgbaBytes) == 0) {
    throw InputOutputError("cannot encode a PNG image of " + std::to_string(image.Width) + " x " +
                           std::to_string(image.Height) + " texels: out of memory");
  }
  return bytes;
}

}  // namespace morvane
