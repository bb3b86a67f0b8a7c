#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/DetailLevels.h"
#include "model/Game.h"
#include "model/ProductNames.h"
#include "model/Scenery.h"
#include "model/SuperblockMesh.h"

namespace morvane {

// What a conversion knows once both files' heads are read.
struct TrackInfo {
  std::filesystem::path TrkFileName;
  std::filesystem::path ColFileName;
  morvane::Game Game;
  ProductNames Names;  // what the outputs write, where
  int32_t SuperblockCount = 0;
  // The files the conversion reads (the .TRK and .COL files, the texture
  // archive), which every output hands to OutputFile so that none is
  // written over.
  std::vector<std::filesystem::path> InputFiles;
};

// The 64-bit FNV-1a of every byte of each of the track's files
// (model/Fnv1a64.h).
struct FileHashes {
  uint64_t Trk = 0;
  uint64_t Col = 0;
};

// A superblock once read: its mesh, the shapes and objects whose geometry
// the mesh holds (for superblock 1 these may include the .COL file's, which
// come first), the record that each point, polygon and object came from, by
// which the way back writes an edit into the track's documents, and what
// each block's polygon area holds, whichever way it was read.
struct SuperblockResult {
  SuperblockMesh Mesh;
  SceneryRecord Scenery;
  SuperblockOrigins Origins;
  std::vector<BlockReading> Blocks;
};

// An output of a conversion. The driver hands every output the same
// read-only results in the same order: BeginTrack, then Superblock for each
// superblock from 1 up, then (when any output wants them) FilesHashed, then
// EndTrack. An output that fails throws; the conversion then ends with that
// error. Every output has been handed every superblock before the first
// EndTrack, so that an output may hand what it makes at its end to another's
// work (the .glb to the viewer page) whatever their order.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void BeginTrack(const TrackInfo& track) = 0;
  virtual void Superblock(const SuperblockResult& result) = 0;
  // The same, from a driver that hands the result over: an output that
  // finishes its work on other threads keeps it without a copy. By default
  // Superblock.
  virtual void KeepSuperblock(std::shared_ptr<const SuperblockResult> result) {
    Superblock(*result);
  }
  // Whether the output uses the files' hashes. Hashing costs a fair part of
  // a conversion, and the .TRK file must then be read to its end, so the
  // driver does it only for an output that says so.
  virtual bool WantsFileHashes() const { return false; }
  // The files' hashes, worked out from the bytes the readers read, once
  // both files are read to their end.
  virtual void FilesHashed(const FileHashes& hashes) { static_cast<void>(hashes); }
  // The levels of detail that the output takes from blocks that store them;
  // none for an output that takes whatever the others take (a watcher). The
  // driver builds each superblock once for each choice that gives another
  // result, and hands every output the result of its own choice.
  virtual std::optional<LevelChoice> Levels() const { return std::nullopt; }
  virtual void EndTrack() = 0;
};

}  // namespace morvane
