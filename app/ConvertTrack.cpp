#include "app/ConvertTrack.h"

#include <filesystem>
#include <system_error>

#include "app/TrackPaths.h"
#include "col/ColFile.h"
#include "model/ForwardReader.h"
#include "lwo/PrepareSurfaces.h"
#include "lwo/WriteSuperblockFile.h"
#include "trk/BlockReader.h"
#include "trk/ExtraSections.h"
#include "trk/TrkHead.h"

namespace morvane {
namespace {

void ConvertSuperblock(Conversion& c, int32_t sb) {
  BeginSuperblock(c, sb);
  const int32_t blocks = SuperblockBlockCount(c.Model, sb);
  for (int32_t b = 1; b <= blocks; ++b) {
    ReadBlock(c, sb, b);
    ReadExtraSections(c, sb, b);
  }
  PrepareSurfaces(c.Model, sb);
  WriteSuperblockFile(c, sb);
}

}  // namespace

void ConvertTrkFile(Conversion& c) {
  ReadTrkHead(c);
  for (int32_t sb = 1; sb <= c.Model.SuperblockCount; ++sb) ConvertSuperblock(c, sb);
}

void ConvertTrack(const std::string& trkFileName, const LogSink& log) {
  const TrackPaths paths = DeriveTrackPaths(trkFileName);
  log(paths.IsNfs3 ? "Need for Speed 3 Playstation1 files detected"
                   : "Need for Speed 2 (SE) files detected");

  // An existing folder is reused; one that cannot be made shows when the
  // first .lwo file is written into it.
  std::error_code ignored;
  std::filesystem::create_directory(paths.OutputDir, ignored);

  ForwardReader trk(paths.TrkFileName);
  ForwardReader col(paths.ColFileName);
  Conversion c(paths.IsNfs3, paths.OutputDir, log);

  log("Start to read .COL File");
  c.Model.Input = &col;
  ReadColFile(c);

  c.Model.Input = &trk;
  ConvertTrkFile(c);

  c.Model.Input = nullptr;
  trk.Close();
  col.Close();
  log("Conversion complete, please exit.");
}

}  // namespace morvane
