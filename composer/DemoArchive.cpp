// The demo circuit's pictures, drawn texel by texel: asphalt, kerb stripes,
// grass, a chevron sign with transparent corners, plain grey, a chequered
// banner, a striped balloon and a fence with transparent gaps. Need for
// Speed II keeps them as 32-bit pictures with alpha, the PlayStation as
// 15-bit pictures whose word 0 is the transparent texel.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "composer/DemoTrack.h"

namespace morvane::composer {
namespace {

struct Colour {
  uint8_t R = 0, G = 0, B = 0;
  bool Opaque = true;
};

constexpr Colour kClear{0, 0, 0, false};

using Painter = std::function<Colour(int x, int y)>;

struct Drawing {
  uint16_t Size = 0;
  Painter Paint;
};

// A small fixed noise in [0, 1) for texel (x, y), so that surfaces are not flat.
double Noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

uint8_t Shade(int base, double noise, int spread) {
  const int value = base + static_cast<int>((noise - 0.5) * spread);
  return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

Colour Asphalt(int x, int y) {
  const int grey = 88 - 4 * (x % 16 == 0 || y % 32 == 0);
  const double n = Noise(x, y, 1);
  return {Shade(grey, n, 40), Shade(grey, n, 40), Shade(grey + 6, n, 40)};
}

// Red and white bands across the kerb, four per picture.
Colour Kerb(int, int y) {
  return (y / 8) % 2 == 0 ? Colour{200, 30, 30} : Colour{235, 235, 235};
}

Colour Grass(int x, int y) {
  const double n = Noise(x, y, 2);
  const int stripe = ((x + y / 3) / 8) % 2 == 0 ? 8 : -8;
  return {Shade(50, n, 30), Shade(130 + stripe, n, 50), Shade(40, n, 30)};
}

// A yellow sign with rounded corners (transparent outside), a black border
// and a black chevron pointing right: the texture record mirrored left to
// right makes it point left.
Colour Chevron(int x, int y) {
  constexpr int kSize = 64;
  constexpr int kRound = 12;
  const int cx = std::max({kRound - x, x - (kSize - 1 - kRound), 0});
  const int cy = std::max({kRound - y, y - (kSize - 1 - kRound), 0});
  if (cx * cx + cy * cy > kRound * kRound) return kClear;
  const bool border = cx * cx + cy * cy > (kRound - 4) * (kRound - 4) || x < 4 || y < 4 ||
                      x >= kSize - 4 || y >= kSize - 4;
  const bool arrow = std::abs(std::abs(y - 32) - (46 - x)) < 6 && x >= 18 && x < 50;
  if (border || arrow) return {20, 20, 20};
  return {240, 200, 30};
}

Colour Grey(int x, int y) {
  const uint8_t g = Shade(150, Noise(x, y, 3), 20);
  return {g, g, g};
}

Colour Chequer(int x, int y) {
  return ((x / 8) + (y / 8)) % 2 == 0 ? Colour{20, 20, 20} : Colour{240, 240, 240};
}

Colour BalloonStripes(int x, int) {
  return (x / 8) % 2 == 0 ? Colour{220, 60, 40} : Colour{250, 210, 60};
}

// A wooden fence: a post at each side, two rails and a diagonal brace, the
// gaps between them transparent, so that what stands behind shows.
Colour Fence(int x, int y) {
  constexpr int kSize = 64;
  const bool post = x < 5 || x >= kSize - 5;
  const bool rail = (y >= 10 && y < 16) || (y >= 40 && y < 46);
  const bool brace = std::abs(x - y) < 3 && y >= 16 && y < 40;
  if (!post && !rail && !brace) return kClear;
  const uint8_t wood = Shade(120, Noise(x, y, 4), 30);
  return {wood, static_cast<uint8_t>(wood * 3 / 4), static_cast<uint8_t>(wood / 2)};
}

// Picture numbers as the .COL texture table names them.
Drawing DrawingOf(int number) {
  switch (number) {
    case 0: return {64, Asphalt};
    case 1: return {32, Kerb};
    case 2: return {64, Grass};
    case 3: return {64, Chevron};
    case 4: return {32, Grey};
    case 5: return {64, Chequer};
    case 6: return {32, BalloonStripes};
    default: return {64, Fence};
  }
}
constexpr int kPictures = 8;

uint32_t Bgra8888(Colour c) {
  if (!c.Opaque) return 0;
  return 0xFF000000u | static_cast<uint32_t>(c.R) << 16 | static_cast<uint32_t>(c.G) << 8 | c.B;
}

// 15 bits, red lowest; black stays one step above 0, the transparent word.
uint32_t PlayStation15(Colour c) {
  if (!c.Opaque) return 0;
  const uint32_t word = static_cast<uint32_t>(c.R >> 3) | static_cast<uint32_t>(c.G >> 3) << 5 |
                        static_cast<uint32_t>(c.B >> 3) << 10;
  return word == 0 ? 0x0421 : word;
}

ArchivePicture Picture(int number, bool isNfs3) {
  const Drawing drawing = DrawingOf(number);
  ArchivePicture picture{isNfs3 ? kPsDirect16 : kBgra8888, drawing.Size, drawing.Size, {}};
  for (int y = 0; y < drawing.Size; ++y) {
    for (int x = 0; x < drawing.Size; ++x) {
      const Colour colour = drawing.Paint(x, y);
      picture.Texels.push_back(isNfs3 ? PlayStation15(colour) : Bgra8888(colour));
    }
  }
  return picture;
}

std::string NameOf(int number) { return "000" + std::to_string(number); }

// A picture of a track-sized bank: one of the demo's drawings, its colours
// varied texel by texel with a noise of the picture's own, so that no two
// pictures repeat each other.
Colour Varied(const Drawing& drawing, int number, int x, int y) {
  Colour colour = drawing.Paint(x % drawing.Size, y % drawing.Size);
  const double n = Noise(x, y, 100 + number);
  colour.R = Shade(colour.R, n, 12);
  colour.G = Shade(colour.G, n, 12);
  colour.B = Shade(colour.B, n, 12);
  return colour;
}

uint32_t Rgb565(Colour c) {
  if (!c.Opaque) return 0x07C0;
  const uint32_t word = static_cast<uint32_t>(c.R >> 3) << 11 |
                        static_cast<uint32_t>(c.G >> 2) << 5 | static_cast<uint32_t>(c.B >> 3);
  return word == 0x07C0 ? 0x07E0 : word;
}

// An index into a palette of 6 x 6 x 6 levels of red, green and blue; 255
// is the see-through key.
uint32_t CubeIndex(Colour c) {
  if (!c.Opaque) return 255;
  return static_cast<uint32_t>((c.R + 25) / 51 * 36 + (c.G + 25) / 51 * 6 + (c.B + 25) / 51);
}

ArchivePalette CubePalette() {
  ArchivePalette palette{kPaletteRgb888, {}};
  for (uint32_t k = 0; k < 256; ++k) {
    palette.Colours.push_back(
        k >= 216 ? 0u : (k / 36 * 51) << 16 | (k / 6 % 6 * 51) << 8 | (k % 6 * 51));
  }
  return palette;
}

}  // namespace

Archive GeneratedArchive(GeneratedSet set) {
  constexpr int kHorizonSlices = 8;
  constexpr int kTrackPictures = 420;
  constexpr uint16_t kHorizonSize = 128;
  constexpr uint16_t kPictureSize = 64;
  Archive archive;
  archive.IsPlayStation = set == GeneratedSet::kPlayStation15Bit;
  const uint8_t type = set == GeneratedSet::kNfs2EightBit     ? kIndexed8
                       : set == GeneratedSet::kNfs2SixteenBit ? kRgb565
                                                              : kPsDirect16;
  for (int number = 0; number < kHorizonSlices + kTrackPictures; ++number) {
    const uint16_t size = number < kHorizonSlices ? kHorizonSize : kPictureSize;
    const Drawing drawing = DrawingOf(number % kPictures);
    ArchivePicture picture{type, size, size, {}};
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Colour colour = Varied(drawing, number, x, y);
        picture.Texels.push_back(type == kIndexed8 ? CubeIndex(colour)
                                 : type == kRgb565 ? Rgb565(colour)
                                                   : PlayStation15(colour));
      }
    }
    char name[8];
    std::snprintf(name, sizeof name, "%04d", number);
    archive.Entries.push_back(ArchiveEntry{name, std::move(picture), {}, 0, 0});
  }
  if (type == kIndexed8)
    archive.Entries.push_back(ArchiveEntry{"!pal", std::nullopt, {CubePalette()}, 0, 0});
  if (archive.IsPlayStation) archive.Footer = CrcfFooter();
  return archive;
}

Archive DemoArchive(bool isNfs3) {
  Archive archive;
  archive.IsPlayStation = isNfs3;
  for (int number = 0; number < kPictures; ++number) {
    archive.Entries.push_back(ArchiveEntry{NameOf(number), Picture(number, isNfs3), {}, 0, 0});
  }
  if (isNfs3) archive.Footer = CrcfFooter();
  return archive;
}

Bytes DemoArchiveFile(bool isNfs3) {
  const Bytes archive = ComposeArchive(DemoArchive(isNfs3));
  return isNfs3 ? archive : CompressRefPack(archive);
}

}  // namespace morvane::composer
