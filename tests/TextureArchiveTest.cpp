/*
 * Builds texture archives in memory, opens them as a converter would and compares the decoded
 * texels, log lines and error messages with values written out by hand. ComposeCase and the
 * ArchiveEntry values describe an archive, ComposeArchive turns it into bytes, a test may then
 * patch or compress those bytes, and OpenedArchive holds the resulting TextureArchive with its
 * log. Failures come in three strengths: a broken header or directory throws on opening, a broken
 * picture throws from DecodePicture, and a missing picture or palette only logs and gives no
 * image. The picture table serves both the decoding test and the prefix test, so a row added to it
 * runs in both. The last test calls ColourTransparentTexels directly, without an archive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "composer/ArchiveComposer.h"
#include "model/Errors.h"
#include "support/ArchiveFixtures.h"
#include "support/MessageOf.h"
#include "tex/TextureArchive.h"

namespace morvane {
namespace {

using namespace composer;
using testing::ExpectTexels;
using testing::MessageOf;
using testing::OpenedArchive;
using testing::PaletteEntry;
using testing::PictureEntry;
using testing::Texel;

// 256 colours (k, 255 - k, 7) of a 0x24 palette, stored R, G, B.
ArchivePalette RampPalette(std::size_t count = 256) {
  ArchivePalette palette{kPaletteRgb888, {}};
  // Colours are packed as 0xRRGGBB: k = 254 gives 0xFE0107, which must decode to (254, 1, 7). The
  // subtraction is unsigned, so a count above 256 would wrap it and spill into the red bits. A
  // count of 255 leaves index 255 without a colour, which is how the table gets a palette that is
  // not full.
  for (uint32_t k = 0; k < count; ++k) palette.Colours.push_back(k << 16 | (255 - k) << 8 | 7);
  return palette;
}

// `count` copies of `fill` with some colours replaced.
ArchivePalette Palette(uint8_t type, std::size_t count, uint32_t fill,
                       std::vector<std::pair<std::size_t, uint32_t>> replaced = {}) {
  ArchivePalette palette{type, std::vector<uint32_t>(count, fill)};
  // The indices are not checked, so each must be below `count`. Colours are given in the coding of
  // the palette's type, not as R, G, B: 0xF800 is pure red for a 5:6:5 palette.
  for (const auto& [index, colour] : replaced) palette.Colours[index] = colour;
  return palette;
}

// One row of the decoding table. The picture's values are listed row by row without row padding or
// nibble packing, which the composer adds, and Expected holds Width x Height texels as R, G, B, A
// in the same order. Palette stays empty for pictures that store colours directly. Channels widen
// to 8 bits by repeating their top bits: 0x07C1 in 5:6:5 has green 62 and blue 1, which become 62
// * 4 + 3 = 251 and 8, while 0x07C0, one blue step lower, is the transparent key.
struct PictureCase {
  const char* Name;
  bool IsPlayStation;
  ArchivePicture Picture;
  std::optional<ArchivePalette> Palette;
  std::vector<Texel> Expected;
};

// Expected colours worked out by hand from the documented codings. A
// transparent texel (alpha 0) shows the colour of the visible neighbour
// reached first from the visible texels in row order.
const PictureCase kPictureCases[] = {
    {"0x78 5:6:5 with pure green 0x07C0 transparent", false,
     {kRgb565, 3, 2, {0xF800, 0x07E0, 0x001F, 0x07C0, 0xFFFF, 0x07C1}},
     std::nullopt,
     {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
      {255, 0, 0, 0}, {255, 255, 255, 255}, {0, 251, 8, 255}}},
    {"0x7E 1:5:5:5 with bit 15 clear transparent", false,
     {kArgb1555, 2, 2, {0x801F, 0x7C00, 0xFFFF, 0x8421}},
     std::nullopt,
     {{0, 0, 255, 255}, {0, 0, 255, 0}, {255, 255, 255, 255}, {8, 8, 8, 255}}},
    {"0x6D 4:4:4:4 with alpha in the top bits", false,
     {kArgb4444, 2, 2, {0xF00F, 0x8F80, 0x0000, 0x1234}},
     std::nullopt,
     {{0, 0, 255, 255}, {255, 136, 0, 136}, {0, 0, 255, 0}, {0x22, 0x33, 0x44, 0x11}}},
    {"0x7F stored B, G, R, odd width", false,
     {kBgr888, 3, 1, {0x112233, 0xFF0000, 0x0000FF}},
     std::nullopt,
     {{0x11, 0x22, 0x33, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}}},
    {"0x7D stored B, G, R, A with alpha as stored", false,
     {kBgra8888, 2, 2, {0x80112233, 0x00FFFFFF, 0xFF000000, 0x01020304}},
     std::nullopt,
     {{0x11, 0x22, 0x33, 0x80}, {0x11, 0x22, 0x33, 0}, {0, 0, 0, 255}, {2, 3, 4, 1}}},
    {"0x7B with a full 0x24 palette: index 255 transparent", false,
     {kIndexed8, 2, 2, {0, 255, 254, 1}},
     RampPalette(),
     {{0, 255, 7, 255}, {0, 255, 7, 0}, {254, 1, 7, 255}, {1, 254, 7, 255}}},
    {"0x7B with a 255-colour 0x24 palette: no transparent index", false,
     {kIndexed8, 2, 1, {254, 0}},
     RampPalette(255),
     {{254, 1, 7, 255}, {0, 255, 7, 255}}},
    {"0x7B with a 0x22 palette of 6-bit channels", false,
     {kIndexed8, 2, 1, {0, 1}},
     ArchivePalette{kPaletteRgb666, {0x3F2001, 0x000000}},
     {{255, 130, 4, 255}, {0, 0, 0, 255}}},
    {"0x7B with a full 0x29 5:6:5 palette: index 255 transparent", false,
     {kIndexed8, 2, 1, {255, 3}},
     Palette(kPaletteRgb565, 256, 0x001F, {{255, 0xF800}}),
     {{0, 0, 255, 0}, {0, 0, 255, 255}}},
    {"0x7B with a full 0x2D palette: its alpha bit, not index 255", false,
     {kIndexed8, 3, 1, {255, 1, 0}},
     Palette(kPaletteArgb1555, 256, 0xFFFF, {{1, 0x7FFF}, {255, 0x83E0}}),
     {{0, 255, 0, 255}, {0, 255, 0, 0}, {255, 255, 255, 255}}},
    {"0x7B with a full 0x2A B, G, R, A palette: alpha as stored", false,
     {kIndexed8, 2, 1, {255, 7}},
     Palette(kPaletteBgra8888, 256, 0xFF000000, {{255, 0xFF102030}, {7, 0x40A0B0C0}}),
     {{0x10, 0x20, 0x30, 255}, {0xA0, 0xB0, 0xC0, 0x40}}},
    {"0x7A 4-bit with the left texel in the low nibble, odd width", false,
     {kIndexed4, 3, 2, {1, 2, 3, 4, 5, 15}},
     Palette(kPaletteRgb888, 16, 0, {{1, 0x111111}, {2, 0x222222}, {3, 0x333333},
                                     {4, 0x444444}, {5, 0x555555}, {15, 0xFFFFFF}}),
     {{17, 17, 17, 255}, {34, 34, 34, 255}, {51, 51, 51, 255},
      {68, 68, 68, 255}, {85, 85, 85, 255}, {255, 255, 255, 255}}},
    {"0x79 4-bit with the left texel in the high nibble, odd width", false,
     {kIndexed4HighFirst, 3, 2, {1, 2, 3, 4, 5, 15}},
     Palette(kPaletteRgb888, 16, 0, {{1, 0x111111}, {2, 0x222222}, {3, 0x333333},
                                     {4, 0x444444}, {5, 0x555555}, {15, 0xFFFFFF}}),
     {{17, 17, 17, 255}, {34, 34, 34, 255}, {51, 51, 51, 255},
      {68, 68, 68, 255}, {85, 85, 85, 255}, {255, 255, 255, 255}}},
    {"0x40 4-bit, width 5 in rows of 4 bytes, CLUT colour 0x0000 transparent", true,
     {kPsIndexed4, 5, 2, {1, 2, 3, 4, 5, 6, 7, 0, 9, 15}},
     Palette(kPsClut, 16, 0x8000, {{0, 0x0000}, {1, 0x8001}, {2, 0x8002}, {3, 0x8003},
                                   {4, 0x8004}, {5, 0x8005}, {6, 0x8006}, {7, 0x8007},
                                   {9, 0x8009}, {15, 0x800F}}),
     {{8, 0, 0, 255}, {16, 0, 0, 255}, {24, 0, 0, 255}, {33, 0, 0, 255}, {41, 0, 0, 255},
      {49, 0, 0, 255}, {57, 0, 0, 255}, {24, 0, 0, 0}, {74, 0, 0, 255}, {123, 0, 0, 255}}},
    {"0x41 8-bit, width 3 in rows of 4 bytes, 0x8000 opaque black", true,
     {kPsIndexed8, 3, 2, {1, 2, 255, 3, 0, 0}},
     Palette(kPsClut, 256, 0x7FFF, {{1, 0x8000}, {2, 0x001F}, {3, 0x0000}, {255, 0x03E0}}),
     {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255},
      {0, 0, 0, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}}},
    {"0x42 16-bit with red in the low bits, 0x0000 transparent, 0x8000 opaque black", true,
     {kPsDirect16, 5, 1, {0x001F, 0x03E0, 0x7C00, 0x0000, 0x8000}},
     std::nullopt,
     {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 0}, {0, 0, 0, 255}}},
    {"0x43 24-bit stored R, G, B, width 3 in rows of 10 bytes, black opaque", true,
     {kPsRgb888, 3, 2, {0x112233, 0xFF0000, 0x0000FF, 0x00FF00, 0x000000, 0xFFFFFF}},
     std::nullopt,
     {{0x11, 0x22, 0x33, 255}, {255, 0, 0, 255}, {0, 0, 255, 255},
      {0, 255, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
};

// How the case's picture is stored: as it is, with compressed pixels, or in
// an archive compressed whole.
enum class Storage { kPlain, kCompressedPixels, kCompressedArchive };

// Turns a table row into the bytes of an archive with a single picture. Storage picks one kind of
// compression at a time, so pixel compression and whole-archive compression are never combined
// here.
Bytes ComposeCase(const PictureCase& c, Storage storage) {
  ArchivePicture picture = c.Picture;
  // The flag is added to the type of a copy, because the table is shared by all storages and by
  // the prefix test.
  if (storage == Storage::kCompressedPixels) picture.Type |= kCompressedPixels;
  std::vector<ArchiveBlock> blocks;
  // The palette goes into the picture's own chain of blocks, so the decoder finds it without
  // needing a bank palette.
  if (c.Palette) blocks.push_back(*c.Palette);
  // The name "0000" agrees with picture number 0, so no line about names and numbers reaches the
  // log, which the caller expects to be empty. The last three values ask for no gap after the
  // directory, entries in their normal order and no footer.
  Archive archive{c.IsPlayStation, {PictureEntry("0000", picture, blocks)}, 0, false, {}};
  const Bytes bytes = ComposeArchive(archive);
  return storage == Storage::kCompressedArchive ? CompressRefPack(bytes) : bytes;
}

// Storage must not show in the result: each row is decoded three times and has to give the same
// texels and a silent log.
TEST(TextureArchive, DecodesEveryPictureAndPaletteTypeTexelByTexel) {
  for (const PictureCase& c : kPictureCases) {
    for (Storage storage : {Storage::kPlain, Storage::kCompressedPixels, Storage::kCompressedArchive}) {
      // The trace prints the storage as a number: 0 is plain, 1 compressed pixels, 2 an archive
      // compressed whole.
      SCOPED_TRACE(::testing::Message() << c.Name << ", storage " << static_cast<int>(storage));
      OpenedArchive opened(ComposeCase(c, storage));
      EXPECT_EQ(opened.Archive.IsPlayStation(), c.IsPlayStation);
      ASSERT_EQ(opened.Archive.PictureCount(), 1);
      const auto image = opened.Archive.DecodePicture(0);
      // Stops the test here if there is no image, since the next line dereferences it.
      ASSERT_TRUE(image.has_value());
      ExpectTexels(*image, c.Picture.Width, c.Picture.Height, c.Expected);
      EXPECT_TRUE(opened.Log.empty());
    }
  }
}

// `refPack`, a `10 FB` stream, under the header that `flags` asks for:
// with the compressed size first (0x01), with sizes of 4 bytes (0x80).
Bytes WithRefPackHeader(const Bytes& refPack, uint8_t flags, uint32_t size) {
  // The two flag bits are independent. With the two signature bytes, 0x11 gives a header of 2 + 3
  // + 3 = 8 bytes, 0x90 one of 2 + 4 = 6, and 0x91 one of 2 + 4 + 4 = 10.
  const int sizeBytes = (flags & 0x80) != 0 ? 4 : 3;
  const auto putSize = [&](Bytes& out, uint32_t value) {
    // Sizes are written with the highest byte first: 0x012345 in 3 bytes becomes 01 23 45. In 4
    // bytes it gets a leading 00.
    for (int k = sizeBytes - 1; k >= 0; --k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
  };
  Bytes out{flags, 0xFB};
  if ((flags & 0x01) != 0) putSize(out, static_cast<uint32_t>(refPack.size()));
  putSize(out, size);
  // The first 5 bytes of the input are its own header, 10 FB and a 3-byte size, which the new
  // header replaces. The compressed data behind them is copied unchanged.
  out.insert(out.end(), refPack.begin() + 5, refPack.end());
  return out;
}

// Every accepted header of an archive compressed whole gives the pictures
// of the plain archive.
TEST(TextureArchive, OpensArchivesCompressedWholeUnderEveryAcceptedHeader) {
  const Bytes plain = ComposeArchive(SampleArchive(false));
  const auto size = static_cast<uint32_t>(plain.size());
  const Bytes refPack = CompressRefPack(plain);
  Bytes bytePairsWithSize = CompressBytePairs(plain);
  // The 47 FB form is made from a 46 FB stream by changing the first byte and putting three more
  // bytes behind the signature. Their value is fixed, not computed from the plain archive, and the
  // pictures must still come out the same.
  bytePairsWithSize[0] = 0x47;
  bytePairsWithSize.insert(bytePairsWithSize.begin() + 2, {0x00, 0x01, 0x00});
  const struct {
    const char* Name;
    Bytes Archive;
  } cases[] = {
      {"10 FB", refPack},
      {"11 FB", WithRefPackHeader(refPack, 0x11, size)},
      {"90 FB", WithRefPackHeader(refPack, 0x90, size)},
      {"91 FB", WithRefPackHeader(refPack, 0x91, size)},
      {"46 FB", CompressBytePairs(plain)},
      {"47 FB", bytePairsWithSize},
  };
  // The uncompressed archive is the yardstick. It is opened once and compared with the pictures of
  // each compressed form.
  OpenedArchive reference(plain);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenedArchive opened(c.Archive);
    // The counts have to agree before the loop, which uses one number for both archives.
    ASSERT_EQ(opened.Archive.PictureCount(), reference.Archive.PictureCount());
    for (int32_t n = 0; n < reference.Archive.PictureCount(); ++n) {
      // Both results are dereferenced without a check, so this relies on the sample archive
      // holding only pictures that decode.
      EXPECT_EQ(opened.Archive.DecodePicture(n)->Rgba, reference.Archive.DecodePicture(n)->Rgba) << n;
    }
    EXPECT_TRUE(opened.Log.empty());
  }
}

// The composer's layout of the stored bytes, spelled out, so that a byte
// order mistaken alike by the composer and the decoder cannot pass.
TEST(ArchiveComposer, StoresTexelsAndColoursInTheDocumentedByteOrder) {
  // A single entry to compose and the bytes expected inside it. At is 16 in each case because the
  // pixels or colours follow a block header of 16 bytes.
  struct Case {
    const char* Name;
    ArchiveEntry Entry;
    std::size_t At;  // from the entry's start
    Bytes Expected;
  };
  // The row padding can be followed by hand. Type 0x40 with width 1 uses one nibble a row, filled
  // up to 2 bytes, so texels 1 and 2 give 01 00 02 00. Type 0x79 packs 1, 2, 3 as 12 30, the last
  // low nibble being left at zero. Type 0x43 with width 1 has 3 bytes a row and pads them to 4.
  const Case cases[] = {
      {"0x7F B, G, R", PictureEntry("0000", {kBgr888, 1, 1, {0x112233}}), 16, {0x33, 0x22, 0x11}},
      {"0x7D B, G, R, A", PictureEntry("0000", {kBgra8888, 1, 1, {0x80112233}}), 16,
       {0x33, 0x22, 0x11, 0x80}},
      {"0x78 little-endian", PictureEntry("0000", {kRgb565, 1, 1, {0x07C0}}), 16, {0xC0, 0x07}},
      {"0x40 low nibble first, rows of 2 bytes", PictureEntry("0000", {kPsIndexed4, 1, 2, {1, 2}}),
       16, {0x01, 0x00, 0x02, 0x00}},
      {"0x79 high nibble first", PictureEntry("0000", {kIndexed4HighFirst, 3, 1, {1, 2, 3}}), 16,
       {0x12, 0x30}},
      {"0x43 R, G, B, rows of 2-byte words", PictureEntry("0000", {kPsRgb888, 1, 2, {0x112233, 0x445566}}),
       16, {0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66, 0x00}},
      {"0x24 palette R, G, B", PaletteEntry("!pal", {kPaletteRgb888, {0x112233}}), 16,
       {0x11, 0x22, 0x33}},
      {"0x2A palette B, G, R, A", PaletteEntry("!pal", {kPaletteBgra8888, {0x80112233}}), 16,
       {0x33, 0x22, 0x11, 0x80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const Bytes bytes = ComposeArchive({false, {c.Entry}, 0, false, {}});
    // The only entry starts after the 16-byte archive header and one directory entry of 8 bytes,
    // at byte 24. This holds only without a directory gap and with one entry.
    constexpr std::size_t kFirstEntry = 16 + 8;
    // Only as many bytes as the case expects are compared, so padding behind them does not matter.
    const Bytes stored(bytes.begin() + kFirstEntry + c.At,
                       bytes.begin() + kFirstEntry + c.At + c.Expected.size());
    EXPECT_EQ(stored, c.Expected);
  }
}

// The value is read as alpha, red, green, blue: 0xFF000010 must decode to (0, 0, 16, 255). Giving
// each picture its own colour lets a test tell which picture it got.
ArchivePicture OneTexel(uint32_t argb) { return {kBgra8888, 1, 1, {argb}}; }

// Gives the first texel of a picture, which is the whole of it for the 1 x 1 pictures used here.
// Without an image it returns a value-initialised Texel, which cannot equal the opaque texels the
// callers expect, so a missing image shows up as a plain mismatch.
Texel TexelOf(const TextureArchive& archive, int32_t number) {
  const auto image = archive.DecodePicture(number);
  if (!image || image->Rgba.size() < 4) return {};
  return {image->Rgba[0], image->Rgba[1], image->Rgba[2], image->Rgba[3]};
}

// Pictures counted in directory order, whatever their names, their place in
// the file, the gaps and the footer; palette-only entries are not counted.
TEST(TextureArchive, TextureNumbersCountPicturesInDirectoryOrder) {
  Archive archive;
  // Each picture's blue value is 0x10 plus the number it should get. The palette-only entry in
  // front shifts the two counts apart: directory entry 1 is picture 0, and entry 4, "sign", is
  // picture 3.
  archive.Entries = {
      PaletteEntry("pal0", {kPaletteRgb888, {0x010203}}),
      PictureEntry("0000", OneTexel(0xFF000010)),
      PictureEntry("0005", OneTexel(0xFF000011)),
      PictureEntry("0005", OneTexel(0xFF000012)),
      PictureEntry("sign", OneTexel(0xFF000013)),
      PaletteEntry("!pal", {kPaletteRgb888, {0x040506}}),
  };
  struct Layout {
    const char* Name;
    bool ReverseStorage;
    uint32_t DirectoryGap;
    uint32_t Padding;
    Bytes Footer;
  };
  const Layout layouts[] = {
      {"plain", false, 0, 0, {}},
      {"entries stored in reverse", true, 0, 0, {}},
      {"gap after the directory, padded entries, CRCF footer", false, 24, 6, CrcfFooter()},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.Name);
    archive.ReverseStorage = layout.ReverseStorage;
    archive.DirectoryGap = layout.DirectoryGap;
    archive.Footer = layout.Footer;
    // The same archive is reused for each layout, so all four settings, the padding of each entry
    // included, are set anew in every round.
    for (ArchiveEntry& entry : archive.Entries) entry.Padding = layout.Padding;
    OpenedArchive opened(ComposeArchive(archive));
    ASSERT_EQ(opened.Archive.PictureCount(), 4);
    for (int32_t number = 0; number < 4; ++number) {
      // Number 2 must give blue 0x12 even though it shares the name "0005" with number 1, and even
      // when the entries are stored in reverse.
      EXPECT_EQ(TexelOf(opened.Archive, number), (Texel{0, 0, static_cast<uint8_t>(0x10 + number), 255}));
    }
    // Only names that read as a different number are logged: "0000" agrees with its number and
    // "sign" is not a number. The whole log is compared, so an extra line or another order fails
    // too.
    EXPECT_EQ(opened.Log,
              (std::vector<std::string>{
                  "TR000.QFS: picture 1 is named \"0005\"; texture numbers count the pictures in "
                  "directory order, not their names",
                  "TR000.QFS: picture 2 is named \"0005\"; texture numbers count the pictures in "
                  "directory order, not their names"}));
  }
}

// An 8-bit picture takes the first palette of its own chain, stepping over
// other blocks; without one, the bank palette: the entry "!pal", else the
// first palette-only entry.
TEST(TextureArchive, PicturesTakeTheirOwnPaletteElseTheBankPalette) {
  // With a single texel of index 0, the decoded colour is the first colour of whichever palette
  // was chosen, so the texel tells the palette.
  const ArchivePicture indexZero{kIndexed8, 1, 1, {0}};
  // Three blocks that are not palettes come first in the chain, then two palettes. The first
  // palette must win: 0x0A0B0C shows as (10, 11, 12), whereas the second would show as (13, 14,
  // 15).
  ArchiveEntry withOwn = PictureEntry(
      "0000", indexZero,
      {ArchiveOtherBlock{kTextBlock, {4, 0, 0, 0, 'a', 'd', 'd', '.'}},
       ArchiveOtherBlock{kNameBlock, {'r', 'o', 'a', 'd', 0}},
       ArchiveOtherBlock{kHotSpotBlock, {0, 0, 0, 0}},
       ArchivePalette{kPaletteRgb888, {0x0A0B0C}},
       ArchivePalette{kPaletteRgb888, {0x0D0E0F}}});
  withOwn.BlockGap = 6;
  const ArchiveEntry withoutOwn = PictureEntry("0001", indexZero);
  // The two palette-only entries differ in colour: "aaaa" shows as 16 and "!pal" as 32. In the
  // first case "aaaa" comes before "!pal" and still must lose to it.
  const ArchiveEntry first = PaletteEntry("aaaa", {kPaletteRgb888, {0x101010}});
  const ArchiveEntry bank = PaletteEntry("!pal", {kPaletteRgb888, {0x202020}});
  struct Case {
    const char* Name;
    std::vector<ArchiveEntry> Entries;
    Texel Own;
    Texel Bank;
  };
  const Case cases[] = {
      {"\"!pal\" last", {withOwn, withoutOwn, first, bank},
       {10, 11, 12, 255}, {32, 32, 32, 255}},
      {"\"!pal\" first", {bank, withOwn, first, withoutOwn},
       {10, 11, 12, 255}, {32, 32, 32, 255}},
      {"no \"!pal\": the first palette-only entry", {withOwn, withoutOwn, first},
       {10, 11, 12, 255}, {16, 16, 16, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenedArchive opened(ComposeArchive({false, c.Entries, 0, false, {}}));
    // Palette-only entries are not counted, so there are two pictures in each case. The picture
    // with its own palette comes before the other in each list, which makes it number 0.
    ASSERT_EQ(opened.Archive.PictureCount(), 2);
    EXPECT_EQ(TexelOf(opened.Archive, 0), c.Own);
    EXPECT_EQ(TexelOf(opened.Archive, 1), c.Bank);
  }
}

// A request that cannot be met is not damage: DecodePicture returns no image and logs a line
// instead of throwing.
TEST(TextureArchive, MissingPicturesAndPalettesGiveALogLineAndNoImage) {
  OpenedArchive opened(ComposeArchive(
      {false, {PictureEntry("0000", OneTexel(0xFF000000)), PictureEntry("0001", {kIndexed8, 1, 1, {0}})},
       0, false, {}}));
  // 2 is the first number past the two pictures, and -1 covers numbers below the range. The log is
  // compared in order, so these three calls must keep theirs.
  EXPECT_FALSE(opened.Archive.DecodePicture(2).has_value());
  EXPECT_FALSE(opened.Archive.DecodePicture(-1).has_value());
  EXPECT_FALSE(opened.Archive.DecodePicture(1).has_value());
  EXPECT_EQ(opened.Log,
            (std::vector<std::string>{
                "TR000.QFS: texture 2 is beyond the archive's 2 pictures; no image",
                "TR000.QFS: texture -1 is beyond the archive's 2 pictures; no image",
                "TR000.QFS: picture 1 (entry 1 (\"0001\")) holds palette indices, but neither its "
                "entry nor the archive has a palette; no image"}));
}

TEST(TextureArchive, RotatedPlayStationPicturesAreLoggedAndWrittenAsStored) {
  ArchivePicture picture{kPsDirect16, 2, 1, {0x001F, 0x7C00}};
  // Bit 14 is set together with an ordinary position of 12, giving 0x400C, so the mark has to be
  // tested as a bit and not by comparing the whole value.
  picture.PositionX = 0x4000 | 12;
  ArchivePicture pcPicture{kArgb1555, 2, 1, {0xFC00, 0x801F}};
  pcPicture.PositionX = 0x4000;
  {
    // The second argument is the file name that the log lines start with. Other tests leave it out
    // and get TR000.QFS.
    OpenedArchive opened(ComposeArchive({true, {PictureEntry("0000", picture)}, 0, false, {}}),
                         "ZTR000.PSH");
    const auto image = opened.Archive.DecodePicture(0);
    ASSERT_TRUE(image.has_value());
    // The texels come out in stored order, 0x001F as red and 0x7C00 as blue. The mark changes the
    // log but not the image.
    ExpectTexels(*image, 2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}});
    EXPECT_EQ(opened.Log, (std::vector<std::string>{
                              "ZTR000.PSH: picture 0 (entry 0 (\"0000\")) is marked as stored "
                              "rotated (bit 14 of its position); written as stored"}));
  }
  // The same bit in a picture of the other archive kind means nothing to the decoder, so no line
  // is logged.
  OpenedArchive pc(ComposeArchive({false, {PictureEntry("0000", pcPicture)}, 0, false, {}}));
  ASSERT_TRUE(pc.Archive.DecodePicture(0).has_value());
  EXPECT_TRUE(pc.Log.empty());
}

// Damage found when the archive is opened: the archive is unusable.
TEST(TextureArchive, DamagedHeadersAndDirectoriesAreRefusedWhenOpened) {
  // The layout behind the patched offsets is a header of 16 bytes, two directory entries of 8
  // bytes and the first picture at byte 32. Within a directory entry the name takes bytes 0 to 3
  // and the offset bytes 4 to 7.
  const Bytes good = ComposeArchive(
      {false, {PictureEntry("0000", OneTexel(0xFF000000)), PictureEntry("0001", OneTexel(0xFF000000))},
       0, false, {}});
  struct Case {
    const char* Name;
    Bytes Archive;
    std::string Message;
  };
  Bytes badMagic = good;
  badMagic[3] = 'X';
  Bytes hugeCount = good;
  // The entry count is at byte 8. 0x10000000 entries of 8 bytes would need 2 GiB, so the count has
  // to be checked against the bytes left before the directory is read.
  PatchU32(hugeCount, 8, 0x10000000);
  Bytes offsetPastEnd = good;
  // Entry 1's offset field is at 16 + 8 + 4 = 28. The message names byte 32 because the position
  // is taken after the field was read.
  PatchU32(offsetPastEnd, 16 + 8 + 4, static_cast<uint32_t>(good.size()) - 3);
  Bytes offsetInDirectory = good;
  // Entry 0's offset field is at byte 20, and the value 20 points back into the directory, which
  // ends at byte 32. The message names byte 24, again just behind the field.
  PatchU32(offsetInDirectory, 16 + 4, 20);
  Bytes otherCompression = CompressRefPack(good);
  otherCompression[0] = 0x30;
  const Case cases[] = {
      {"wrong magic", badMagic,
       "TR000.QFS: not a texture archive: it starts with \"SHPX\", expected \"SHPI\" or \"SHPP\""},
      {"directory past the end", hugeCount,
       "TR000.QFS, at byte 16 (0x10): a directory of 268435456 entries does not fit in the " +
           std::to_string(good.size() - 16) + " bytes left"},
      {"entry offset past the end", offsetPastEnd,
       "TR000.QFS, at byte 32 (0x20): entry 1 starts at byte " + std::to_string(good.size() - 3) +
           ", outside the entries between byte 32 and the archive's end at byte " +
           std::to_string(good.size())},
      {"entry offset inside the directory", offsetInDirectory,
       "TR000.QFS, at byte 24 (0x18): entry 0 starts at byte 20, outside the entries between "
       "byte 32 and the archive's end at byte " + std::to_string(good.size())},
      {"unsupported compression", otherCompression,
       "TR000.QFS, at byte 2 (0x2): unsupported compression: header bytes 30 FB, expected 10 FB, "
       "11 FB, 90 FB, 91 FB, 46 FB or 47 FB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only the opening happens inside the lambda, so the error must come from there and not from
    // decoding a picture. Messages are compared in full, which makes the byte positions part of
    // what is tested.
    EXPECT_EQ(MessageOf<CorruptFileError>([&] { OpenedArchive opened(c.Archive); }), c.Message);
  }
}

// Damage inside one picture's entry fails that picture alone: the pictures
// before and after it still decode.
TEST(TextureArchive, ADamagedPictureFailsAloneWithItsOffset) {
  // Takes 20 bytes when stored, a block header of 16 and one texel of 4, which is the 20 in kAt.
  // Another size or type of picture here would move the damaged entry away from kAt = 60.
  const ArchiveEntry good = PictureEntry("0000", OneTexel(0xFF0000FF));
  // The damaged entry, second of three, starts after the header, the
  // directory and the first entry.
  constexpr std::size_t kAt = 16 + 3 * 8 + 20;
  // Stored from byte 60 to 88: the picture block takes 16 + 4 bytes and the text block 8. The
  // picture's next-block offset is therefore 20, or 0x14.
  const ArchiveEntry withTextBlock =
      PictureEntry("0001", {kRgb565, 2, 1, {1, 2}}, {ArchiveOtherBlock{kTextBlock, {0, 0, 0, 0}}});
  // Index 20 is already beyond the 16 colours as composed, so the case about the index needs no
  // patch and its Damage does nothing. The palette block follows 16 + 2 bytes of picture, at byte
  // 78.
  const ArchiveEntry withPalette = PictureEntry(
      "0001", {kIndexed8, 2, 1, {0, 20}},
      {ArchivePalette{kPaletteRgb888, std::vector<uint32_t>(16)}});
  struct Case {
    const char* Name;
    ArchiveEntry Damaged;
    std::function<void(Bytes&)> Damage;
    std::string Message;  // after "TR000.QFS, picture 1 (entry 1 (\"0001\")), at byte "
  };
  // The positions in the messages follow from kAt = 60. Setting byte 62 to 4 turns the next-block
  // offset 0x14 into 0x414 = 1044. Pixels start at 60 + 16 = 76, and a height of 2 asks for 2 x 2
  // x 2 = 8 bytes where 4 are left. The palette's count is at 78 + 4, and its colours would start
  // at 78 + 16 = 94. In the compressed case byte 80 is the last byte of the RefPack size, raised
  // from 4 to 9.
  const Case cases[] = {
      {"next-block offset past the entry", withTextBlock,
       [](Bytes& bytes) { bytes[kAt + 2] = 0x04; },
       "64 (0x40): the next-block offset 1044 leads past the entry's end at byte 88"},
      {"pixels past their block", withTextBlock, [](Bytes& bytes) { PatchU16(bytes, kAt + 6, 2); },
       "76 (0x4C): a picture of 2 x 2 texels of type 0x78 needs 8 bytes of pixels, 4 left"},
      {"empty palette", withPalette, [](Bytes& bytes) { PatchU16(bytes, kAt + 18 + 4, 0); },
       "94 (0x5E): a palette of 0 colours; a palette holds 1 to 256"},
      {"index beyond the palette", withPalette, [](Bytes&) {},
       "78 (0x4E): texel (1, 0) uses colour 20 of a palette of 16"},
      {"unsupported picture type", PictureEntry("0001", OneTexel(0)),
       [](Bytes& bytes) { bytes[kAt] = 0x60; },
       "76 (0x4C): picture type 0x60 is not one this converter decodes"},
      {"no texels", PictureEntry("0001", OneTexel(0)), [](Bytes& bytes) { PatchU16(bytes, kAt + 4, 0); },
       "76 (0x4C): a picture of 0 x 1 texels"},
      {"compressed pixels shorter than announced",
       PictureEntry("0001", {kRgb565 | kCompressedPixels, 2, 1, {1, 2}}),
       [](Bytes& bytes) { bytes[kAt + 16 + 4] = 9; },  // low byte of the big-endian size
       "87 (0x57): RefPack stream stops after 4 of the 9 bytes its header announces"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Bytes bytes = ComposeArchive({false, {good, c.Damaged, good}, 0, false, {}});
    // The damage is done to the finished bytes, since the composer works out sizes and offsets
    // itself. Each case starts from a freshly composed archive.
    c.Damage(bytes);
    OpenedArchive opened(bytes);
    // The constructor has not thrown and both neighbours decode, so the error below belongs to
    // picture 1 alone.
    EXPECT_EQ(TexelOf(opened.Archive, 0), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(TexelOf(opened.Archive, 2), (Texel{0, 0, 255, 255}));
    EXPECT_EQ(MessageOf<CorruptFileError>([&] { opened.Archive.DecodePicture(1); }),
              "TR000.QFS, picture 1 (entry 1 (\"0001\")), at byte " + c.Message);
  }
}

// Every prefix of an archive that holds every kind of block ends in a result
// or in one of the converter's errors, plain and compressed whole.
TEST(TextureArchive, EveryPrefixEndsInAResultOrAnError) {
  std::vector<ArchiveEntry> entries;
  for (const PictureCase& c : kPictureCases) {
    std::vector<ArchiveBlock> blocks{ArchiveOtherBlock{kHotSpotBlock, {1, 0, 0, 0, 5, 6, 7, 8}}};
    if (c.Palette) blocks.push_back(*c.Palette);
    ArchivePicture picture = c.Picture;
    // Entries with an odd index get compressed pixels, so cuts fall inside both plain and
    // compressed pixel data.
    if (entries.size() % 2 == 1) picture.Type |= kCompressedPixels;
    entries.push_back(PictureEntry("0000", picture, blocks));
  }
  entries.push_back(PaletteEntry("!pal", RampPalette()));
  // The archive is marked as not being a PlayStation one although it also holds the PlayStation
  // picture types. All of them must decode, so the decoder has to go by the picture's type and not
  // by the kind of archive.
  const Bytes whole = ComposeArchive({false, entries, 8, false, CrcfFooter()});
  for (const Bytes& bytes : {whole, CompressRefPack(whole)}) {
    // Runs from the empty prefix up to and including the full size, so the last round sees the
    // whole archive.
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
      const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
      int32_t decoded = 0;
      try {
        OpenedArchive opened(prefix);
        for (int32_t number = 0; number < opened.Archive.PictureCount(); ++number) {
          // The inner try lets the loop go on to the next picture after one fails, while the outer
          // one takes archives that do not open. Both catch only Error, so an exception of another
          // kind escapes and fails the test.
          try {
            decoded += opened.Archive.DecodePicture(number).has_value() ? 1 : 0;
          } catch (const Error&) {
          }
        }
      } catch (const Error&) {
      }
      if (size == bytes.size()) {
        // Guards against a test that passes because nothing decodes: in the uncut archive each row
        // of the table must give an image.
        EXPECT_EQ(decoded, static_cast<int32_t>(std::size(kPictureCases)));
      }
    }
  }
}

// Before and After list Width x Height texels row by row. Texels with alpha 0 are the ones to be
// coloured, and their alpha must stay 0.
struct FillCase {
  const char* Name;
  int32_t Width;
  int32_t Height;
  std::vector<Texel> Before;
  std::vector<Texel> After;
};

TEST(ColourTransparentTexels, TransparentTexelsTakeAVisibleNeighboursColour) {
  const Texel red{255, 0, 0, 255};
  const Texel blue{0, 0, 255, 255};
  // Green does not occur in the visible texels, so any green left over in a result shows a texel
  // that was not filled.
  const Texel key{0, 255, 0, 0};
  // In the 2 x 2 case both transparent texels touch red and blue. Red comes first in row order, so
  // both take red. The 3 x 3 case shows that alpha 200 counts as visible and that only its colour
  // is passed on, not its alpha.
  const FillCase cases[] = {
      {"each side from its nearest visible texel", 4, 1,
       {red, key, key, blue}, {red, {255, 0, 0, 0}, {0, 0, 255, 0}, blue}},
      {"spreads over the whole picture from one texel", 3, 3,
       {key, key, key, key, {1, 2, 3, 200}, key, key, key, key},
       {{1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 200}, {1, 2, 3, 0},
        {1, 2, 3, 0}, {1, 2, 3, 0}, {1, 2, 3, 0}}},
      {"does not wrap from a row's end to the next row", 2, 2,
       {key, red, blue, key}, {{255, 0, 0, 0}, red, blue, {255, 0, 0, 0}}},
      {"a picture without visible texels is left as it is", 2, 1, {key, key}, {key, key}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.Name);
    RgbaImage image{c.Width, c.Height, {}};
    for (const Texel& texel : c.Before) image.Rgba.insert(image.Rgba.end(), texel.begin(), texel.end());
    // Works on the image in place; the size stays as it was.
    ColourTransparentTexels(image);
    ExpectTexels(image, c.Width, c.Height, c.After);
  }
}

}  // namespace
}  // namespace morvane
