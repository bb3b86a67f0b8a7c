#include "edit/OriginalTrack.h"

#include <memory>

#include "gltf/GlbOutput.h"
#include "model/Fnv1a64.h"
#include "model/ForwardReader.h"
#include "trk/BuildSuperblock.h"

namespace morvane::edit {
namespace {

uint64_t HashOf(const Bytes& bytes) {
  Fnv1a64 hash;
  hash.Add(bytes);
  return hash.Value();
}

}  // namespace

OriginalTrack ReadOriginalTrack(TrackBytes files) {
  OriginalTrack original;
  original.Files = std::move(files);
  const TrackBytes& f = original.Files;
  ForwardReader colIn(f.ColName, f.Col);
  original.Documents.Col = ReadColDocument(colIn, f.IsNfs3);
  ForwardReader trkIn(f.TrkName, f.Trk);
  original.Documents.Trk = ReadTrkDocument(trkIn, f.IsNfs3);
  BuiltTrack built = BuildTrack(original.Documents, f.TrkName, f.ColName,
                                [](const std::string&) {}, original.Levels);
  original.Textures = std::move(built.Textures);
  original.Superblocks = std::move(built.Superblocks);
  return original;
}

GlbLimits EditLimits(const OriginalTrack& original) {
  // A polygon is at most two triangles. The converter's JSON takes a few
  // bytes per byte of a small track's files and about one of a large
  // track's; Blender's a little more.
  constexpr int64_t kCornersPerPolygon = 6;
  constexpr int64_t kJsonBytesPerTrackByte = 16;
  constexpr int64_t kJsonBytesOfAnyTrack = int64_t{1} << 20;
  GlbLimits limits;
  limits.Corners = 0;
  for (const SuperblockResult& superblock : original.Superblocks) {
    limits.Corners += kCornersPerPolygon * static_cast<int64_t>(superblock.Mesh.Polygons.size());
  }
  const auto trackBytes =
      static_cast<int64_t>(original.Files.Trk.size() + original.Files.Col.size());
  limits.JsonBytes = kJsonBytesOfAnyTrack + kJsonBytesPerTrackByte * trackBytes;
  return limits;
}

Bytes ConvertedGlb(const OriginalTrack& original, double frameSeconds,
                   const std::filesystem::path& scratchFolder, const ImageSource& pictures) {
  const TrackBytes& f = original.Files;
  Bytes bytes;
  GlbOptions options;
  options.FrameSeconds = frameSeconds;
  options.Images = pictures;
  options.Levels = original.Levels;
  options.Destination = [&bytes](const TrackInfo&) { return std::make_unique<MemorySink>(bytes); };
  GlbOutput glb([](const std::string&) {}, options);
  TrackInfo info;
  info.TrkFileName = f.TrkName;
  info.ColFileName = f.ColName;
  info.Game = Game(f.IsNfs3);
  info.Names.Folder = scratchFolder;
  info.Names.Glb = GlbFileName(f.TrkName);
  info.SuperblockCount = original.Documents.Trk.Head.SuperblockCount;
  glb.BeginTrack(info);
  for (const SuperblockResult& result : original.Superblocks) glb.Superblock(result);
  glb.FilesHashed({HashOf(f.Trk), HashOf(f.Col)});
  glb.EndTrack();
  return bytes;
}

void MakeOriginalScene(OriginalTrack& original, double frameSeconds, LevelChoice levels,
                       const std::filesystem::path& scratchFolder, const ImageSource& pictures) {
  if (original.SceneFrameSeconds == frameSeconds && original.Levels == levels) return;
  if (original.Levels != levels) {
    const TrackBytes& f = original.Files;
    original.SceneFrameSeconds.reset();
    original.Superblocks =
        BuildTrack(original.Documents, f.TrkName, f.ColName, [](const std::string&) {}, levels)
            .Superblocks;
    original.Levels = levels;
  }
  const Bytes bytes = ConvertedGlb(original, frameSeconds, scratchFolder, pictures);
  original.SceneFrameSeconds.reset();
  original.Scene = ReadGlbScene(bytes, original.Files.TrkName + " (as converted)");
  original.SceneFrameSeconds = frameSeconds;
}

}  // namespace morvane::edit
