// libFuzzer target: the way back. Each input is an edited .glb, read and
// matched against the composed sample track (Need for Speed II), whose new
// files are written in memory; it ends in new files or in one of the
// converter's own errors.
#include <cstdint>
#include <span>

#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"
#include "fuzz/FuzzSupport.h"
#include "gltf/GlbOutput.h"
#include "model/Errors.h"

namespace {

const morvane::edit::OriginalTrack& SampleTrack() {
  static const morvane::edit::OriginalTrack original = morvane::edit::ReadOriginalTrack(
      {"TR00.TRK", "TR00.COL", false,
       morvane::composer::ComposeTrk(morvane::composer::SampleTrack(false)),
       morvane::composer::ComposeCol(morvane::composer::SampleCol(false))},
      morvane::kDefaultFrameSeconds, morvane::fuzz::WorkFolder());
  return original;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const morvane::edit::OriginalTrack& original = SampleTrack();
  try {
    const morvane::edit::GlbScene edited =
        morvane::edit::ReadGlbScene(std::span(data, size), "edited.glb");
    morvane::edit::ApplyEdits(original, edited, "edited.glb");
  } catch (const morvane::Error&) {
    // A refused or damaged file is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
