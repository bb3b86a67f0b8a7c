// The way back takes what Blender's defaults and a modder's ordinary habits
// make: a file exported without custom properties, Blender's startup scene
// kept, triangles without area that Merge by Distance removed, a .gltf with
// its buffer beside it or in it, a repainted picture (written into the
// track's archive); it refuses a .gltf that names files outside its folder; it reports
// every fault of a file at once; and a degenerate clipping rectangle grows
// to hold every point moved in its block.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/FileAccess.h"
#include "model/LittleEndian.h"
#include "support/EditFixture.h"
#include "support/MeasuredRun.h"
#include "support/MessageOf.h"
#include "tex/ArchiveDocument.h"
#include "tex/ImageDecoder.h"
#include "tex/PngEncoder.h"
#include "trk/BuildSuperblock.h"

namespace morvane {
namespace {

using composer::Bytes;
using nlohmann::json;
using namespace testing;

// How an edited file goes to the way back.
enum class Container { Glb, GltfWithBin, GltfEmbedded };

// Writes the edit as `container`; returns the path of the file to apply.
std::filesystem::path WriteEdited(const GlbEdit& edit, const std::filesystem::path& folder,
                                  Container container) {
  std::filesystem::create_directories(folder);
  if (container == Container::Glb) {
    composer::WriteFile(folder / "edited.glb", edit.Written());
    return folder / "edited.glb";
  }
  json gltf = edit.File.Json;
  std::string uri = "edited%20data.bin";
  if (container == Container::GltfWithBin) {
    composer::WriteFile(folder / "edited data.bin", edit.File.Bin);
  } else {
    std::string digits;
    constexpr const char* kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const Bytes& bin = edit.File.Bin;
    for (std::size_t at = 0; at < bin.size(); at += 3) {
      uint32_t group = static_cast<uint32_t>(bin[at]) << 16;
      if (at + 1 < bin.size()) group |= static_cast<uint32_t>(bin[at + 1]) << 8;
      if (at + 2 < bin.size()) group |= bin[at + 2];
      digits += kDigits[group >> 18 & 63];
      digits += kDigits[group >> 12 & 63];
      digits += at + 1 < bin.size() ? kDigits[group >> 6 & 63] : '=';
      digits += at + 2 < bin.size() ? kDigits[group & 63] : '=';
    }
    uri = "data:application/octet-stream;base64," + digits;
  }
  gltf["buffers"][0]["uri"] = uri;
  const std::string text = gltf.dump(1);
  composer::WriteFile(folder / "edited.gltf", Bytes(text.begin(), text.end()));
  return folder / "edited.gltf";
}

std::vector<std::string> ApplyFile(const Converted& converted, const std::filesystem::path& file,
                                   const std::filesystem::path& out) {
  return ApplyEditedGlb(ResolveApplyJob(file, converted.Trk, out));
}

void EraseExtras(json& value) {
  if (value.is_object()) {
    value.erase("extras");
    for (auto& [key, member] : value.items()) EraseExtras(member);
  } else if (value.is_array()) {
    for (json& element : value) EraseExtras(element);
  }
}

// Blender's startup scene: its Cube, which the default export writes, a
// camera and a light.
void AddStartupScene(GlbEdit& e) {
  const int positions = e.AddAccessor(3, "VEC3", 5126);
  const int texCoords = e.AddAccessor(3, "VEC2", 5126);
  const int indices = e.AddAccessor(3, "SCALAR", 5123);
  for (uint32_t k = 0; k < 3; ++k) {
    e.SetIndex(indices, k, k);
    e.SetFloat(positions, k, k, 1.0f);
  }
  json& file = e.File.Json;
  file["meshes"].push_back({{"name", "Cube"},
                            {"primitives",
                             {{{"attributes", {{"POSITION", positions}, {"TEXCOORD_0", texCoords}}},
                               {"indices", indices}}}}});
  file["cameras"] =
      json::array({{{"type", "perspective"}, {"perspective", {{"yfov", 0.7}, {"znear", 0.1}}}}});
  for (const json& node : {json{{"name", "Cube"}, {"mesh", file["meshes"].size() - 1}},
                           json{{"name", "Camera"}, {"camera", 0}, {"translation", {7, 5, -6}}},
                           json{{"name", "Light"}, {"translation", {4, 6, 1}}}}) {
    file["nodes"].push_back(node);
    file["scenes"][0]["nodes"].push_back(file["nodes"].size() - 1);
  }
}

// Removes every triangle of the .glb whose corners do not span an area, as
// Merge by Distance removes them; returns how many it removed.
std::size_t RemoveTrianglesWithoutArea(GlbEdit& e) {
  std::size_t removed = 0;
  for (json& mesh : e.File.Json["meshes"]) {
    for (json& primitive : mesh["primitives"]) {
      const int positions = primitive["attributes"]["POSITION"];
      const int indices = primitive["indices"];
      const std::size_t count = e.File.Json["accessors"][indices]["count"];
      std::vector<uint32_t> kept;
      for (std::size_t t = 0; t + 3 <= count; t += 3) {
        std::array<std::array<float, 3>, 3> corners{};
        for (std::size_t i = 0; i < 3; ++i) {
          for (std::size_t k = 0; k < 3; ++k)
            corners[i][k] = e.Float(positions, e.Index(indices, t + i), k);
        }
        const bool withoutArea =
            corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2];
        if (withoutArea) {
          ++removed;
          continue;
        }
        for (std::size_t i = 0; i < 3; ++i) kept.push_back(e.Index(indices, t + i));
      }
      for (std::size_t k = 0; k < kept.size(); ++k) e.SetIndex(indices, k, kept[k]);
      e.File.Json["accessors"][indices]["count"] = kept.size();
    }
  }
  return removed;
}

// A track whose block polygons include quads of which one triangle has two
// corners on one spot (a road narrowing to a point).
composer::Track TrackWithTrianglesWithoutArea(bool isNfs3) {
  composer::Track track = composer::SampleTrack(isNfs3);
  for (composer::Superblock& superblock : track.Superblocks) {
    for (composer::Block& block : superblock.Blocks) {
      block.OwnRefVertices.push_back(block.OwnRefVertices.back());
      const auto last =
          static_cast<uint8_t>(block.NextRefVertices.size() + block.OwnRefVertices.size() - 1);
      block.PolyGroup3.push_back(
          {0, {2, 3, static_cast<uint8_t>(last), static_cast<uint8_t>(last - 1)}});
    }
  }
  return track;
}

// The colour of the sample pictures' "F" (texel 7 of row 5), which both
// games' pictures hold exactly.
constexpr std::size_t kInLetterF = 5 * 32 + 7;

// Paints the top-left texel of picture 0000 in the colour of its "F", as
// Texture Paint does: the picture encoded again as a PNG file at the end of
// the binary chunk.
void RepaintPicture(GlbEdit& e) {
  for (json& image : e.File.Json["images"]) {
    if (image["name"] != "0000") continue;
    json& view = e.File.Json["bufferViews"][image["bufferView"].get<std::size_t>()];
    const auto at = static_cast<std::ptrdiff_t>(view.value("byteOffset", 0u));
    const Bytes png(e.File.Bin.begin() + at,
                    e.File.Bin.begin() + at + view["byteLength"].get<std::ptrdiff_t>());
    RgbaImage picture = DecodeImageFile(png, "0000", 32, 32).Image;
    std::copy_n(picture.Rgba.begin() + 4 * kInLetterF, 4, picture.Rgba.begin());
    const Bytes painted = EncodePng(picture);
    while (e.File.Bin.size() % 4 != 0) e.File.Bin.push_back(0);
    view["byteOffset"] = e.File.Bin.size();
    view["byteLength"] = painted.size();
    e.File.Bin.insert(e.File.Bin.end(), painted.begin(), painted.end());
    e.File.Json["buffers"][0]["byteLength"] = e.File.Bin.size();
    return;
  }
  ADD_FAILURE() << "no picture 0000";
}

struct Export {
  std::string Name;
  std::function<void(GlbEdit&)> Edit;
  std::vector<std::string> Report;
  Container As = Container::Glb;
  bool Pictures = false;
  bool WithoutArea = false;
};

const std::vector<Export>& Exports() {
  static const std::vector<Export> exports = {
      {"Blender's default export, without custom properties",
       [](GlbEdit& e) { EraseExtras(e.File.Json); },
       {"no change"}},
      {"the startup scene kept, its Cube, camera and light left out",
       AddStartupScene,
       {"no change",
        "left out: nodes \"Camera\", \"Cube\" and \"Light\", which are not the track's"}},
      {"triangles without area removed by Merge by Distance",
       [](GlbEdit& e) { EXPECT_EQ(RemoveTrianglesWithoutArea(e), 6u); },
       {"no change",
        "kept: 6 triangles that Merge by Distance removes (without area, or on the "
        "places of another), whose polygons stay as they were"},
       Container::Glb,
       false,
       true},
      {"a .gltf with its buffer in a file beside it",
       [](GlbEdit&) {},
       {"no change"},
       Container::GltfWithBin},
      {"a .gltf with its buffer in it", [](GlbEdit&) {}, {"no change"}, Container::GltfEmbedded},
      {"a picture repainted",
       RepaintPicture,
       {"{ARCHIVE}: picture 0 (entry 0 (\"0000\")): 1 texel written; from {FILE}, image "
        "\"0000\" of material \"Surf__000\""},
       Container::Glb,
       true},
  };
  return exports;
}

TEST(ApplyExports, WhatBlendersDefaultsAndHabitsMakeApplies) {
  for (const bool isNfs3 : {false, true}) {
    for (const Export& row : Exports()) {
      SCOPED_TRACE(std::string(isNfs3 ? "PlayStation, " : "NFS II, ") + row.Name);
      Converted converted;
      const composer::Track track =
          row.WithoutArea ? TrackWithTrianglesWithoutArea(isNfs3) : composer::SampleTrack(isNfs3);
      Convert({"", track, composer::SampleCol(isNfs3)}, converted, kDefaultFrameSeconds,
              row.Pictures);
      GlbEdit edit = Open(converted);
      row.Edit(edit);
      const std::filesystem::path file = WriteEdited(edit, converted.Dir / "edited", row.As);
      const std::filesystem::path out = converted.Dir / "out";
      const std::string archive = isNfs3 ? "ZTR000.PSH" : "TR000.QFS";
      std::vector<std::string> report;
      for (std::string line : row.Report) {
        for (const auto& [word, text] :
             {std::pair{"{ARCHIVE}", archive}, {"{FILE}", PathText(file)}}) {
          if (const auto at = line.find(word); at != std::string::npos) {
            line.replace(at, std::string(word).size(), text);
          }
        }
        report.push_back(line);
      }
      EXPECT_EQ(ApplyFile(converted, file, out), report);
      EXPECT_EQ(FileBytes(out / converted.Trk.filename()), FileBytes(converted.Trk));
      EXPECT_EQ(FileBytes(out / converted.Col.filename()), FileBytes(converted.Col));
      EXPECT_EQ(std::filesystem::exists(out / archive), row.Pictures);
      if (row.Pictures) {
        const std::optional<RgbaImage> written =
            ReadArchiveDocument(archive, FileBytes(out / archive))
                .DecodePicture(0, [](const std::string&) {});
        EXPECT_EQ(written->Texel(0), written->Texel(kInLetterF));
      }
    }
  }
}

// A .gltf is as untrusted as the files it names: no name leads out of its
// folder or through a link.
TEST(ApplyExports, AGltfNamesOnlyFilesInItsFolder) {
  Converted converted;
  Convert({"", composer::SampleTrack(false), composer::SampleCol(false)}, converted);
  const GlbEdit edit = Open(converted);
  const std::filesystem::path folder = converted.Dir / "edited";
  WriteEdited(edit, folder, Container::GltfWithBin);
  std::filesystem::create_directory(converted.Dir / "elsewhere");
  composer::WriteFile(converted.Dir / "elsewhere" / "data.bin", edit.File.Bin);
  std::filesystem::create_symlink(converted.Dir / "elsewhere", folder / "linked");
  const struct {
    const char* Uri;
    const char* Message;
  } cases[] = {
      {"../elsewhere/data.bin", "expected the name of a file in the .gltf's folder"},
      {"%2E%2E/elsewhere/data.bin", "expected the name of a file in the .gltf's folder"},
      {"/etc/passwd", "expected the name of a file in the .gltf's folder"},
      {"linked/data.bin", "leads through a link"},
      {"missing.bin", "cannot open"},
      {"data:application/octet-stream;base64,@@@@", "expected base64 digits"},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Uri);
    json gltf = edit.File.Json;
    gltf["buffers"][0]["uri"] = c.Uri;
    const std::string text = gltf.dump();
    composer::WriteFile(folder / "named.gltf", Bytes(text.begin(), text.end()));
    const std::filesystem::path out = converted.Dir / ("out" + std::to_string(++k));
    const std::string message =
        testing::MessageOf<Error>([&] { ApplyFile(converted, folder / "named.gltf", out); });
    EXPECT_NE(message.find(c.Message), std::string::npos) << message;
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// Three faults of different kinds, three lines, as the program prints them.
TEST(ApplyExports, EveryFaultOfAFileIsReportedAtOnce) {
  Converted converted;
  Convert({"", composer::SampleTrack(false), composer::SampleCol(false)}, converted);
  GlbEdit edit = Open(converted);
  for (json& node : edit.File.Json["nodes"]) {
    if (node.contains("translation")) {
      node["rotation"] = {0, 0.7071, 0, 0.7071};
      break;
    }
  }
  const int indices = edit.Mesh("0001")["primitives"][0]["indices"];
  const uint32_t second = edit.Index(indices, 1);
  edit.SetIndex(indices, 1, edit.Index(indices, 2));
  edit.SetIndex(indices, 2, second);
  edit.File.Json["materials"][edit.Mesh("0002")["primitives"][0]["material"].get<int>()]["name"] =
      "Material.001";
  const std::filesystem::path file = WriteEdited(edit, converted.Dir / "edited", Container::Glb);
  const testing::MeasuredRun run = testing::RunMeasured(
      MORVANE_CONVERT_PROGRAM,
      {"--apply", file.string(), converted.Trk.string(), "-o", (converted.Dir / "out").string()},
      converted.Dir.Path());
  EXPECT_EQ(run.Status, 1);
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = run.Err.find('\n', from)) != std::string::npos;
       from = end + 1) {
    lines.push_back(run.Err.substr(from, end - from));
  }
  ASSERT_EQ(lines.size(), 3u) << run.Err;
  const std::string start = "morvane-convert: " + file.string() + ": ";
  for (const std::string& line : lines) EXPECT_TRUE(line.starts_with(start)) << line;
  EXPECT_NE(run.Err.find("is rotated or scaled"), std::string::npos);
  EXPECT_NE(run.Err.find("was flipped"), std::string::npos);
  EXPECT_NE(run.Err.find("given material \"Material.001\""), std::string::npos);
  EXPECT_TRUE(lines.back().ends_with("; nothing written"));
  EXPECT_FALSE(std::filesystem::exists(converted.Dir / "out"));
}

// A block whose clipping rectangle is one spot, as some tools write it,
// grows into a rectangle that holds every point moved in it.
TEST(ApplyExports, ADegenerateClippingRectangleGrowsToHoldTheMovedPoints) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "PlayStation" : "NFS II");
    Converted converted;
    Convert({"", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)}, converted);
    Bytes trk = FileBytes(converted.Trk);
    ForwardReader in("TR00.TRK", trk);
    const TrkDocument document = ReadTrkDocument(in, isNfs3);
    const auto clipping = static_cast<std::size_t>(document.Superblocks[1].Blocks[0].Offset) + 16;
    for (std::size_t corner = 0; corner < 4; ++corner) {
      for (std::size_t axis = 0; axis < 3; ++axis) {
        StoreLittleEndian(std::span(trk).subspan(clipping + corner * 12 + axis * 4, 4),
                          static_cast<uint32_t>(7 * kFixedPointOne));
      }
    }
    composer::WriteFile(converted.Trk, trk);
    ConvertOptions glb;
    glb.Formats = {OutputFormat::Glb};
    glb.Textures = false;
    ConvertTrack(
        ResolveTrackJob(converted.Trk), [](const std::string&) {}, glb);
    const OriginalRecords track{{}, converted.Recording.Superblocks, isNfs3};
    const int32_t point = PointsWhere(track, 2, [](const RecordOrigin& o) {
                            return o.List == RecordList::BlockVertices && o.Block == 0;
                          }).front();
    GlbEdit edit = Open(converted);
    MovePoints(edit, track, 2, CopiesOf(track, 2, point).at(2), {0.5f, 0, 0.5f});
    const std::filesystem::path out = converted.Dir / "out";
    Apply(converted, edit.Written(), out);
    const Bytes after = FileBytes(out / converted.Trk.filename());
    ForwardReader afterIn("TR00.TRK", after);
    const TrkDocument now = ReadTrkDocument(afterIn, isNfs3);
    const BlockPart& block = now.Superblocks[1].Blocks[0];
    const auto corner = [&](std::size_t k, std::size_t axis) {
      return static_cast<int64_t>(
          DecodeS32At(std::span(after).subspan(clipping + k * 12 + axis * 4, 4), 0));
    };
    // Corners (min, min), (max, min), (max, max), (min, max), the height kept.
    EXPECT_LT(corner(0, 0), corner(1, 0));
    EXPECT_EQ(corner(1, 0), corner(2, 0));
    EXPECT_EQ(corner(0, 0), corner(3, 0));
    EXPECT_LT(corner(0, 2), corner(2, 2));
    EXPECT_EQ(corner(0, 2), corner(1, 2));
    EXPECT_EQ(corner(2, 2), corner(3, 2));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(corner(k, 1), 7 * kFixedPointOne);
    const FixedPosition from = BlockRefPoint(now.Head, block.NextRefPoint);
    for (std::size_t v = 0; v < static_cast<std::size_t>(block.Header.NextRefVertexCount); ++v) {
      const int64_t x = int64_t{block.Vertices[v].X} * kVertexOffsetStep + from.X;
      const int64_t z = int64_t{block.Vertices[v].Z} * kVertexOffsetStep + from.Z;
      if (block.Vertices[v] == document.Superblocks[1].Blocks[0].Vertices[v]) continue;
      EXPECT_TRUE(x >= corner(0, 0) && x <= corner(1, 0) && z >= corner(0, 2) && z <= corner(2, 2))
          << "vertex " << v;
    }
  }
}

}  // namespace
}  // namespace morvane
