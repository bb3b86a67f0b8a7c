#include "lwo/LwoOutput.h"

#include <string>

#include "lwo/WriteSuperblockFile.h"

namespace morvane {

void LwoOutput::BeginTrack(const TrackInfo& track) {
  names_ = track.Names;
  inputs_ = track.InputFiles;
}

void LwoOutput::Superblock(const SuperblockResult& result) {
  log_("Saving .LWO File Nr " + std::to_string(result.Mesh.Superblock));
  WriteSuperblockFile(result.Mesh, names_.Lwo(result.Mesh.Superblock), inputs_);
}

}  // namespace morvane
