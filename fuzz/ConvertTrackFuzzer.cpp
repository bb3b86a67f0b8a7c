// libFuzzer target: a whole conversion of one input split into a .COL and a
// .TRK file ends in a converted track or in one of the converter's own errors.
// The inputs are read from memory; the .lwo files and the .glb file are
// written into a folder of the fuzzing process's own.
//
// Input layout: byte 0 bit 0 selects the game (1: PlayStation), bytes 1..4
// the little-endian length of the .COL part that follows; the rest is the
// .TRK file. A length beyond the input takes all of it.
#include <cstdint>
#include <span>
#include <string>

#include "app/ConvertTrack.h"
#include "fuzz/FuzzSupport.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool isNfs3 = (data[0] & 1) != 0;
  uint32_t colSize = 0;
  for (int i = 0; i < 4; ++i) colSize |= static_cast<uint32_t>(data[1 + i]) << (8 * i);
  const std::span<const uint8_t> rest(data + 5, size - 5);
  const std::size_t colBytes = colSize < rest.size() ? colSize : rest.size();

  morvane::ForwardReader col(isNfs3 ? "ZTR00.COL" : "TR00.COL", rest.first(colBytes));
  morvane::ForwardReader trk(isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK", rest.subspan(colBytes));
  const auto log = [](const std::string&) {};
  morvane::Conversion c(isNfs3, morvane::fuzz::WorkFolder(), log);
  morvane::LwoOutput lwo(log);
  morvane::GlbOutput glb(log);
  morvane::OutputSink* const outputs[] = {&lwo, &glb};
  try {
    morvane::ConvertInputs(c, col, trk, outputs);
  } catch (const morvane::Error&) {
    // A rejected track is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
