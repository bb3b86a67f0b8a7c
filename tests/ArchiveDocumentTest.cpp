#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "composer/ArchiveComposer.h"
#include "composer/DemoTrack.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "support/ArchiveFixtures.h"
#include "support/MessageOf.h"
#include "tex/ArchiveDocument.h"
#include "tex/Colours.h"

namespace morvane {
namespace {

using namespace composer;
using testing::MessageOf;
using testing::OpenedArchive;
using testing::PaletteEntry;
using testing::PictureEntry;
using testing::Texel;

const LogSink kNoLog = [](const std::string&) {};

ArchiveDocument Read(const Bytes& file) { return ReadArchiveDocument("TR000.QFS", file); }

Texel TexelAt(const RgbaImage& image, int32_t x, int32_t y) {
  const auto k = static_cast<std::size_t>(4 * (y * image.Width + x));
  return {image.Rgba[k], image.Rgba[k + 1], image.Rgba[k + 2], image.Rgba[k + 3]};
}

void SetTexel(RgbaImage& image, int32_t x, int32_t y, const Texel& texel) {
  const auto k = static_cast<std::size_t>(4 * (y * image.Width + x));
  std::copy(texel.begin(), texel.end(), image.Rgba.begin() + static_cast<std::ptrdiff_t>(k));
}

// (k, 255 - k, 40) for k = 0..255, stored R, G, B: with 256 colours and no
// alpha, index 255 is the see-through key.
ArchivePalette Ramp() {
  ArchivePalette palette{kPaletteRgb888, {}};
  for (uint32_t k = 0; k < 256; ++k) palette.Colours.push_back(k << 16 | (255 - k) << 8 | 40);
  return palette;
}

// `width` x `height` stored values: value(k) for texel k in row order.
template <typename Value>
ArchivePicture Patterned(uint8_t type, uint16_t width, uint16_t height, Value value) {
  ArchivePicture picture{type, width, height, {}};
  for (uint32_t k = 0; k < uint32_t{width} * height; ++k) picture.Texels.push_back(value(k));
  return picture;
}

// Every archive the tests compose, of both games: the sample and demo
// archives as the games store them, and archives of every picture and
// palette type, plain, with compressed pixels and compressed whole.
std::vector<std::pair<std::string, Bytes>> ComposedArchives() {
  std::vector<std::pair<std::string, Bytes>> archives;
  for (bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "PlayStation" : "NFS II";
    archives.emplace_back(game + " sample", SampleArchiveFile(isNfs3));
    archives.emplace_back(game + " demo", DemoArchiveFile(isNfs3));
    archives.emplace_back(game + " sample, plain", ComposeArchive(SampleArchive(isNfs3)));
  }
  const auto indices = [](uint32_t k) { return k % 16; };
  const ArchivePalette clut{kPsClut, std::vector<uint32_t>(16, 0x8421)};
  for (bool compressed : {false, true}) {
    const uint8_t bit = compressed ? kCompressedPixels : 0;
    Archive fsh{false, {}, 8, false, {}};
    fsh.Entries = {
        PictureEntry("0000", Patterned(kIndexed8 | bit, 5, 3, indices),
                     {ArchiveOtherBlock{kTextBlock, {4, 0, 0, 0, 'r', 'o', 'a', 'd'}},
                      ArchivePalette{kPaletteArgb1555, std::vector<uint32_t>(16, 0x8421)}}),
        PictureEntry("0001", Patterned(kIndexed4 | bit, 5, 3, indices)),
        PictureEntry("0002", Patterned(kIndexed4HighFirst | bit, 5, 3, indices)),
        PictureEntry("0003", Patterned(kRgb565 | bit, 5, 3, [](uint32_t k) { return k * 0x0841; })),
        PictureEntry("0004",
                     Patterned(kArgb1555 | bit, 5, 3, [](uint32_t k) { return k * 0x1111; })),
        PictureEntry("0005",
                     Patterned(kArgb4444 | bit, 5, 3, [](uint32_t k) { return k * 0x1111; })),
        PictureEntry("0006",
                     Patterned(kBgr888 | bit, 5, 3, [](uint32_t k) { return k * 0x111111; })),
        PictureEntry("0007",
                     Patterned(kBgra8888 | bit, 5, 3, [](uint32_t k) { return k * 0x11111111; })),
        PaletteEntry("!pal", Ramp()),
    };
    for (ArchiveEntry& entry : fsh.Entries) entry.Padding = 3;
    Archive psh{true, {}, 0, true, CrcfFooter()};
    psh.Entries = {
        PictureEntry("0000", Patterned(kPsIndexed4 | bit, 5, 3, indices), {clut}),
        PictureEntry("0001", Patterned(kPsIndexed8 | bit, 3, 3, indices), {clut}),
        PictureEntry("0002",
                     Patterned(kPsDirect16 | bit, 5, 3, [](uint32_t k) { return k * 0x1111; })),
        PictureEntry("0003",
                     Patterned(kPsRgb888 | bit, 3, 3, [](uint32_t k) { return k * 0x111111; })),
    };
    const std::string kind = compressed ? ", compressed pixels" : "";
    for (const auto& [name, archive] :
         {std::pair{"every FSH type" + kind, fsh}, {"every PSH type" + kind, psh}}) {
      const Bytes plain = ComposeArchive(archive);
      archives.emplace_back(name, plain);
      archives.emplace_back(name + ", compressed whole", CompressRefPack(plain));
      archives.emplace_back(name + ", byte pairs whole", CompressBytePairs(plain));
    }
  }
  return archives;
}

// An unchanged document writes the bytes it was read from, and a picture
// replaced by its own decoding (see-through texels in the colours the
// decoder gave them) leaves it unchanged.
TEST(ArchiveDocument, WritesEveryComposedArchiveBackByteForByte) {
  for (const auto& [name, bytes] : ComposedArchives()) {
    SCOPED_TRACE(name);
    ArchiveDocument document = Read(bytes);
    EXPECT_EQ(WriteArchiveDocument(document), bytes);
    for (int32_t number = 0; number < document.PictureCount(); ++number) {
      const std::optional<RgbaImage> picture = document.DecodePicture(number, kNoLog);
      ASSERT_TRUE(picture.has_value()) << number;
      const PictureReport report = ReplacePicture(document, number, *picture);
      EXPECT_FALSE(report.Changed()) << number;
    }
    EXPECT_FALSE(document.IsChanged());
    EXPECT_EQ(WriteArchiveDocument(document), bytes);
  }
}

// A changed picture's texels as the converter reads them back: in the
// type's precision (half a step of its narrowest channel), a visible black
// or key colour at most a step away, see-through where the type holds it;
// palette pictures in the nearest visible colour of their palette.
struct TypeCase {
  const char* Name;
  bool IsPlayStation;
  ArchivePicture Picture;
  std::vector<ArchiveBlock> Blocks;  // after the picture, its own palette
  int HalfStep;                      // of the narrowest channel; -1: palette indices
  bool HoldsSeeThrough;
};

std::vector<TypeCase> TypeCases() {
  const auto index = [](uint32_t k) { return 1 + (3 * k) % 200; };
  const auto index16 = [](uint32_t k) { return 1 + k % 15; };
  ArchivePalette alphaPalette{kPaletteBgra8888, {}};
  for (uint32_t k = 0; k < 256; ++k) alphaPalette.Colours.push_back(0xFF000000u | k * 0x010203u);
  alphaPalette.Colours[250] = 0x00000000;  // see-through
  ArchivePalette palette16{kPaletteRgb888, {}};
  for (uint32_t k = 0; k < 16; ++k) palette16.Colours.push_back(k * 0x100F07u);
  ArchivePalette palette1555{kPaletteArgb1555, {0x0000}};
  for (uint32_t k = 1; k < 16; ++k) palette1555.Colours.push_back(0x8000u | k * 0x0842u);
  ArchivePalette clut16{kPsClut, {0x0000}};
  for (uint32_t k = 1; k < 16; ++k) clut16.Colours.push_back(k * 0x0821u);
  ArchivePalette clut256{kPsClut, {0x0000}};
  for (uint32_t k = 1; k < 256; ++k) clut256.Colours.push_back(0x8000u | (k * 0x0123u & 0x7FFF));
  return {
      {"0x7B with the bank palette", false, Patterned(kIndexed8, 7, 5, index), {}, -1, true},
      {"0x7B with its own 0x24 palette",
       false,
       Patterned(kIndexed8, 7, 5, index),
       {Ramp()},
       -1,
       true},
      {"0x7B with its own 0x2A palette",
       false,
       Patterned(kIndexed8, 7, 5, index),
       {alphaPalette},
       -1,
       true},
      {"0x7A 4-bit, 16 colours without see-through",
       false,
       Patterned(kIndexed4, 7, 5, index16),
       {palette16},
       -1,
       false},
      {"0x79 4-bit, a 0x2D palette",
       false,
       Patterned(kIndexed4HighFirst, 7, 5, index16),
       {palette1555},
       -1,
       true},
      {"0x78 5:6:5",
       false,
       Patterned(kRgb565, 7, 5, [](uint32_t k) { return 0x1000 + k * 0x0421; }),
       {},
       4,
       true},
      {"0x7E 1:5:5:5",
       false,
       Patterned(kArgb1555, 7, 5, [](uint32_t k) { return 0x8000 | k * 0x0421; }),
       {},
       4,
       true},
      {"0x6D 4:4:4:4",
       false,
       Patterned(kArgb4444, 7, 5, [](uint32_t k) { return 0xF000 | k * 0x0111; }),
       {},
       8,
       true},
      {"0x7F 8:8:8",
       false,
       Patterned(kBgr888, 7, 5, [](uint32_t k) { return k * 0x030507; }),
       {},
       0,
       false},
      {"0x7D 8:8:8:8",
       false,
       Patterned(kBgra8888, 7, 5, [](uint32_t k) { return 0xFF000000u | k * 0x030507; }),
       {},
       0,
       true},
      {"0x40 4-bit with a CLUT", true, Patterned(kPsIndexed4, 7, 5, index16), {clut16}, -1, true},
      {"0x41 8-bit with a CLUT", true, Patterned(kPsIndexed8, 7, 5, index), {clut256}, -1, true},
      {"0x42 15-bit",
       true,
       Patterned(kPsDirect16, 7, 5, [](uint32_t k) { return 0x0400 + k * 0x0421; }),
       {},
       4,
       true},
      {"0x43 24-bit",
       true,
       Patterned(kPsRgb888, 7, 5, [](uint32_t k) { return 0x010101 + k * 0x030507; }),
       {},
       0,
       false},
  };
}

enum class Storage { kPlain, kCompressedPixels, kCompressedWhole };

// The picture under test between two others, and for Need for Speed II the
// bank palette last.
Bytes ComposeTypeCase(const TypeCase& c, Storage storage) {
  ArchivePicture picture = c.Picture;
  if (storage == Storage::kCompressedPixels) picture.Type |= kCompressedPixels;
  const ArchivePicture neighbour{
      c.IsPlayStation ? kPsDirect16 : kRgb565, 3, 1, {0x1234, 0x4321, 0x7777}};
  Archive archive{c.IsPlayStation, {}, 0, false, c.IsPlayStation ? CrcfFooter() : Bytes{}};
  archive.Entries = {PictureEntry("0000", neighbour), PictureEntry("0001", picture, c.Blocks),
                     PictureEntry("0002", neighbour)};
  if (!c.IsPlayStation) archive.Entries.push_back(PaletteEntry("!pal", Ramp()));
  for (ArchiveEntry& entry : archive.Entries) entry.Padding = 4;
  const Bytes plain = ComposeArchive(archive);
  return storage == Storage::kCompressedWhole ? CompressRefPack(plain) : plain;
}

// The distance from `wanted` to the nearest visible colour of `palette`,
// over all four channels, as the mapping measures it.
double NearestPaletteDistance(const std::vector<Texel>& palette, const Texel& wanted) {
  double best = std::numeric_limits<double>::max();
  for (const Texel& colour : palette) {
    if (colour[3] < 128) continue;
    double sum = 0;
    for (int k = 0; k < 4; ++k) sum += std::pow(double(colour[k]) - wanted[k], 2);
    best = std::min(best, std::sqrt(sum));
  }
  return best;
}

// The palette of a case's picture as the converter decodes it: a picture
// of every index, through the same archive.
std::vector<Texel> DecodedPalette(const TypeCase& c) {
  TypeCase all = c;
  const bool fourBit = c.Picture.Type == kIndexed4 || c.Picture.Type == kIndexed4HighFirst ||
                       c.Picture.Type == kPsIndexed4;
  const uint16_t count = fourBit ? 16 : 256;
  all.Picture = Patterned(c.Picture.Type, count, 1, [](uint32_t k) { return k; });
  OpenedArchive opened(ComposeTypeCase(all, Storage::kPlain));
  std::vector<Texel> palette;
  const RgbaImage image = *opened.Archive.DecodePicture(1);
  for (int32_t x = 0; x < image.Width; ++x) palette.push_back(TexelAt(image, x, 0));
  return palette;
}

// The changed texels: a colour no palette holds, see-through, black, and the
// colour of the 5:6:5 key shown.
struct Change {
  int32_t X, Y;
  Texel Colour;
  bool NearKey;  // may land a step away
};
const Change kChanges[] = {
    {1, 1, {200, 30, 90, 255}, false},
    {2, 1, {10, 10, 10, 0}, false},
    {3, 1, {0, 0, 0, 255}, true},
    {6, 4, {0, 251, 0, 255}, true},
};

std::size_t FirstBlockSize(std::span<const uint8_t> entry) {
  const std::size_t next = entry[1] | (entry[2] << 8) | (entry[3] << 16);
  return next == 0 ? entry.size() : next;
}

TEST(ArchiveDocument, ReplacedPicturesOfEveryTypeReadBackAsPaintedAndTouchNothingElse) {
  for (const TypeCase& c : TypeCases()) {
    const std::vector<Texel> palette = c.HalfStep < 0 ? DecodedPalette(c) : std::vector<Texel>{};
    for (Storage storage :
         {Storage::kPlain, Storage::kCompressedPixels, Storage::kCompressedWhole}) {
      SCOPED_TRACE(::testing::Message() << c.Name << ", storage " << static_cast<int>(storage));
      const Bytes file = ComposeTypeCase(c, storage);
      ArchiveDocument document = Read(file);
      const RgbaImage original = *document.DecodePicture(1, kNoLog);
      RgbaImage painted = original;
      for (const Change& change : kChanges) SetTexel(painted, change.X, change.Y, change.Colour);

      const PictureReport report = ReplacePicture(document, 1, painted);
      EXPECT_EQ(report.ChangedTexels, 4);
      EXPECT_EQ(report.GainsSeeThrough, c.HoldsSeeThrough);
      EXPECT_EQ(report.SeeThroughMissed, c.HoldsSeeThrough ? 0 : 1);
      const Bytes written = WriteArchiveDocument(document);
      EXPECT_EQ(WriteArchiveDocument(Read(written)), written);

      OpenedArchive reread(written);
      const RgbaImage back = *reread.Archive.DecodePicture(1);
      ASSERT_EQ(back.Width, original.Width);
      for (int32_t y = 0; y < back.Height; ++y) {
        for (int32_t x = 0; x < back.Width; ++x) {
          SCOPED_TRACE(::testing::Message() << "texel (" << x << ", " << y << ")");
          const Texel got = TexelAt(back, x, y);
          const auto change = std::find_if(std::begin(kChanges), std::end(kChanges),
                                           [&](const Change& k) { return k.X == x && k.Y == y; });
          if (change == std::end(kChanges)) {
            const Texel before = TexelAt(original, x, y);
            if (before[3] == 0)
              EXPECT_EQ(got[3], 0);
            else
              EXPECT_EQ(got, before);
          } else if (change->Colour[3] == 0 && c.HoldsSeeThrough) {
            EXPECT_EQ(got[3], 0);
          } else if (c.HalfStep < 0) {
            EXPECT_GE(got[3], 128);
            Texel wanted = change->Colour;
            wanted[3] = 255;
            EXPECT_NEAR(NearestPaletteDistance({got}, wanted),
                        NearestPaletteDistance(palette, wanted), 1e-9);
          } else {
            const int allowed = change->NearKey ? 2 * c.HalfStep : c.HalfStep;
            EXPECT_GT(got[3], 0);
            for (int k = 0; k < 3; ++k)
              EXPECT_LE(std::abs(got[k] - change->Colour[k]), allowed) << k;
          }
        }
      }

      ArchiveDocument before = Read(file);
      ArchiveDocument after = Read(written);
      for (int32_t entry = 0; entry < 4; ++entry) {
        if (entry == 1 || entry >= static_cast<int32_t>(before.Bank().Index.Entries.size()))
          continue;
        EXPECT_TRUE(std::ranges::equal(before.EntryBytes(entry), after.EntryBytes(entry))) << entry;
      }
      // The picture's own palette is never changed, and plain pixels change
      // in place: nothing else of the archive moves.
      const auto oldEntry = before.EntryBytes(1);
      const auto newEntry = after.EntryBytes(1);
      EXPECT_TRUE(std::ranges::equal(oldEntry.subspan(FirstBlockSize(oldEntry)),
                                     newEntry.subspan(FirstBlockSize(newEntry))));
      if (storage != Storage::kCompressedPixels) {
        const std::size_t pixelsAt =
            static_cast<std::size_t>(before.Bank().Index.Entries[1].Offset) + 16;
        const Bytes& a = before.Bank().Data;
        const Bytes& b = after.Bank().Data;
        ASSERT_EQ(a.size(), b.size());
        EXPECT_TRUE(
            std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(pixelsAt), b.begin()));
        EXPECT_TRUE(std::equal(
            a.begin() + static_cast<std::ptrdiff_t>(pixelsAt + FirstBlockSize(oldEntry) - 16),
            a.end(),
            b.begin() + static_cast<std::ptrdiff_t>(pixelsAt + FirstBlockSize(oldEntry) - 16)));
      }
    }
  }
}

// The report measures what the converter will show: a picture of the grey
// bank palette repainted in pure red gets the nearest grey, (85, 85, 85),
// 208.2 away; a type without see-through texels says which it could not
// make so; a 5:6:5 picture that gains see-through texels says so.
TEST(ArchiveDocument, TheReportSaysHowFarTheWrittenColoursAreFromThoseAsked) {
  ArchivePalette grey{kPaletteRgb888, {}};
  for (uint32_t k = 0; k < 256; ++k) grey.Colours.push_back(k * 0x010101u);
  Archive archive{false, {}, 0, false, {}};
  archive.Entries = {PictureEntry("0000", {kIndexed8, 2, 2, {10, 20, 30, 40}}),
                     PictureEntry("0001", {kBgr888, 2, 1, {0x102030, 0x405060}}),
                     PictureEntry("0002", {kRgb565, 2, 1, {0x1234, 0x4321}}),
                     PaletteEntry("!pal", grey)};
  ArchiveDocument document = Read(ComposeArchive(archive));

  RgbaImage indexed = *document.DecodePicture(0, kNoLog);
  SetTexel(indexed, 0, 0, {255, 0, 0, 255});
  SetTexel(indexed, 1, 0, {255, 0, 0, 255});
  SetTexel(indexed, 0, 1, {77, 77, 77, 255});
  SetTexel(indexed, 1, 1, {78, 78, 78, 255});
  const PictureReport red = ReplacePicture(document, 0, indexed);
  EXPECT_EQ(red.ChangedTexels, 4);
  EXPECT_NEAR(red.LargestDistance, std::sqrt(170.0 * 170 + 2 * 85 * 85), 1e-9);
  EXPECT_NEAR(red.MeanDistance, std::sqrt(170.0 * 170 + 2 * 85 * 85) / 2, 1e-9);
  EXPECT_EQ(red.SeeThroughMissed, 0);
  EXPECT_FALSE(red.GainsSeeThrough);
  EXPECT_EQ(
      red.Summary,
      "TR000.QFS: picture 0 (entry 0 (\"0000\")): 4 texels written; their colours are off by "
      "up to 208.2, 104.1 on average (of 441.7), the nearest the picture's type or palette holds");

  RgbaImage opaque = *document.DecodePicture(1, kNoLog);
  SetTexel(opaque, 0, 0, {1, 2, 3, 0});
  const PictureReport missed = ReplacePicture(document, 1, opaque);
  EXPECT_EQ(missed.SeeThroughMissed, 1);
  EXPECT_EQ(missed.LargestDistance, 0);
  EXPECT_EQ(missed.Summary,
            "TR000.QFS: picture 1 (entry 1 (\"0001\")): 1 texel written; 1 texel could not be made "
            "see-through or visible as asked");

  RgbaImage keyed = *document.DecodePicture(2, kNoLog);
  SetTexel(keyed, 1, 0, {0, 0, 0, 0});
  const PictureReport gains = ReplacePicture(document, 2, keyed);
  EXPECT_TRUE(gains.GainsSeeThrough);
  EXPECT_EQ(gains.Summary, "TR000.QFS: picture 2 (entry 2 (\"0002\")): 1 texel written");
  EXPECT_EQ(document.Bank().Data,
            ReadArchiveDocument("TR000.QFS", WriteArchiveDocument(document)).Bank().Data);
}

// Refusals name the picture; the document is left as it was.
TEST(ArchiveDocument, RefusesReplacementsItCannotWrite) {
  Archive archive{false, {}, 0, false, {}};
  archive.Entries = {PictureEntry("0000", {kRgb565, 4, 2, std::vector<uint32_t>(8, 0x1234)}),
                     PictureEntry("0001", {kIndexed8, 1, 1, {0}}),
                     PictureEntry("0002", {kRgb565, 1, 1, {0x1234}}),
                     PictureEntry("0003", {kRgb565 | kCompressedPixels, 2, 1, {1, 2}})};
  Bytes bytes = ComposeArchive(archive);
  const auto entryAt = [&](std::size_t k) { return DecodeU32At(bytes, 16 + 8 * k + 4); };
  bytes[entryAt(2)] = 0x60;        // a type the converter does not decode
  bytes[entryAt(3) + 16 + 4] = 9;  // compressed pixels shorter than announced
  const RgbaImage wide{5, 2, std::vector<uint8_t>(40, 255)};
  const RgbaImage tall{4, 3, std::vector<uint8_t>(48, 255)};
  const RgbaImage one{1, 1, {1, 2, 3, 255}};
  const RgbaImage two{2, 1, std::vector<uint8_t>(8, 255)};
  const struct {
    const char* Name;
    int32_t Number;
    const RgbaImage& Image;
    std::string Message;
  } refused[] = {
      {"wider", 0, wide,
       "TR000.QFS: picture 0 (entry 0 (\"0000\")) is 4 x 2 texels; the replacement is 5 x 2: a "
       "picture keeps its size; scale the image back to it"},
      {"taller", 0, tall,
       "TR000.QFS: picture 0 (entry 0 (\"0000\")) is 4 x 2 texels; the replacement is 4 x 3: a "
       "picture keeps its size; scale the image back to it"},
      {"palette indices without a palette", 1, one,
       "TR000.QFS: picture 1 (entry 1 (\"0001\")) holds palette indices, but neither its entry nor "
       "the archive has a palette to map a replacement to"},
  };
  ArchiveDocument document = Read(bytes);
  for (const auto& c : refused) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(MessageOf<RefusedEditError>([&] { ReplacePicture(document, c.Number, c.Image); }),
              c.Message);
  }
  EXPECT_EQ(MessageOf<RangeError>([&] { ReplacePicture(document, 4, one); }),
            "TR000.QFS: texture 4 is beyond the archive's 4 pictures");
  const std::string undecodable =
      MessageOf<CorruptFileError>([&] { ReplacePicture(document, 2, one); });
  EXPECT_EQ(undecodable.rfind("TR000.QFS, picture 2 (entry 2 (\"0002\")), at byte", 0), 0u)
      << undecodable;
  EXPECT_NE(undecodable.find("picture type 0x60 is not one this converter decodes"),
            std::string::npos);
  EXPECT_THROW(ReplacePicture(document, 3, two), CorruptFileError);
  EXPECT_FALSE(document.IsChanged());
  EXPECT_EQ(WriteArchiveDocument(document), bytes);
}

// Compressed pixels are compressed again: their block grows or shrinks,
// padded to 8, and the next-block offset, the offsets of the entries
// stored after it and the archive's length move with it; the footer and
// every other entry stay as they were.
TEST(ArchiveDocument, ACompressedPictureCompressedAgainMovesWhatFollowsIt) {
  std::mt19937 random(5);
  for (bool isPlayStation : {false, true}) {
    SCOPED_TRACE(isPlayStation ? "PSH" : "FSH");
    const uint8_t type =
        static_cast<uint8_t>((isPlayStation ? kPsDirect16 : kRgb565) | kCompressedPixels);
    const ArchivePicture flat{type, 32, 32, std::vector<uint32_t>(1024, 0x1111)};
    const ArchivePalette palette{isPlayStation ? kPsClut : kPaletteRgb888,
                                 std::vector<uint32_t>(16, 0x421)};
    Archive archive{isPlayStation, {}, 16, true, CrcfFooter()};
    archive.Entries = {
        PictureEntry("0000", {static_cast<uint8_t>(type & 0x7F), 2, 1, {0x1234, 0x4321}}),
        PictureEntry("0001", flat, {ArchiveOtherBlock{kTextBlock, {'k', 'e', 'e', 'p'}}, palette}),
        PictureEntry("0002", {type, 3, 1, {0x1234, 0x4321, 0x5555}})};
    archive.Entries[1].Padding = 5;
    const Bytes bytes = ComposeArchive(archive);
    ArchiveDocument document = Read(bytes);
    const RgbaImage first = *document.DecodePicture(0, kNoLog);
    const RgbaImage last = *document.DecodePicture(2, kNoLog);

    RgbaImage noisy = *document.DecodePicture(1, kNoLog);
    for (uint8_t& byte : noisy.Rgba) byte = static_cast<uint8_t>(random() | 0x80);
    ReplacePicture(document, 1, noisy);
    const Bytes grown = WriteArchiveDocument(document);
    EXPECT_GT(grown.size(), bytes.size());
    RgbaImage plain = noisy;
    std::fill(plain.Rgba.begin(), plain.Rgba.end(), 255);
    ReplacePicture(document, 1, plain);
    const Bytes shrunk = WriteArchiveDocument(document);
    EXPECT_LT(shrunk.size(), grown.size());

    for (const Bytes& written : {grown, shrunk}) {
      EXPECT_EQ(DecodeU32At(written, 4), written.size());
      EXPECT_TRUE(std::equal(bytes.end() - 12, bytes.end(), written.end() - 12));
      const ArchiveDocument after = Read(written);
      EXPECT_TRUE(std::ranges::equal(after.EntryBytes(0), Read(bytes).EntryBytes(0)));
      EXPECT_TRUE(std::ranges::equal(after.EntryBytes(2), Read(bytes).EntryBytes(2)));
      const auto entry = after.EntryBytes(1);
      EXPECT_EQ(FirstBlockSize(entry) % 8, 0u);
      EXPECT_EQ(entry[FirstBlockSize(entry)], kTextBlock);
      OpenedArchive reread(written);
      EXPECT_EQ(reread.Archive.DecodePicture(0)->Rgba, first.Rgba);
      EXPECT_EQ(reread.Archive.DecodePicture(2)->Rgba, last.Rgba);
    }
    OpenedArchive reread(shrunk);
    EXPECT_EQ(reread.Archive.DecodePicture(1)->Rgba, plain.Rgba);
  }
}

// A changed archive that was compressed whole is written as a `10 FB`
// stream, whatever compression it was read in, with the bytes that followed
// its stream.
TEST(ArchiveDocument, AChangedArchiveCompressedWholeIsCompressedAgain) {
  const Bytes plain = ComposeArchive(SampleArchive(false));
  Bytes refPackWithTail = CompressRefPack(plain);
  refPackWithTail.insert(refPackWithTail.end(), {0, 0, 0xAB});
  for (const Bytes& file : {refPackWithTail, CompressBytePairs(plain)}) {
    ArchiveDocument document = Read(file);
    EXPECT_TRUE(document.IsCompressedWhole());
    EXPECT_EQ(WriteArchiveDocument(document), file);
    RgbaImage picture = *document.DecodePicture(3, kNoLog);
    SetTexel(picture, 0, 0, {255, 255, 255, 255});
    ReplacePicture(document, 3, picture);
    const Bytes written = WriteArchiveDocument(document);
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written[0], 0x10);
    EXPECT_EQ(written[1], 0xFB);
    EXPECT_EQ(file[0] == 0x10, std::equal(written.end() - 3, written.end(), file.end() - 3));
    OpenedArchive reread(written);
    EXPECT_EQ(reread.Archive.DecodePicture(3)->Rgba, picture.Rgba);
  }
}

}  // namespace
}  // namespace morvane
