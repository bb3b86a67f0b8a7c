// Writes the seed corpora of the fuzz targets into FOLDER/col,
// FOLDER/conversion, FOLDER/textures, FOLDER/images and FOLDER/apply,
// composed from the project's own tracks, texture archives and pictures (for
// apply: the sample tracks' .glb files as the converter writes them, and
// edits of them that pass; for images: pictures as the converter and a paint
// program write them).
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <string>

#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "edit/ApplyEdit.h"
#include "fuzz/ApplyInput.h"
#include "fuzz/FuzzSupport.h"
#include "gltf/GlbOutput.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"
#include "tex/ImageDecoder.h"
#include "tex/ImageFiles.h"
#include "tex/PngEncoder.h"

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

// One block that stores its levels of detail as the games do: the low, the
// medium and the high level, second groups, and the sections 5 and 13 of
// the high level.
composer::Track LevelsTrack(bool isNfs3) {
  composer::Block block;
  block.NextRefVertices = {{0, 0, 512}, {256, 0, 512}};
  block.OwnRefVertices = {{0, 0, 0}, {256, 0, 0}, {128, 0, 0}, {128, 128, 0}};
  block.LowVertexCount = 2;
  block.MediumVertexCount = 3;
  block.PolyGroup1 = {{0, {0, 1, 3, 2}}};
  block.PolyGroup2 = {{1, {0, 1, 4, 2}}};
  block.PolyGroup2Second = {{2, {2, 4, 4, 3}}};
  block.PolyGroup3 = {{0, {0, 1, 4, 2}}, {1, {1, 0, 3, 4}}};
  block.PolyGroup3Second = {{2, {2, 5, 5, 4}}};
  block.HighLevelSections = true;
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

// A .glb taken apart, to be edited as Blender would and put together again.
struct GlbParts {
  nlohmann::json Json;
  composer::Bytes Bin;

  explicit GlbParts(const composer::Bytes& glb) {
    const std::span<const uint8_t> bytes(glb);
    const uint32_t jsonLength = morvane::DecodeU32At(bytes, 12);
    Json = nlohmann::json::parse(bytes.subspan(20, jsonLength).begin(),
                                 bytes.subspan(20, jsonLength).end());
    const std::size_t binAt = 20 + std::size_t{jsonLength};
    if (bytes.size() > binAt) {
      const uint32_t binLength = morvane::DecodeU32At(bytes, binAt);
      Bin.assign(glb.begin() + static_cast<std::ptrdiff_t>(binAt + 8),
                 glb.begin() + static_cast<std::ptrdiff_t>(binAt + 8 + binLength));
    }
  }

  composer::Bytes Written() const {
    std::string text = Json.dump();
    while (text.size() % 4 != 0) text.push_back(' ');
    composer::Bytes bin = Bin;
    while (bin.size() % 4 != 0) bin.push_back(0);
    composer::Bytes out(20);
    composer::PatchU32(out, 0, 0x46546C67);  // "glTF"
    composer::PatchU32(out, 4, 2);
    composer::PatchU32(out, 8, static_cast<uint32_t>(20 + text.size() + 8 + bin.size()));
    composer::PatchU32(out, 12, static_cast<uint32_t>(text.size()));
    composer::PatchU32(out, 16, 0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    composer::Bytes header(8);
    composer::PatchU32(header, 0, static_cast<uint32_t>(bin.size()));
    composer::PatchU32(header, 4, 0x004E4942);  // "BIN"
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
  }

  // Where component c of element e of a float accessor lies in Bin.
  std::size_t FloatAt(int accessor, std::size_t e, std::size_t c) const {
    const nlohmann::json& a = Json["accessors"][static_cast<std::size_t>(accessor)];
    const nlohmann::json& view = Json["bufferViews"][a["bufferView"].get<std::size_t>()];
    const std::size_t components = a["type"] == "VEC3" ? 3 : a["type"] == "VEC2" ? 2 : 1;
    return view.value("byteOffset", std::size_t{0}) + a.value("byteOffset", std::size_t{0}) +
           e * view.value("byteStride", 4 * components) + 4 * c;
  }
  float Float(int accessor, std::size_t e, std::size_t c) const {
    return std::bit_cast<float>(morvane::DecodeU32At(Bin, FloatAt(accessor, e, c)));
  }
  void AddToFloat(int accessor, std::size_t e, std::size_t c, float by) {
    composer::PatchU32(Bin, FloatAt(accessor, e, c),
                       std::bit_cast<uint32_t>(Float(accessor, e, c) + by));
  }

  nlohmann::json& Mesh(const std::string& name) {
    for (nlohmann::json& mesh : Json["meshes"]) {
      if (mesh["name"] == name) return mesh;
    }
    throw std::runtime_error("no mesh " + name);
  }
};

// Moves every copy of the point on the spot of the first corner of
// superblock 1's track mesh (each polygon corner is a vertex of its own, and
// a seam point has copies in the superblocks it joins), as Blender moves a
// point whose copies are selected together.
void MovePoint(GlbParts& glb) {
  const int first = glb.Mesh("0001")["primitives"][0]["attributes"]["POSITION"];
  const std::array<float, 3> spot = {glb.Float(first, 0, 0), glb.Float(first, 0, 1),
                                     glb.Float(first, 0, 2)};
  for (const nlohmann::json& mesh : glb.Json["meshes"]) {
    // The superblocks' own meshes, which lie where the track does.
    if (mesh["name"].get<std::string>().size() != 4) continue;
    const int positions = mesh["primitives"][0]["attributes"]["POSITION"];
    const std::size_t count = glb.Json["accessors"][static_cast<std::size_t>(positions)]["count"];
    for (std::size_t v = 0; v < count; ++v) {
      const std::array<float, 3> at = {glb.Float(positions, v, 0), glb.Float(positions, v, 1),
                                       glb.Float(positions, v, 2)};
      if (at == spot) glb.AddToFloat(positions, v, 0, 0.25f);
    }
  }
}

// Moves the first placed object that is not animated by a unit along x.
void MoveObject(GlbParts& glb) {
  std::set<int> animated;
  for (const nlohmann::json& channel : glb.Json["animations"][0]["channels"]) {
    animated.insert(channel["target"]["node"].get<int>());
  }
  for (std::size_t n = 0; n < glb.Json["nodes"].size(); ++n) {
    nlohmann::json& node = glb.Json["nodes"][n];
    if (node.contains("translation") && !animated.contains(static_cast<int>(n))) {
      node["translation"][0] = node["translation"][0].get<double>() + 1.0;
      return;
    }
  }
  throw std::runtime_error("no placed object");
}

// Moves the second key of the first animated object by a unit along x.
void MoveKey(GlbParts& glb) {
  const nlohmann::json& animation = glb.Json["animations"][0];
  const int sampler = animation["channels"][0]["sampler"];
  glb.AddToFloat(animation["samplers"][static_cast<std::size_t>(sampler)]["output"], 1, 0, 1.0f);
}

// Paints the first texel of picture 0003 in the colour of texel 7 of row
// 5, in its "F" (both games' sample pictures hold it exactly): the picture
// encoded again as a PNG file at the end of the binary chunk.
void RepaintPicture(GlbParts& glb) {
  for (nlohmann::json& image : glb.Json["images"]) {
    if (image["name"] != "0003") continue;
    nlohmann::json& view = glb.Json["bufferViews"][image["bufferView"].get<std::size_t>()];
    const auto at = static_cast<std::ptrdiff_t>(view.value("byteOffset", 0u));
    const composer::Bytes png(glb.Bin.begin() + at,
                              glb.Bin.begin() + at + view["byteLength"].get<std::ptrdiff_t>());
    morvane::RgbaImage picture = morvane::DecodeImageFile(png, "0003", 32, 32).Image;
    std::copy_n(picture.Rgba.begin() + 4 * (5 * 32 + 7), 4, picture.Rgba.begin());
    const composer::Bytes painted = morvane::EncodePng(picture);
    while (glb.Bin.size() % 4 != 0) glb.Bin.push_back(0);
    view["byteOffset"] = glb.Bin.size();
    view["byteLength"] = painted.size();
    glb.Bin.insert(glb.Bin.end(), painted.begin(), painted.end());
    glb.Json["buffers"][0]["byteLength"] = glb.Bin.size();
    return;
  }
  throw std::runtime_error("no picture 0003");
}

// The apply target's seeds, for the sample track of each game: its .glb as
// converted with the default frame time and another, with its pictures, and
// edits that pass, each proved by applying it as the program does.
bool WriteApplySeeds(const std::filesystem::path& folder) {
  for (const bool isNfs3 : {false, true}) {
    const morvane::edit::TrackBytes files = morvane::fuzz::SampleTrackFiles(isNfs3);
    morvane::edit::OriginalTrack original = morvane::edit::ReadOriginalTrack(files);
    const morvane::edit::EditSources sources =
        morvane::fuzz::SampleSources(isNfs3, morvane::fuzz::WorkFolder());
    const composer::Bytes converted = morvane::edit::ConvertedGlb(
        original, morvane::kDefaultFrameSeconds, folder, sources.Pictures);
    const struct {
      const char* name;
      composer::Bytes glb;
      bool changes;
    } seeds[] = {
        {"unedited", converted, false},
        {"unedited-half-second-frames",
         morvane::edit::ConvertedGlb(original, 0.5, folder, sources.Pictures), false},
        {"point-moved",
         [&] {
           GlbParts glb(converted);
           MovePoint(glb);
           return glb.Written();
         }(),
         true},
        {"object-moved",
         [&] {
           GlbParts glb(converted);
           MoveObject(glb);
           return glb.Written();
         }(),
         true},
        {"key-moved",
         [&] {
           GlbParts glb(converted);
           MoveKey(glb);
           return glb.Written();
         }(),
         true},
        {"picture-repainted",
         [&] {
           GlbParts glb(converted);
           RepaintPicture(glb);
           return glb.Written();
         }(),
         true},
    };
    for (const auto& seed : seeds) {
      const std::string name = std::string(isNfs3 ? "nfs3-" : "nfs2-") + seed.name;
      try {
        const morvane::edit::EditedTrack edited =
            morvane::edit::ApplyEditedFile(original, seed.glb, name, sources);
        const bool changed = edited.Changes != std::vector<std::string>{"no change"};
        if (changed != seed.changes) {
          std::cerr << name << ": the edit " << (seed.changes ? "changed nothing" : "changed")
                    << "\n";
          return false;
        }
      } catch (const morvane::Error& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return false;
      }
      composer::Bytes input{static_cast<uint8_t>(isNfs3 ? 1 : 0)};
      input.insert(input.end(), seed.glb.begin(), seed.glb.end());
      composer::WriteFile(folder / name, input);
    }
  }
  return true;
}

// The images target's seeds: a picture of 5 x 3 texels, some see-through, as
// the .glb embeds it (PNG), as the conversion writes it (BMP, 32-bit with
// alpha, and 24-bit for an opaque one), each after its size.
void WriteImageSeeds(const std::filesystem::path& folder) {
  morvane::RgbaImage picture{5, 3, {}};
  for (uint8_t k = 0; k < 15; ++k) {
    picture.Rgba.insert(picture.Rgba.end(), {static_cast<uint8_t>(17 * k), 80, 200,
                                             static_cast<uint8_t>(k % 4 == 0 ? 0 : 255)});
  }
  morvane::RgbaImage opaque = picture;
  for (std::size_t k = 3; k < opaque.Rgba.size(); k += 4) opaque.Rgba[k] = 255;
  const auto bmp = [&](const morvane::RgbaImage& image) {
    const std::filesystem::path file = folder / "picture.bmp";
    morvane::WriteBmpImage(image, file);
    composer::Bytes bytes = morvane::ReadWholeFile(file, "the picture");
    std::filesystem::remove(file);
    return bytes;
  };
  const std::pair<const char*, composer::Bytes> seeds[] = {
      {"png", morvane::EncodePng(picture)},
      {"bmp-32", bmp(picture)},
      {"bmp-24", bmp(opaque)},
  };
  for (const auto& [name, file] : seeds) {
    composer::Bytes input{4, 2};  // 5 x 3
    input.insert(input.end(), file.begin(), file.end());
    composer::WriteFile(folder / name, input);
  }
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
  std::filesystem::create_directories(folder / "images");
  if (!WriteApplySeeds(folder / "apply")) return 1;
  WriteImageSeeds(folder / "images");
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
    composer::WriteFile(
        folder / "conversion" / (game + "-levels"),
        ConversionInput(isNfs3, textureCol, composer::ComposeTrk(LevelsTrack(isNfs3))));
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
