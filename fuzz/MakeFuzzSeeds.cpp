// Writes the seed corpora of the fuzz targets into FOLDER/col,
// FOLDER/conversion, FOLDER/textures and FOLDER/apply, composed from the
// project's own tracks and texture archives (for apply: the sample track's
// .glb as the converter writes it).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "gltf/GlbOutput.h"

namespace composer = morvane::composer;

namespace {

// The conversion target's input: game byte, .COL length, .COL bytes, .TRK bytes.
composer::Bytes ConversionInput(bool isNfs3, const composer::Bytes& col, const composer::Bytes& trk) {
  composer::Bytes input{static_cast<uint8_t>(isNfs3 ? 1 : 0), 0, 0, 0, 0};
  composer::PatchU32(input, 1, static_cast<uint32_t>(col.size()));
  input.insert(input.end(), col.begin(), col.end());
  input.insert(input.end(), trk.begin(), trk.end());
  return input;
}

// One superblock of one block with a quad, no extra sections.
composer::Track SmallTrack(bool isNfs3) {
  composer::Block block;
  block.OwnRefVertices = {{0, 0, 0}, {256, 0, 0}, {256, 0, 256}, {0, 0, 256}};
  block.PolyGroup3 = {{0, {0, 1, 2, 3}}};
  return composer::Track{isNfs3, {{0, 0, 0}}, {{{block}}}, 0};
}

// A picture of 5 x 3 texels (an odd width) of stored values 0, 1, 2, ...
// times `step`, so that indexed pictures stay inside a 16-colour palette.
composer::ArchivePicture SeedPicture(uint8_t type, uint32_t step) {
  composer::ArchivePicture picture{type, 5, 3, {}};
  for (uint32_t k = 0; k < 15; ++k) picture.Texels.push_back(k * step);
  return picture;
}

// Every picture and palette type of one archive kind, with other blocks in a
// chain, a bank palette last and a footer; `compressed` sets the compressed
// bit of every picture.
composer::Archive SeedArchive(bool isPlayStation, bool compressed) {
  using namespace composer;
  const auto entry = [&](uint8_t type, uint32_t step, std::vector<ArchiveBlock> blocks = {}) {
    ArchivePicture picture = SeedPicture(type, step);
    if (compressed) picture.Type |= kCompressedPixels;
    ArchiveEntry result{"0000", picture, std::move(blocks), 2, 0};
    return result;
  };
  const ArchivePalette palette16{isPlayStation ? kPsClut : kPaletteRgb888,
                                 std::vector<uint32_t>(16, 0x8421)};
  Archive archive{isPlayStation, {}, 8, false, isPlayStation ? CrcfFooter() : Bytes{}};
  if (isPlayStation) {
    archive.Entries = {entry(kPsIndexed4, 1, {palette16}), entry(kPsIndexed8, 1, {palette16}),
                       entry(kPsDirect16, 0x1111)};
  } else {
    archive.Entries = {
        entry(kIndexed8, 1, {ArchiveOtherBlock{kTextBlock, {4, 0, 0, 0, 'a', 'b', 'c', 'd'}},
                             ArchivePalette{kPaletteArgb1555, std::vector<uint32_t>(16, 0x8421)}}),
        entry(kIndexed8, 1, {ArchivePalette{kPaletteRgb565, std::vector<uint32_t>(16, 0x07C0)}}),
        entry(kIndexed8, 1, {ArchivePalette{kPaletteRgb666, std::vector<uint32_t>(16, 0x3F0010)}}),
        entry(kIndexed8, 1, {ArchivePalette{kPaletteBgra8888, std::vector<uint32_t>(16, 0x80FF00FF)}}),
        entry(kIndexed4, 1),
        entry(kRgb565, 0x07C0),
        entry(kArgb1555, 0x1111),
        entry(kArgb4444, 0x1111),
        entry(kBgr888, 0x111111),
        entry(kBgra8888, 0x11111111),
    };
  }
  for (std::size_t k = 0; k < archive.Entries.size(); ++k) {
    char name[8];
    std::snprintf(name, sizeof name, "%04zu", k);
    archive.Entries[k].Name = name;
  }
  archive.Entries.push_back(ArchiveEntry{"!pal", std::nullopt, {palette16}, 0, 0});
  return archive;
}

// The apply target's seed: the Need for Speed II sample track's .glb, which
// the target's original track is.
void WriteApplySeed(const std::filesystem::path& folder) {
  const composer::Bytes col = composer::ComposeCol(composer::SampleCol(false));
  const composer::Bytes trk = composer::ComposeTrk(composer::SampleTrack(false));
  morvane::ForwardReader colIn("TR00.COL", col);
  morvane::ForwardReader trkIn("TR00.TRK", trk);
  const auto log = [](const std::string&) {};
  morvane::TrackInfo track;
  track.ColFileName = "TR00.COL";
  track.Names.Folder = folder;
  track.Names.Glb = "nfs2-sample";
  morvane::GlbOutput glb(log);
  morvane::OutputSink* const outputs[] = {&glb};
  morvane::ConvertInputs(colIn, trkIn, track, log, outputs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morvane-fuzz-seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "col");
  std::filesystem::create_directories(folder / "conversion");
  std::filesystem::create_directories(folder / "textures");
  std::filesystem::create_directories(folder / "apply");
  WriteApplySeed(folder / "apply");
  const composer::ColFile textureOnly{{composer::TextureSection({{7, 9, 1, 2, 3}, {8, 68, 4, 5, 6}})}};
  for (bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "nfs3" : "nfs2";
    const composer::Bytes sampleCol = composer::ComposeCol(composer::SampleCol(isNfs3));
    const composer::Bytes textureCol = composer::ComposeCol(textureOnly);
    composer::WriteFile(folder / "col" / (game + "-sample"), sampleCol);
    composer::WriteFile(folder / "conversion" / (game + "-sample"),
                        ConversionInput(isNfs3, sampleCol,
                                        composer::ComposeTrk(composer::SampleTrack(isNfs3))));
    composer::WriteFile(folder / "conversion" / (game + "-small"),
                        ConversionInput(isNfs3, textureCol, composer::ComposeTrk(SmallTrack(isNfs3))));
  }
  composer::WriteFile(folder / "col" / "textures", composer::ComposeCol(textureOnly));
  composer::WriteFile(folder / "col" / "empty", composer::ComposeCol({}));
  for (bool isPlayStation : {false, true}) {
    for (bool compressed : {false, true}) {
      const std::string name = std::string(isPlayStation ? "psh" : "fsh") +
                               (compressed ? "-compressed-pictures" : "");
      const composer::Bytes archive = composer::ComposeArchive(SeedArchive(isPlayStation, compressed));
      composer::WriteFile(folder / "textures" / name, archive);
      composer::WriteFile(folder / "textures" / (name + "-compressed-whole"),
                          composer::CompressRefPack(archive));
      composer::WriteFile(folder / "textures" / (name + "-byte-pairs-whole"),
                          composer::CompressBytePairs(archive));
    }
  }
  return 0;
}
