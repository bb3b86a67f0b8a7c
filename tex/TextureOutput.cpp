#include "tex/TextureOutput.h"

#include <string>

#include "tex/ImageFiles.h"

namespace morvane {

TextureOutput::TextureOutput(LogSink log, std::shared_ptr<TrackPictures> pictures,
                             bool writeImageFiles, LevelChoice levels)
    : log_(std::move(log)),
      pictures_(std::move(pictures)),
      writeImageFiles_(writeImageFiles),
      levels_(levels) {}

std::optional<LevelChoice> TextureOutput::Levels() const {
  if (!writeImageFiles_) return std::nullopt;
  return levels_;
}

void TextureOutput::BeginTrack(const TrackInfo& track) {
  track_ = track;
  pictures_->Open();
}

void TextureOutput::Superblock(const SuperblockResult& result) {
  if (!writeImageFiles_) return;
  for (const MeshSurface& surface : result.Mesh.Surfaces) {
    if (!lookedAt_.insert(surface.TextureNumber).second) continue;
    const RgbaImage* picture = pictures_->Picture(surface.TextureNumber);
    if (picture == nullptr) continue;
    const std::filesystem::path path = track_.Names.Folder / surface.ImageFileName.View();
    if (track_.Game.Images() == ImageFormat::Png) {
      WritePngFile(*pictures_->Png(surface.TextureNumber), path, track_.InputFiles);
    } else {
      WriteBmpImage(*picture, path, track_.InputFiles);
    }
    ++imagesWritten_;
  }
}

void TextureOutput::EndTrack() {
  if (writeImageFiles_) log_("Texture images written: " + std::to_string(imagesWritten_));
}

}  // namespace morvane
