#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>

#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "tex/RgbaImage.h"
#include "tex/TextureArchive.h"

namespace morvane {

// The track's own pictures, from its archive: each picture that a surface of
// a superblock names is decoded once per conversion and, when image files
// are asked for, written under the name the surface gives it (its CLIP
// name) into the output folder, as BMP for Need for Speed II tracks and PNG
// for PlayStation tracks. At the end of the track the log tells how many
// images were written.
//
// A damaged archive or picture never costs the track's geometry: the error
// is kept, the other pictures are still written, and EndTrack throws the
// first such error once the outputs before this one have finished. Place
// this output last.
class TextureOutput final : public OutputSink {
 public:
  TextureOutput(LogSink log, std::filesystem::path archive, bool writeImageFiles);

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;

  // The decoded picture of a texture number, for outputs that embed the
  // pictures; none when the archive has no such picture or could not be
  // read, and none for a damaged picture (whose error EndTrack throws).
  std::optional<RgbaImage> Picture(int32_t textureNumber);

 private:
  void OpenArchive();
  void KeepFirstError();

  LogSink log_;
  std::filesystem::path archivePath_;
  bool writeImageFiles_;
  TrackInfo track_;
  std::optional<TextureArchive> archive_;
  std::set<int32_t> lookedAt_;  // texture numbers whose picture was asked for
  int32_t imagesWritten_ = 0;
  std::exception_ptr firstError_;
};

}  // namespace morvane
