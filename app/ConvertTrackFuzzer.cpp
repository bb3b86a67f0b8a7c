// libFuzzer target: a whole conversion of one input split into a .COL and a
// .TRK file ends in a converted track or in one of the converter's own errors.
//
// Input layout: byte 0 bit 0 selects the game (1: PlayStation), bytes 1..4
// the little-endian length of the .COL part that follows; the rest is the
// .TRK file. A length beyond the input takes all of it.
#include <cstdint>
#include <cstring>
#include <string>

#include "app/ConvertTrack.h"
#include "fuzz/FuzzSupport.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool isNfs3 = (data[0] & 1) != 0;
  uint32_t colSize = 0;
  for (int i = 0; i < 4; ++i) colSize |= static_cast<uint32_t>(data[1 + i]) << (8 * i);
  const std::size_t rest = size - 5;
  const std::size_t colBytes = colSize < rest ? colSize : rest;

  const auto& folder = morvane::fuzz::WorkFolder();
  const auto trk = folder / (isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
  morvane::fuzz::WriteBytes(folder / (isNfs3 ? "ZTR00.COL" : "TR00.COL"), data + 5, colBytes);
  morvane::fuzz::WriteBytes(trk, data + 5 + colBytes, rest - colBytes);
  try {
    morvane::ConvertTrack(trk.string(), [](const std::string&) {});
  } catch (const morvane::Error&) {
    // A rejected track is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
