// Writes the seed corpora of the fuzz targets into FOLDER/col and
// FOLDER/conversion, composed from the project's own tracks.
#include <filesystem>
#include <iostream>
#include <string>

#include "composer/TrackComposer.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: morvane-fuzz-seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder / "col");
  std::filesystem::create_directories(folder / "conversion");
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
  return 0;
}
