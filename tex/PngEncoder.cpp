// EncodePng through libpng's simplified writing interface, which reports its
// failures in the image structure instead of jumping out of the caller.
#include <png.h>

#include <string>

#include "model/Errors.h"
#include "tex/PngEncoder.h"

namespace morvane {

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
  png_image description{};
  description.version = PNG_IMAGE_VERSION;
  description.width = static_cast<png_uint_32>(image.Width);
  description.height = static_cast<png_uint_32>(image.Height);
  description.format = PNG_FORMAT_RGBA;
  const png_int_32 rowStride = image.Width * kRgbaBytes;
  png_alloc_size_t size = 0;
  // The first call only measures; the second writes into a buffer of that size.
  if (png_image_write_get_memory_size(description, size, 0, image.Rgba.data(), rowStride,
                                      nullptr) != 0) {
    std::vector<uint8_t> bytes(size);
    if (png_image_write_to_memory(&description, bytes.data(), &size, 0, image.Rgba.data(),
                                  rowStride, nullptr) != 0) {
      bytes.resize(size);
      return bytes;
    }
  }
  const std::string reason = description.message;
  png_image_free(&description);
  throw InputOutputError("cannot encode a PNG image of " + std::to_string(image.Width) + " x " +
                         std::to_string(image.Height) + " texels: " + reason);
}

}  // namespace morvane
