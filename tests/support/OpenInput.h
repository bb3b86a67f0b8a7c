#pragma once

#include <string>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/TrackComposer.h"
#include "lwo/LwoOutput.h"
#include "model/Conversion.h"
#include "model/ForwardReader.h"
#include "support/TempDir.h"

namespace morvane::testing {

// A composed input file, open for the readers as the driver opens it, in a
// fresh conversion whose log lines are collected.
struct OpenInput {
  OpenInput(const composer::Bytes& bytes, bool isNfs3, const std::string& name = "TR00.TRK")
      : path(Write(dir, name, bytes)),
        reader(path),
        c(isNfs3, dir.Path(), [this](const std::string& line) { log.push_back(line); }) {
    c.Model.Input = &reader;
  }
  explicit OpenInput(const composer::Track& track) : OpenInput(composer::ComposeTrk(track), track.IsNfs3) {}

  // The .TRK phase on this input with the LWO2 output, into the input's folder.
  void ConvertTrkToLwo() {
    LwoOutput lwo(c.Log);
    OutputSink* const outputs[] = {&lwo};
    ConvertTrkFile(c, outputs);
  }

  TempDir dir;
  std::filesystem::path path;
  ForwardReader reader;
  std::vector<std::string> log;
  Conversion c;

 private:
  static std::filesystem::path Write(const TempDir& dir, const std::string& name,
                                     const composer::Bytes& bytes) {
    const auto path = dir / name;
    composer::WriteFile(path, bytes);
    return path;
  }
};

}  // namespace morvane::testing
