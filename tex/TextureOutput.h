#pragma once

#include <cstdint>
#include <memory>
#include <set>

#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "tex/TrackPictures.h"

namespace morvane {

// The track's pictures as image files: each picture that a surface of a
// superblock names is taken from the track's picture service (decoded there
// once per track, whichever outputs ask for it) and, when image files are
// asked for, written under the name the surface gives it (its CLIP name)
// into the output folder, as BMP for Need for Speed II tracks and PNG for
// PlayStation tracks. At the end of the track the log tells how many images
// were written. The image files go with the .lwo files, so the output takes
// the superblocks as they read them (`levels`).
//
// A damaged archive costs only its images, and a picture that cannot be
// decoded is written as the service's stand-in: the service keeps the
// error, the other pictures are still written, and the driver fails the
// track once every output has ended, so this output may run in any place.
class TextureOutput final : public OutputSink {
 public:
  TextureOutput(LogSink log, std::shared_ptr<TrackPictures> pictures, bool writeImageFiles,
                LevelChoice levels = LevelChoice::ThreeCounts);

  // Opens the archive, so that its log lines come at the start of the track.
  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;
  std::optional<LevelChoice> Levels() const override;

 private:
  LogSink log_;
  std::shared_ptr<TrackPictures> pictures_;
  bool writeImageFiles_;
  LevelChoice levels_;
  TrackInfo track_;
  std::set<int32_t> lookedAt_;  // texture numbers whose picture was asked for
  int32_t imagesWritten_ = 0;
};

}  // namespace morvane
