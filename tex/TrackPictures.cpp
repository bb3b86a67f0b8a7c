#include "tex/TrackPictures.h"

#include <limits>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "tex/PngEncoder.h"

namespace morvane {

TrackPictures::TrackPictures(LogSink log, std::filesystem::path archive)
    : log_(std::move(log)), archivePath_(std::move(archive)) {}

void TrackPictures::KeepFirstError() {
  if (!firstError_) firstError_ = std::current_exception();
}

void TrackPictures::Open() {
  if (opened_) return;
  // Set before the attempt, so that a failed read is not repeated; archive_ then stays empty.
  opened_ = true;
  try {
    ForwardReader in(archivePath_);
    if (in.BytesLeft() > std::numeric_limits<int32_t>::max()) {
      throw RangeError(in.Where() + ": an archive of " + std::to_string(in.BytesLeft()) +
                       " bytes is larger than any the games use");
    }
    const auto bytes = in.Read(static_cast<int32_t>(in.BytesLeft()), "the whole archive");
    archive_.emplace(PathText(archivePath_.filename()), std::vector<uint8_t>(bytes.begin(), bytes.end()),
                     log_);
  } catch (const Error&) {
    KeepFirstError();
  }
}

const RgbaImage* TrackPictures::Picture(int32_t textureNumber) {
  Open();
  if (!archive_) return nullptr;
  // An empty result is kept as well, so a number outside the archive is logged once.
  auto [kept, isNew] = pictures_.try_emplace(textureNumber);
  if (isNew) {
    try {
      kept->second = archive_->DecodePicture(textureNumber);
    } catch (const Error&) {
      KeepFirstError();
      log_(archive_->DescribePicture(textureNumber) +
           " cannot be decoded; a magenta and black checkerboard takes its place");
      kept->second = StandInImage();
    }
  }
  // The pointer stays good while later pictures are added, because std::map does not move its
  // elements.
  return kept->second ? &*kept->second : nullptr;
}

const std::vector<uint8_t>* TrackPictures::Png(int32_t textureNumber) {
  const RgbaImage* picture = Picture(textureNumber);
  if (picture == nullptr) return nullptr;
  const auto [kept, isNew] = pngs_.try_emplace(textureNumber);
  if (isNew) kept->second = EncodePng(*picture);
  return &kept->second;
}

}  // namespace morvane
