// libFuzzer target: a whole conversion of one input split into a .COL and a
// .TRK file ends in a converted track or in one of the converter's own errors.
// The inputs are read from memory; the .lwo files and the .glb file are
// written into a folder of the fuzzing process's own, and the glTF output's
// copy of the track for the viewer page into memory.
//
// Input layout: see SplitTrackInput.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "fuzz/FuzzSupport.h"
#include "gltf/GlbOutput.h"
#include "lwo/LwoOutput.h"
#include "model/ByteSink.h"
#include "model/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<morvane::fuzz::TrackInput> input = morvane::fuzz::SplitTrackInput(data, size);
  if (!input) return 0;
  morvane::ForwardReader col(input->IsNfs3 ? "ZTR00.COL" : "TR00.COL", input->Col);
  morvane::ForwardReader trk(input->IsNfs3 ? "ZZZTR00.TRK" : "TR00.TRK", input->Trk);
  const auto log = [](const std::string&) {};
  morvane::TrackInfo track;
  track.Names = morvane::NameProducts(trk.FileName(), morvane::fuzz::WorkFolder());
  track.Game = morvane::Game(input->IsNfs3);
  morvane::LwoOutput lwo(log);
  std::vector<uint8_t> viewerCopy;
  morvane::GlbOptions glbOptions;
  glbOptions.ViewerCopy = [&viewerCopy](const morvane::TrackInfo&) {
    return std::make_unique<morvane::MemorySink>(viewerCopy);
  };
  morvane::GlbOutput glb(log, glbOptions);
  morvane::OutputSink* const outputs[] = {&lwo, &glb};
  try {
    morvane::ConvertInputs(col, trk, track, log, outputs);
  } catch (const morvane::Error&) {
    // A rejected track is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
