// libFuzzer target: any bytes read as a .COL file, under the rules of both
// games, end in a complete read or in one of the converter's own errors.
#include <cstdint>
#include <span>
#include <string>

#include "col/ColFile.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  for (bool isNfs3 : {false, true}) {
    morvane::ForwardReader reader("TR00.COL", std::span<const uint8_t>(data, size));
    morvane::Conversion c(isNfs3, ".", [](const std::string&) {});
    c.Model.Input = &reader;
    try {
      morvane::ReadColFile(c);
    } catch (const morvane::Error&) {
      // A rejected file is a correct outcome; anything else escapes and is a finding.
    }
  }
  return 0;
}
