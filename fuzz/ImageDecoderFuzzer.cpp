// libFuzzer target: any bytes read as an edited picture's image file (a
// PNG or BMP file that Blender or a paint program wrote, or anything else) end in a
// decoded image of the size asked for or in one of the converter's own
// errors, within the memory that size needs. Everything stays in memory.
//
// Input layout: byte 0 the picture's width less 1, byte 1 its height less
// 1 (pictures of 1 to 256 texels a side); the rest is the image file.
#include <cstdint>
#include <span>
#include <string>

#include "model/Errors.h"
#include "tex/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int32_t width = data[0] + 1;
  const int32_t height = data[1] + 1;
  try {
    const morvane::DecodedImage decoded =
        morvane::DecodeImageFile(std::span(data + 2, size - 2), "0042.png", width, height);
    if (decoded.Image.Rgba.size() != static_cast<std::size_t>(width * height * 4)) __builtin_trap();
  } catch (const morvane::Error&) {
    // A refused file is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
