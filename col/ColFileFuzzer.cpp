// libFuzzer target: any bytes read as a .COL file, under the rules of both
// games, end in a complete read or in one of the converter's own errors.
#include <cstdint>
#include <string>

#include "col/ColFile.h"
#include "fuzz/FuzzSupport.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto path = morvane::fuzz::WorkFolder() / "TR00.COL";
  morvane::fuzz::WriteBytes(path, data, size);
  for (bool isNfs3 : {false, true}) {
    morvane::ForwardReader reader(path);
    morvane::Conversion c(isNfs3, morvane::fuzz::WorkFolder(), [](const std::string&) {});
    c.Model.Input = &reader;
    try {
      morvane::ReadColFile(c);
    } catch (const morvane::Error&) {
      // A rejected file is a correct outcome; anything else escapes and is a finding.
    }
  }
  return 0;
}
