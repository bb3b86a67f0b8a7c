#include "tex/TextureArchive.h"

#include <algorithm>
#include <cctype>

#include "tex/PictureDecoder.h"

namespace morvane {
namespace {

bool IsFourDigitNumber(const std::string& name) {
  return name.size() == 4 && std::all_of(name.begin(), name.end(), [](char c) {
           return std::isdigit(static_cast<unsigned char>(c)) != 0;
         });
}

}  // namespace

TextureArchive::TextureArchive(std::string name, std::vector<uint8_t> bytes, LogSink log)
    : name_(std::move(name)),
      bank_(ReadArchiveBank(name_, std::move(bytes))),
      log_(std::move(log)) {
  LogNamesThatDifferFromNumbers();
}

void TextureArchive::LogNamesThatDifferFromNumbers() const {
  for (int32_t number = 0; number < PictureCount(); ++number) {
    const int32_t entry = bank_.Index.Pictures[static_cast<std::size_t>(number)];
    const std::string& entryName = bank_.Index.Entries[static_cast<std::size_t>(entry)].Name;
    if (IsFourDigitNumber(entryName) && std::stoi(entryName) != number) {
      log_(name_ + ": picture " + std::to_string(number) + " is named \"" + entryName +
           "\"; texture numbers count the pictures in directory order, not their names");
    }
  }
}

std::optional<RgbaImage> TextureArchive::DecodePicture(int32_t textureNumber) const {
  if (textureNumber < 0 || textureNumber >= PictureCount()) {
    log_(name_ + ": texture " + std::to_string(textureNumber) + " is beyond the archive's " +
         std::to_string(PictureCount()) + " pictures; no image");
    return std::nullopt;
  }
  return DecodeArchivePicture(bank_.Name, bank_.Data, bank_.Index, textureNumber, log_);
}

std::string TextureArchive::DescribePicture(int32_t textureNumber) const {
  return morvane::DescribePicture(bank_, textureNumber);
}

}  // namespace morvane
