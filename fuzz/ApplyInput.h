#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"

namespace morvane::fuzz {

// The apply target's originals: the composed sample track of either game,
// under the names the game's discs give them.
inline edit::TrackBytes SampleTrackFiles(bool isNfs3) {
  return {isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK", isNfs3 ? "ZTR00.COL" : "TR00.COL", isNfs3,
          composer::ComposeTrk(composer::SampleTrack(isNfs3)),
          composer::ComposeCol(composer::SampleCol(isNfs3))};
}

// What the apply target's way back takes beside the edited file: the sample
// track's archive (written into `folder`), whose pictures the original's
// .glb embeds and into which the edited file's repainted pictures go.
inline edit::EditSources SampleSources(bool isNfs3, const std::filesystem::path& folder) {
  const std::string name = isNfs3 ? "ZTR000.PSH" : "TR000.QFS";
  const composer::Bytes archive = composer::SampleArchiveFile(isNfs3);
  composer::WriteFile(folder / name, archive);
  edit::EditSources sources;
  sources.ScratchFolder = folder;
  sources.Pictures =
      EmbeddedPictures(std::make_shared<TrackPictures>([](const std::string&) {}, folder / name));
  sources.Reskin.Archives.Bank = edit::TrackFile{name, archive};
  return sources;
}

// The apply target's input: byte 0 bit 0 selects the original (1: the
// PlayStation sample track); the rest is the edited .glb.
struct ApplyInput {
  bool IsNfs3 = false;
  std::span<const uint8_t> Glb;
};

inline std::optional<ApplyInput> SplitApplyInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return std::nullopt;
  return ApplyInput{(data[0] & 1) != 0, std::span(data + 1, size - 1)};
}

}  // namespace morvane::fuzz
