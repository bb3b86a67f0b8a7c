#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Scenery.h"
#include "model/SuperblockMesh.h"

namespace morvane {

// What a conversion knows once both files' heads are read.
struct TrackInfo {
  std::filesystem::path TrkFileName;
  std::filesystem::path ColFileName;
  std::filesystem::path OutputDir;
  bool IsNfs3 = false;
  int32_t SuperblockCount = 0;
};

// A superblock once read: its mesh, and the shapes and objects whose
// geometry the mesh holds (for superblock 1 these may include the .COL
// file's, which come first).
struct SuperblockResult {
  SuperblockMesh Mesh;
  SceneryRecord Scenery;
};

// An output of a conversion. The driver hands every output the same
// read-only results in the same order: BeginTrack, then Superblock for each
// superblock from 1 up, then EndTrack. An output that fails throws; the
// conversion then ends with that error.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void BeginTrack(const TrackInfo& track) = 0;
  virtual void Superblock(const SuperblockResult& result) = 0;
  virtual void EndTrack() = 0;
};

}  // namespace morvane
