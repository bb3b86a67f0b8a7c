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

morvane::edit::OriginalTrack& SampleTrack() {
  static morvane::edit::OriginalTrack original = morvane::edit::ReadOriginalTrack(
      {"TR00.TRK", "TR00.COL", false,
       morvane::composer::ComposeTrk(morvane::composer::SampleTrack(false)),
       morvane::composer::ComposeCol(morvane::composer::SampleCol(false))});
  return original;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  try {
    morvane::edit::ApplyEditedFile(SampleTrack(), std::span(data, size), "edited.glb",
                                   morvane::fuzz::WorkFolder());
  } catch (const morvane::Error&) {
    // A refused or damaged file is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
