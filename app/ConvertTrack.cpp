#include "app/ConvertTrack.h"

#include <filesystem>
#include <system_error>

#include "app/TrackPaths.h"
#include "col/ColFile.h"
#include "model/ForwardReader.h"

namespace morvane {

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

  c.Model.Input = nullptr;
  trk.Close();
  col.Close();
  log("Conversion complete, please exit.");
}

}  // namespace morvane
