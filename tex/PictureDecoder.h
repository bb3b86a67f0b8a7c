#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/LogSink.h"
#include "tex/ArchiveIndex.h"
#include "tex/RgbaImage.h"

namespace morvane {

// Decodes picture `number` (0 <= number < index.Pictures.size()) of an
// uncompressed archive, reading nothing outside its entry and the bank
// palette's entry, so that a damaged picture fails alone. Transparent texels
// get a visible neighbour's colour. A picture of palette indices without a
// palette gives no image and one line to `log`, as does (with the image) a
// PlayStation picture marked as stored rotated. A damaged picture is a
// CorruptFileError, InputOutputError or OverflowError naming `name`, the
// picture and the byte offset.
std::optional<RgbaImage> DecodeArchivePicture(const std::string& name,
                                              std::span<const uint8_t> archive,
                                              const ArchiveIndex& index, int32_t number,
                                              const LogSink& log);

}  // namespace morvane
