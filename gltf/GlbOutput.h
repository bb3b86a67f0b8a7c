#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gltf/EmbeddedImage.h"
#include "model/ByteSink.h"
#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

// The time between two frames of an animated object's trajectory. The track
// files do not say; 24 frames a second, Blender's frame rate, puts every key
// on a whole frame of a scene that Blender imports it into, and Blender's
// default export, which samples the animation at whole frames, gives the
// keys back as they were.
inline constexpr double kDefaultFrameSeconds = 1.0 / 24.0;
inline constexpr double kMinFrameSeconds = 1e-6;
inline constexpr double kMaxFrameSeconds = 3600.0;

// How the materials look. The game lights nothing beyond its pictures:
// Game materials are unlit (KHR_materials_unlit), their colour the
// picture's; Lit ones are metallic 0, roughness 1, for the scene's lights.
// Both keep the metallic-roughness values, for readers without the
// extension.
enum class MaterialLook { Game, Lit };

// How the textures are sampled (wrapping always repeats): Linear blends
// texels and mipmaps, Nearest shows whole texels (the nearest mipmap's).
enum class TextureFilter { Linear, Nearest };

// The glTF output's worker threads by default: as many as the process may use
// cores (UsableCores) beyond the reading thread and the calling one, at
// least 1, at most 4.
unsigned DefaultGlbThreads();

// Where the .glb's bytes go once the track is complete.
using GlbDestination = std::function<std::unique_ptr<ByteSink>(const TrackInfo& track)>;

// The .glb's file in the track's output folder, as the track's names name
// it, through OutputFile.
std::unique_ptr<ByteSink> GlbFile(const TrackInfo& track);

struct GlbOptions {
  // Seconds from one frame to the next, kMinFrameSeconds to kMaxFrameSeconds.
  double FrameSeconds = kDefaultFrameSeconds;
  // Called once per texture number the track uses, at the end of the track;
  // an image it gives is embedded and becomes the base colour texture.
  ImageSource Images;
  MaterialLook Look = MaterialLook::Game;
  TextureFilter Filter = TextureFilter::Linear;
  // The .glb's file by default; the way back reads its bytes from memory.
  // Made when the track begins: where it can move its bytes (a
  // RewritableSink, as both of those), the binary chunk goes there while
  // the track is converted.
  GlbDestination Destination = GlbFile;
  // Where a copy of the track's scene made for looking at goes (the viewer
  // page's), when there is one: the same nodes, names, extras, materials,
  // pictures and animation, its geometry without the identity, vertices
  // shared, positions quantised finer than the track files' unit and
  // compressed (see gltf/CompactPart.cpp).
  GlbDestination ViewerCopy = nullptr;
  // The threads that make the superblocks' parts of the documents while the
  // conversion goes on; with none, the calling thread makes each as its
  // superblock comes. The files are the same, byte for byte, either way.
  unsigned Threads = DefaultGlbThreads();
  // The levels of detail of the blocks that store them: by default every
  // level, the lower ones hidden.
  LevelChoice Levels = LevelChoice::All;
};

// "TR00.glb" for ".../TR00.TRK": the .TRK file name's stem and ".glb".
std::filesystem::path GlbFileName(const std::filesystem::path& trkFileName);

// The glTF 2.0 output: one binary glTF file (.glb) per track, by default in
// the track's output folder through OutputFile, so that it appears only
// once complete. Each superblock is one node named like its .lwo file ("0001")
// with the superblock's geometry as one mesh of one primitive per material;
// each object that placed a shape is a child node that instances the shape's
// mesh at the object's position, and an animated object's node is moved
// along its frames by a translation channel of its own in the track's one
// animation, named like the track (see SuperblockScene.h for the geometry).
// One animation rather than one per object: importers such as Blender's play
// the first animation of a file and shelve the others, so that all objects
// move together only when they share one. The high level's upright things
// are a child node of their superblock's (LayerNodeName); the medium and
// the low level of each superblock are top nodes of a second scene, which
// viewers show only on request (glTF's default scene is the first).
// Materials are one per texture number over the whole track.
//
// Each superblock's part of the document (its nodes, meshes, buffers and
// JSON text; and of the viewer's copy, when asked for) is made on worker
// threads while the conversion reads on (PartPipeline), a few superblocks
// at a time; the parts are linked and kept in superblock order: their
// binary data goes to the .glb's destination (the viewer's copy's, made at
// the end, to a ScratchFile), their JSON text to a ScratchFile. EndTrack
// adds the pictures, moves the binary chunk up and writes the header and
// the JSON chunk before it.
class GlbOutput final : public OutputSink {
 public:
  // A frame time outside its range is a RangeError.
  explicit GlbOutput(LogSink log, GlbOptions options = {});
  ~GlbOutput() override;

  void BeginTrack(const TrackInfo& track) override;
  // A copy of the superblock is kept for the worker threads.
  void Superblock(const SuperblockResult& result) override;
  void KeepSuperblock(std::shared_ptr<const SuperblockResult> result) override;
  // The scene names the files it was made from by their hashes.
  bool WantsFileHashes() const override { return true; }
  std::optional<LevelChoice> Levels() const override { return options_.Levels; }
  void FilesHashed(const FileHashes& hashes) override;
  void EndTrack() override;

 private:
  struct Track;
  LogSink log_;
  GlbOptions options_;
  std::unique_ptr<Track> track_;
};

}  // namespace morvane
