// libFuzzer target: any bytes read as a .COL file, under the rules of both
// games, end in a complete read and its entering into the conversion's
// tables, or in one of the converter's own errors.
#include <cstdint>
#include <span>
#include <string>

#include "col/ColTrack.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  for (bool isNfs3 : {false, true}) {
    morvane::ForwardReader reader("TR00.COL", std::span<const uint8_t>(data, size));
    try {
      const morvane::ColDocument document = morvane::ReadColDocument(reader, isNfs3);
      morvane::BuildColTrack(document, reader.FileName(), [](const std::string&) {});
    } catch (const morvane::Error&) {
      // A rejected file is a correct outcome; anything else escapes and is a finding.
    }
  }
  return 0;
}
