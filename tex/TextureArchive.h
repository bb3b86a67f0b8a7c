#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/LogSink.h"
#include "tex/ArchiveIndex.h"
#include "tex/RgbaImage.h"

namespace morvane {

// A track's picture archive: an FSH ("SHPI") archive of Need for Speed II or
// a PSH ("SHPP") archive of Need for Speed 3 for the PlayStation, either of
// them possibly RefPack-compressed whole. Texture number n is the n-th
// picture in directory order, counted from 0; entries that hold only a
// palette are not counted, and names are never used to find a picture.
// Safe for untrusted bytes: every failure is a morvane::Error.
class TextureArchive {
 public:
  // Decompresses a compressed archive and reads the directory. `name` names
  // the archive in messages ("TR000.QFS"). An unknown compression, a damaged
  // stream or a damaged directory throws; a picture entry whose 4-digit name
  // is not its texture number gets one line in `log`.
  TextureArchive(std::string name, std::vector<uint8_t> bytes, LogSink log);

  const std::string& Name() const { return name_; }
  bool IsPlayStation() const { return bank_.Index.IsPlayStation; }
  int32_t PictureCount() const { return static_cast<int32_t>(bank_.Index.Pictures.size()); }

  // Decodes the picture of a texture number, independently of every other
  // picture: a damaged picture throws alone. A number outside the pictures,
  // or a picture of palette indices without a palette, gives no image and
  // one log line.
  std::optional<RgbaImage> DecodePicture(int32_t textureNumber) const;

  // "TR000.QFS: picture 3 (entry 3 (\"0003\")) of type 0x7B at byte 1234",
  // for 0 <= textureNumber < PictureCount(); the offset is in the
  // decompressed bytes of a compressed archive, which the name then says.
  std::string DescribePicture(int32_t textureNumber) const;

 private:
  void LogNamesThatDifferFromNumbers() const;

  std::string name_;
  ArchiveBank bank_;
  LogSink log_;
};

}  // namespace morvane
