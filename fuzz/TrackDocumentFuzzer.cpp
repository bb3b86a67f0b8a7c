// libFuzzer target: every .COL and .TRK file that the document readers
// accept is written back byte for byte; any other outcome than that or one
// of the converter's own errors is a finding.
//
// Input layout: see SplitTrackInput, as for the conversion target, whose
// seeds this target shares.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

#include "col/ColDocument.h"
#include "fuzz/FuzzSupport.h"
#include "model/Errors.h"
#include "trk/TrkDocument.h"

namespace {

template <typename Read, typename Write>
void RequireRoundTrip(const char* name, std::span<const uint8_t> bytes, Read read, Write write) {
  morvane::ForwardReader in(name, bytes);
  morvane::Bytes written;
  try {
    written = write(read(in));
  } catch (const morvane::Error&) {
    return;  // refused
  }
  if (!std::equal(written.begin(), written.end(), bytes.begin(), bytes.end())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<morvane::fuzz::TrackInput> input = morvane::fuzz::SplitTrackInput(data, size);
  if (!input) return 0;
  const bool isNfs3 = input->IsNfs3;
  RequireRoundTrip(
      "TR00.COL", input->Col,
      [isNfs3](morvane::ForwardReader& in) { return morvane::ReadColDocument(in, isNfs3); },
      morvane::WriteColDocument);
  RequireRoundTrip(
      "TR00.TRK", input->Trk,
      [isNfs3](morvane::ForwardReader& in) { return morvane::ReadTrkDocument(in, isNfs3); },
      morvane::WriteTrkDocument);
  return 0;
}
