#pragma once

#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/Conversion.h"
#include "model/ForwardReader.h"
#include "support/TempDir.h"

namespace morvane::testing {

// A composed .TRK file, open for the readers as the driver leaves it after
// the .COL phase, with the log lines collected.
struct OpenTrack {
  OpenTrack(const composer::Bytes& trk, bool isNfs3)
      : path(Write(dir, trk)),
        reader(path),
        c(isNfs3, dir.Path(), [this](const std::string& line) { log.push_back(line); }) {
    c.Model.Input = &reader;
  }
  explicit OpenTrack(const composer::Track& track) : OpenTrack(composer::ComposeTrk(track), track.IsNfs3) {}

  TempDir dir;
  std::filesystem::path path;
  ForwardReader reader;
  std::vector<std::string> log;
  Conversion c;

 private:
  static std::filesystem::path Write(const TempDir& dir, const composer::Bytes& trk) {
    const auto path = dir / "TR00.TRK";
    composer::WriteFile(path, trk);
    return path;
  }
};

}  // namespace morvane::testing
