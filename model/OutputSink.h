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
  // The 64-bit FNV-1a of every byte of each file (model/Fnv1a64.h), which
  // the driver works out from the files it converts when an output wants
  // them; 0 otherwise (and for bytes in memory).
  uint64_t TrkFnv1a64 = 0;
  uint64_t ColFnv1a64 = 0;
  // The files the conversion reads (the .TRK and .COL files, the texture
  // archive), which every output hands to OutputFile so that none is
  // written over.
  std::vector<std::filesystem::path> InputFiles;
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
  // Whether the output uses TrackInfo's file hashes. Hashing reads both
  // files once more and costs a fair part of a conversion, so the driver
  // does it only for an output that says so.
  virtual bool WantsFileHashes() const { return false; }
};

}  // namespace morvane
