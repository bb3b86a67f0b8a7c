#include "composer/ArchiveComposer.h"

namespace morvane::composer {
namespace {

constexpr uint16_t kSize = 32;
constexpr int kPictures = 12;  // texture numbers 0 to 11; the sample track uses 0-3, 10 and 11

// An "F" of two bars on a stem, upright: it shows in a rendered track how a
// picture lands on a polygon (which corner is up, which side is left).
bool InLetterF(int x, int y) {
  const bool stem = x >= 6 && x < 12 && y >= 4 && y < 28;
  const bool top = y >= 4 && y < 10 && x >= 6 && x < 26;
  const bool middle = y >= 14 && y < 19 && x >= 6 && x < 21;
  return stem || top || middle;
}

// A disc in the middle of the picture, for pictures with transparent texels
// around a sign.
bool InDisc(int x, int y) {
  const int dx = 2 * x + 1 - kSize;
  const int dy = 2 * y + 1 - kSize;
  return dx * dx + dy * dy < (kSize - 4) * (kSize - 4);
}

// One stored value per texel, top row first.
template <typename TexelOf>
std::vector<uint32_t> Texels(const TexelOf& texelOf) {
  std::vector<uint32_t> texels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) texels.push_back(texelOf(x, y));
  }
  return texels;
}

std::string NameOf(int number) {
  std::string name = std::to_string(number);
  return std::string(4 - name.size(), '0') + name;
}

// Need for Speed II: 8-bit pictures of the bank palette (grey ramp, index
// 255 the transparent key), 5:6:5 pictures and a 32-bit sign with alpha.
ArchivePicture Nfs2Picture(int number) {
  const uint32_t tint = static_cast<uint32_t>(number) * 5;
  switch (number) {
    case 0:
    case 2:
      return {kIndexed8, kSize, kSize, Texels([&](int x, int y) {
                return InLetterF(x, y) ? 250u : 60u + tint + static_cast<uint32_t>((x + y) % 4) * 8;
              })};
    case 10:
      return {kBgra8888, kSize, kSize, Texels([](int x, int y) {
                return InDisc(x, y) ? (InLetterF(x, y) ? 0xFFFFFFFFu : 0xFFE02020u) : 0x00000000u;
              })};
    case 11:
      return {kIndexed8, kSize, kSize, Texels([](int x, int y) { return InDisc(x, y) ? 40u : 255u; })};
    default:
      return {kRgb565, kSize, kSize, Texels([&](int x, int y) {
                const uint32_t blue = (8 + tint) & 0x1F;
                return InLetterF(x, y) ? 0xFFE0u : (4u << 11) | (static_cast<uint32_t>(y % 8) << 5) | blue;
              })};
  }
}

// The PlayStation: 15-bit pictures (0x0000 is the transparent texel) and an
// 8-bit picture with its own colour table.
ArchivePicture Nfs3Picture(int number) {
  const uint32_t tint = static_cast<uint32_t>(number);
  if (number == 11) {
    return {kPsIndexed8, kSize, kSize, Texels([](int x, int y) { return InDisc(x, y) ? 1u : 0u; })};
  }
  return {kPsDirect16, kSize, kSize, Texels([&](int x, int y) {
            if (number == 10 && !InDisc(x, y)) return 0u;
            if (InLetterF(x, y)) return 0x7FFFu;
            return ((8 + tint) & 0x1F) | (static_cast<uint32_t>(8 + y % 8) << 5) | (12u << 10);
          })};
}

}  // namespace

Archive SampleArchive(bool isNfs3) {
  Archive archive;
  archive.IsPlayStation = isNfs3;
  for (int number = 0; number < kPictures; ++number) {
    ArchiveEntry entry{NameOf(number), isNfs3 ? Nfs3Picture(number) : Nfs2Picture(number), {}, 0, 0};
    if (isNfs3 && number == 11) entry.Blocks = {ArchivePalette{kPsClut, {0x0000, 0x7C00}}};
    archive.Entries.push_back(std::move(entry));
  }
  if (!isNfs3) {
    ArchivePalette grey{kPaletteRgb888, {}};
    for (uint32_t i = 0; i < 256; ++i) grey.Colours.push_back(i << 16 | i << 8 | i);
    archive.Entries.push_back(ArchiveEntry{"!pal", std::nullopt, {grey}, 0, 0});
  } else {
    archive.Footer = CrcfFooter();
  }
  return archive;
}

Bytes SampleArchiveFile(bool isNfs3) {
  const Bytes archive = ComposeArchive(SampleArchive(isNfs3));
  return isNfs3 ? archive : CompressRefPack(archive);
}

}  // namespace morvane::composer
