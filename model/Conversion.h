#pragma once

#include <filesystem>

#include "model/ForwardReader.h"
#include "model/LogSink.h"
#include "model/TrackModel.h"

namespace morvane {

// The state that the phases of one conversion share.
struct Conversion {
  Conversion(bool isNfs3, std::filesystem::path outputDir, LogSink log)
      : IsNfs3(isNfs3), OutputDir(std::move(outputDir)), Log(std::move(log)) {}

  // True for Need for Speed 3 PlayStation files: 8-byte vertex and 6-byte
  // polygon records, ".png" images. False for Need for Speed II (SE): 6 and 8
  // bytes, ".bmp".
  bool IsNfs3;
  std::filesystem::path OutputDir;
  std::filesystem::path ColFileName;  // for the outputs; not opened here
  LogSink Log;
  TrackModel Model;

  // The input file being parsed.
  ForwardReader& In() { return *Model.Input; }
};

}  // namespace morvane
