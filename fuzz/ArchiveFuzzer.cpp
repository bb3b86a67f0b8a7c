// libFuzzer target: any bytes read as a track's picture archive (an FSH or
// PSH archive, plain or compressed whole, with plain or compressed
// pictures) end, for the archive and for each of its pictures, in a decoded
// picture, a logged absence or one of the converter's own errors. Everything
// stays in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "tex/TextureArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    const morvane::TextureArchive archive("TR000.QFS", std::vector<uint8_t>(data, data + size),
                                          [](const std::string&) {});
    // One number past the pictures takes the path of a missing picture.
    for (int32_t number = 0; number <= archive.PictureCount(); ++number) {
      try {
        archive.DecodePicture(number);
      } catch (const morvane::Error&) {
        // A damaged picture fails alone; the others are still decoded.
      }
    }
  } catch (const morvane::Error&) {
    // A rejected archive is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
