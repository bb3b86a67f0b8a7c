#pragma once

#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "lwo/LwoOutput.h"
#include "model/ForwardReader.h"
#include "support/TempDir.h"

namespace morvane::testing {

// A composed input file, open for the readers as the driver opens it, with
// the log lines of what is done with it collected.
struct OpenInput {
  OpenInput(const composer::Bytes& bytes, bool nfs3, const std::string& name = "TR00.TRK")
      : path(Write(dir, name, bytes)), reader(path), isNfs3(nfs3) {}
  explicit OpenInput(const composer::Track& track) : OpenInput(composer::ComposeTrk(track), track.IsNfs3) {}

  // The .TRK file converted with the LWO2 output, into the input's folder,
  // after a .COL file that gave `col`.
  void ConvertTrkToLwo(const ColTrack& col = {}) {
    LwoOutput lwo(Log());
    OutputSink* const outputs[] = {&lwo};
    TrackInfo track;
    track.Names.Folder = dir.Path();
    track.Game = Game(isNfs3);
    ConvertTrkFile(reader, col, track, Log(), outputs);
  }

  LogSink Log() {
    return [this](const std::string& line) { log.push_back(line); };
  }

  TempDir dir;
  std::filesystem::path path;
  ForwardReader reader;
  bool isNfs3;
  std::vector<std::string> log;

 private:
  static std::filesystem::path Write(const TempDir& dir, const std::string& name,
                                     const composer::Bytes& bytes) {
    const auto path = dir / name;
    composer::WriteFile(path, bytes);
    return path;
  }
};

}  // namespace morvane::testing
