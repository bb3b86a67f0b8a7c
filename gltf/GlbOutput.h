#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "gltf/EmbeddedImage.h"
#include "model/LogSink.h"
#include "model/OutputSink.h"

namespace morvane {

// The time between two frames of an animated object's trajectory. The track
// files do not say; one frame per picture of a game running at 30 frames a
// second is assumed.
inline constexpr double kDefaultFrameSeconds = 1.0 / 30.0;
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

struct GlbOptions {
  // Seconds from one frame to the next, kMinFrameSeconds to kMaxFrameSeconds.
  double FrameSeconds = kDefaultFrameSeconds;
  // Called once per texture number the track uses, at the end of the track;
  // an image it gives is embedded and becomes the base colour texture.
  ImageSource Images;
  MaterialLook Look = MaterialLook::Game;
  TextureFilter Filter = TextureFilter::Linear;
};

// "TR00.glb" for ".../TR00.TRK": the .TRK file name's stem and ".glb".
std::filesystem::path GlbFileName(const std::filesystem::path& trkFileName);

// The glTF 2.0 output: one binary glTF file (.glb) per track in the track's
// output folder, written through OutputFile, so that it appears only once
// complete. Each superblock is one node named like its .lwo file ("0001")
// with the superblock's geometry as one mesh of one primitive per material;
// each object that placed a shape is a child node that instances the shape's
// mesh at the object's position, and an animated object's node is moved
// along its frames by a translation channel of its own in the track's one
// animation, named like the track (see SuperblockScene.h for the geometry).
// One animation rather than one per object: importers such as Blender's play
// the first animation of a file and shelve the others, so that all objects
// move together only when they share one. Materials are one per texture
// number over the whole track. The binary chunk goes to a temporary file as
// superblocks arrive; EndTrack writes the JSON to another, then the .glb
// file: its header, then both chunks copied.
class GlbOutput final : public OutputSink {
 public:
  // A frame time outside its range is a RangeError. `fileName` is the
  // file's name in the track's output folder; empty: GlbFileName of the
  // track's .TRK file.
  explicit GlbOutput(LogSink log, GlbOptions options = {}, std::filesystem::path fileName = {});
  ~GlbOutput() override;

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;
  // The scene names the files it was made from by their hashes.
  bool WantsFileHashes() const override { return true; }

 private:
  struct Track;
  LogSink log_;
  GlbOptions options_;
  std::filesystem::path fileName_;
  std::unique_ptr<Track> track_;
};

}  // namespace morvane
