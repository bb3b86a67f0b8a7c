#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "model/LogSink.h"
#include "tex/RgbaImage.h"
#include "tex/TextureArchive.h"

namespace morvane {

// The pictures of one track, from its archive, shared by every output that
// uses them (the image files, the pictures a .glb file embeds): the archive
// is read once and each picture decoded at most once, so that its log lines
// come once however many outputs ask for it, and encoded as a PNG file at
// most once, whether the image file or the .glb wants it first.
//
// A damaged archive or picture never costs the track's geometry: its error
// is kept, not thrown, and the outputs go on, without the archive's
// pictures or with a stand-in for the picture. The driver ends the track
// with FirstError once every output has ended, so that no output depends on
// the order in which the outputs run.
class TrackPictures {
 public:
  TrackPictures(LogSink log, std::filesystem::path archive);

  // Reads the archive the first time it is called; later calls do nothing.
  // Called at the start of the track, so that the archive's own log lines
  // come there and not at the first picture asked for.
  void Open();

  // The decoded picture of a texture number, decoded at the first request
  // and kept for the track. None when the archive has no such picture or
  // could not be read. A picture that cannot be decoded (of an unknown type,
  // or damaged) gets a log line naming it, its type and offset, and the
  // stand-in image (StandInImage); its error is kept for FirstError.
  const RgbaImage* Picture(int32_t textureNumber);

  // Picture(textureNumber) as a PNG file's bytes, encoded at the first
  // request and kept for the track; none when there is no picture.
  const std::vector<uint8_t>* Png(int32_t textureNumber);

  // How many pictures the archive was asked to decode: each at most once.
  int32_t PicturesDecoded() const { return static_cast<int32_t>(pictures_.size()); }

  // The first error of the archive or of a picture, or null.
  std::exception_ptr FirstError() const { return firstError_; }

 private:
  void KeepFirstError();

  LogSink log_;
  std::filesystem::path archivePath_;
  bool opened_ = false;
  std::optional<TextureArchive> archive_;
  std::map<int32_t, std::optional<RgbaImage>> pictures_;  // by texture number
  std::map<int32_t, std::vector<uint8_t>> pngs_;          // by texture number
  std::exception_ptr firstError_;
};

}  // namespace morvane
