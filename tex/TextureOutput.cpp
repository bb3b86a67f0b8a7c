#include "tex/TextureOutput.h"

#include <limits>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/ForwardReader.h"
#include "tex/ImageFiles.h"

namespace morvane {

TextureOutput::TextureOutput(LogSink log, std::filesystem::path archive, bool writeImageFiles)
    : log_(std::move(log)), archivePath_(std::move(archive)), writeImageFiles_(writeImageFiles) {}

void TextureOutput::KeepFirstError() {
  if (!firstError_) firstError_ = std::current_exception();
}

void TextureOutput::OpenArchive() {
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

void TextureOutput::BeginTrack(const TrackInfo& track) {
  track_ = track;
  OpenArchive();
}

std::optional<RgbaImage> TextureOutput::Picture(int32_t textureNumber) {
  if (!archive_) return std::nullopt;
  try {
    return archive_->DecodePicture(textureNumber);
  } catch (const Error&) {
    KeepFirstError();
    return std::nullopt;
  }
}

void TextureOutput::Superblock(const SuperblockResult& result) {
  if (!writeImageFiles_) return;
  for (const MeshSurface& surface : result.Mesh.Surfaces) {
    if (!lookedAt_.insert(surface.TextureNumber).second) continue;
    const std::optional<RgbaImage> picture = Picture(surface.TextureNumber);
    if (!picture) continue;
    const std::filesystem::path path = track_.OutputDir / surface.ImageFileName.View();
    if (track_.IsNfs3) {
      WritePngImage(*picture, path);
    } else {
      WriteBmpImage(*picture, path);
    }
    ++imagesWritten_;
  }
}

void TextureOutput::EndTrack() {
  if (writeImageFiles_) log_("Texture images written: " + std::to_string(imagesWritten_));
  if (firstError_) std::rethrow_exception(firstError_);
}

}  // namespace morvane
