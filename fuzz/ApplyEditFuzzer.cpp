// libFuzzer target: the way back as the program runs it (ApplyEditedFile).
// Each input is an edited .glb of the composed sample track of either game:
// read within what an edit of that track can hold, matched against the
// track's own .glb made with the edited file's frame time (its pictures
// embedded), and written into new files in memory, its repainted pictures
// into the track's archive; it ends in new files or in one of the
// converter's own errors. The seeds (morvane-fuzz-seeds) are edits that
// pass, a repainted picture among them.
//
// Input layout: see SplitApplyInput.
#include <cstdint>

#include "fuzz/ApplyInput.h"
#include "fuzz/FuzzSupport.h"
#include "model/Errors.h"

namespace {

// Read once; its .glb scene is made again only when the frame time changes.
morvane::edit::OriginalTrack& Original(bool isNfs3) {
  static morvane::edit::OriginalTrack originals[] = {
      morvane::edit::ReadOriginalTrack(morvane::fuzz::SampleTrackFiles(false)),
      morvane::edit::ReadOriginalTrack(morvane::fuzz::SampleTrackFiles(true))};
  return originals[isNfs3 ? 1 : 0];
}

const morvane::edit::EditSources& Sources(bool isNfs3) {
  static const morvane::edit::EditSources sources[] = {
      morvane::fuzz::SampleSources(false, morvane::fuzz::WorkFolder()),
      morvane::fuzz::SampleSources(true, morvane::fuzz::WorkFolder())};
  return sources[isNfs3 ? 1 : 0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::optional<morvane::fuzz::ApplyInput> input = morvane::fuzz::SplitApplyInput(data, size);
  if (!input) return 0;
  try {
    morvane::edit::ApplyEditedFile(Original(input->IsNfs3), input->Glb, "edited.glb",
                                   Sources(input->IsNfs3));
  } catch (const morvane::Error&) {
    // A refused or damaged file is a correct outcome; anything else escapes and is a finding.
  }
  return 0;
}
