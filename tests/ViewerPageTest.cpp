// The viewer page: its embedded copy of the track's scene shows what the
// .glb beside it holds (the same nodes, materials, animation and triangles,
// decoded), its deflated base64 decodes to the bytes of a file of any
// length, whatever pieces they came in, its
// facts are the track's and cannot end the element that holds them, and the
// script it carries is the committed bundle. The page in a browser:
// tests/browser/check-viewer.mjs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConvertTrack.h"
#include "composer/ArchiveComposer.h"
#include "composer/TrackComposer.h"
#include "support/GlbChecker.h"
#include "support/KeepForValidation.h"
#include "support/RecordingOutput.h"
#include "support/TempDir.h"
#include "web/ViewerPage.h"

#define ZLIB_CONST
#include <zlib.h>

namespace morvane {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The text of the page's element with the id, between its start tag and
// its end tag.
std::string ElementText(const std::string& page, std::string_view id) {
  const std::string start = "id=\"" + std::string(id) + "\">";
  const std::size_t from = page.find(start);
  if (from == std::string::npos) throw std::runtime_error("no element " + std::string(id));
  const std::size_t begin = from + start.size();
  return page.substr(begin, page.find("</script>", begin) - begin);
}

// The bytes of base64 text whose lines end in line feeds; anything else
// that is not a digit or the padding fails the test.
std::string DecodeBase64(const std::string& text) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    if (c == '\n' || c == '=') continue;
    const std::size_t value = kDigits.find(c);
    EXPECT_NE(value, std::string_view::npos) << "not a base64 digit: " << int(c);
    bits = bits << 6 | static_cast<uint32_t>(value & 63);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return bytes;
}

// The bytes of a zlib stream, which must end where `deflated` does.
std::string Inflate(const std::string& deflated) {
  z_stream stream{};
  EXPECT_EQ(inflateInit(&stream), Z_OK);
  stream.next_in = reinterpret_cast<const Bytef*>(deflated.data());
  stream.avail_in = static_cast<uInt>(deflated.size());
  std::string bytes;
  std::array<char, 1 << 16> buffer;
  int status;
  do {
    stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
    stream.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&stream, Z_NO_FLUSH);
    bytes.append(buffer.data(), buffer.size() - stream.avail_out);
  } while (status == Z_OK);
  EXPECT_EQ(status, Z_STREAM_END) << stream.msg;
  EXPECT_EQ(stream.avail_in, 0u) << "bytes after the zlib stream";
  inflateEnd(&stream);
  return bytes;
}

// The .glb that the page embeds.
std::string EmbeddedGlb(const std::string& page) {
  return Inflate(DecodeBase64(ElementText(page, kGlbElementId)));
}

struct ConvertedPage {
  std::string Page;
  std::string Glb;
  testing::RecordingOutput Recording;
  std::vector<std::string> Log;
};

// Converts the sample track of one game with its archive, as --format html
// does, with a recording of what the outputs were handed.
ConvertedPage ConvertSampleTrack(const testing::TempDir& dir, bool isNfs3) {
  const fs::path trk = dir / (isNfs3 ? "ZZZTR00.TRK" : "TR00.TRK");
  composer::WriteFile(trk, composer::ComposeTrk(composer::SampleTrack(isNfs3)));
  composer::WriteFile(dir / (isNfs3 ? "ZTR00.COL" : "TR00.COL"),
                      composer::ComposeCol(composer::SampleCol(isNfs3)));
  composer::WriteFile(dir / (isNfs3 ? "ZTR000.PSH" : "TR000.QFS"),
                      composer::SampleArchiveFile(isNfs3));
  ConvertOptions options;
  options.Formats = {OutputFormat::Html};
  const TrackJob job = ResolveTrackJob(trk);
  ConvertedPage converted;
  ConvertTrack(
      job, [&converted](const std::string& line) { converted.Log.push_back(line); }, options,
      &converted.Recording);
  const fs::path glb = job.Names.Folder / job.Names.Glb;
  testing::CheckGlbFile(glb);
  testing::KeepForValidation(glb, std::string("ViewerPage-") + (isNfs3 ? "nfs3" : "nfs2"));
  converted.Page = ReadBytes(job.Names.Folder / job.Names.Page);
  converted.Glb = ReadBytes(glb);
  return converted;
}

// How far a compact copy's position may be from the .glb's: half the
// coarsest quantisation step (1/256 of a unit), and a float's rounding.
constexpr double kPositionTolerance = 1.0 / 512 + 1e-5;

using Triangle = std::array<std::array<double, 3>, 3>;

// The triangles of each primitive of `node`'s mesh, by material name, in the
// node's own axes: through the mesh's node without a name that a compact
// copy hangs a quantised mesh from, with its translation and scale.
std::vector<std::pair<std::string, std::vector<Triangle>>> NodeTriangles(
    const testing::GlbFile& glb, const json& node) {
  const json* holder = &node;
  std::array<double, 3> shift{0, 0, 0};
  std::array<double, 3> scale{1, 1, 1};
  if (!node.contains("mesh")) {
    holder = nullptr;
    for (const int child : node.value("children", json::array())) {
      const json& c = glb.Json.at("nodes").at(child);
      if (c.contains("name") || !c.contains("mesh")) continue;
      holder = &c;
      if (c.contains("translation")) shift = c.at("translation");
      if (c.contains("scale")) scale = c.at("scale");
    }
    if (holder == nullptr) return {};
  }
  std::vector<std::pair<std::string, std::vector<Triangle>>> primitives;
  for (const json& p : glb.Json.at("meshes").at(holder->at("mesh").get<int>()).at("primitives")) {
    const std::vector<double> at = glb.AccessorValues(p.at("attributes").at("POSITION"));
    const std::vector<double> indices = glb.AccessorValues(p.at("indices"));
    std::vector<Triangle> triangles(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); ++i) {
      for (std::size_t k = 0; k < 3; ++k) {
        triangles[i / 3][i % 3][k] =
            shift[k] + scale[k] * at.at(static_cast<std::size_t>(indices[i]) * 3 + k);
      }
    }
    primitives.emplace_back(glb.Json.at("materials").at(p.at("material").get<int>()).at("name"),
                            std::move(triangles));
  }
  return primitives;
}

bool Near(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  for (std::size_t k = 0; k < 3; ++k) {
    if (std::abs(a[k] - b[k]) > kPositionTolerance) return false;
  }
  return true;
}

// The same triangle, its corners in the same order, from any of them.
bool SameTriangle(const Triangle& a, const Triangle& b) {
  for (std::size_t turn = 0; turn < 3; ++turn) {
    if (Near(a[0], b[turn]) && Near(a[1], b[(turn + 1) % 3]) && Near(a[2], b[(turn + 2) % 3]))
      return true;
  }
  return false;
}

// The copy shows what the .glb holds: every named node with its name,
// translation and extras, a node's triangles of each material in the same
// order and winding (positions within the quantisation), the same materials
// and animation; it has no identity.
void ExpectSameScene(const testing::GlbFile& full, const testing::GlbFile& copy) {
  std::map<std::string, const json*> copyNodes;
  for (const json& node : copy.Json.at("nodes")) {
    if (node.contains("name")) copyNodes[node.at("name")] = &node;
  }
  std::size_t triangles = 0;
  for (const json& node : full.Json.at("nodes")) {
    SCOPED_TRACE(node.at("name").get<std::string>());
    ASSERT_EQ(copyNodes.count(node.at("name")), 1u);
    const json& other = *copyNodes.at(node.at("name"));
    EXPECT_EQ(other.value("translation", json()), node.value("translation", json()));
    EXPECT_EQ(other.at("extras"), node.at("extras"));
    const auto want = NodeTriangles(full, node);
    const auto got = NodeTriangles(copy, other);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t p = 0; p < want.size(); ++p) {
      EXPECT_EQ(got[p].first, want[p].first);
      ASSERT_EQ(got[p].second.size(), want[p].second.size());
      for (std::size_t t = 0; t < want[p].second.size(); ++t) {
        EXPECT_TRUE(SameTriangle(got[p].second[t], want[p].second[t])) << "triangle " << t;
      }
      triangles += want[p].second.size();
    }
  }
  EXPECT_GT(triangles, 0u);
  EXPECT_EQ(copyNodes.size(), full.Json.at("nodes").size());
  EXPECT_EQ(copy.Json.at("materials"), full.Json.at("materials"));
  EXPECT_EQ(copy.Json.at("scenes").at(0).at("extras"), full.Json.at("scenes").at(0).at("extras"));
  ASSERT_EQ(copy.Json.contains("animations"), full.Json.contains("animations"));
  if (full.Json.contains("animations")) {
    const json& want = full.Json.at("animations").at(0);
    const json& got = copy.Json.at("animations").at(0);
    ASSERT_EQ(got.at("channels").size(), want.at("channels").size());
    for (std::size_t k = 0; k < want.at("channels").size(); ++k) {
      const auto nodeName = [](const testing::GlbFile& glb, const json& channel) {
        return glb.Json.at("nodes").at(channel.at("target").at("node").get<int>()).at("name");
      };
      EXPECT_EQ(nodeName(copy, got.at("channels").at(k)),
                nodeName(full, want.at("channels").at(k)));
      for (const char* key : {"input", "output"}) {
        EXPECT_EQ(copy.AccessorValues(got.at("samplers").at(k).at(key)),
                  full.AccessorValues(want.at("samplers").at(k).at(key)));
      }
    }
  }
  EXPECT_EQ(copy.Json.dump().find("TEXCOORD_1"), std::string::npos);
  EXPECT_EQ(copy.Json.at("extensionsRequired"),
            json({"EXT_meshopt_compression", "KHR_mesh_quantization"}));
}

TEST(ViewerPage, EmbedsACopyOfTheGlbsSceneMadeForLookingAtAndTheTracksFacts) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "NFS3 PSX" : "NFS II");
    testing::TempDir dir;
    const ConvertedPage c = ConvertSampleTrack(dir, isNfs3);
    const std::string embedded = EmbeddedGlb(c.Page);
    const testing::GlbFile copy = testing::CheckGlb(
        std::span(reinterpret_cast<const uint8_t*>(embedded.data()), embedded.size()));
    ExpectSameScene(
        testing::CheckGlb(std::span(reinterpret_cast<const uint8_t*>(c.Glb.data()), c.Glb.size())),
        copy);
    EXPECT_LT(embedded.size(), c.Glb.size());

    std::size_t polygons = 0;
    for (const SuperblockResult& result : c.Recording.Superblocks)
      polygons += result.Mesh.Polygons.size();
    const json facts = json::parse(ElementText(c.Page, kFactsElementId));
    const std::string name = isNfs3 ? "ZZZTR00" : "TR00";
    EXPECT_EQ(facts.at("name"), name);
    EXPECT_EQ(facts.at("game"), std::string(Game(isNfs3).Name()));
    EXPECT_EQ(facts.at("superblocks"), c.Recording.Superblocks.size());
    EXPECT_EQ(facts.at("polygons"), polygons);
    const json gltf =
        testing::CheckGlbFile(dir / (isNfs3 ? "ZZZTR00" : "TR000") / (name + ".glb")).Json;
    EXPECT_EQ(facts.at("textures"), gltf.at("materials").size()) << "one material per texture";
    EXPECT_NE(c.Page.find("<title>" + name + " (" + std::string(Game(isNfs3).Name()) + ")</title>"),
              std::string::npos);
    const auto saved = std::find(c.Log.begin(), c.Log.end(), "Saving .GLB File " + name + ".glb");
    ASSERT_NE(saved, c.Log.end());
    EXPECT_EQ(*std::next(saved), "Saving .HTML File " + name + ".html")
        << "the page after its .glb";
  }
}

// The page of `bytes` as a .glb, handed over in pieces of `piece` bytes.
std::string PageOf(const fs::path& page, const composer::Bytes& bytes, std::size_t piece,
                   const TrackFacts& facts = {"TR00", Game(false)}) {
  ViewerPageSink sink(page, facts, [](const std::string&) {});
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    sink.Write(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
  }
  sink.Commit();
  return ReadBytes(page);
}

// A .glb of `jsonLength` bytes of JSON text and `binaryLength` bytes of
// binary data as the page sees them: the header's lengths are all it reads.
composer::Bytes GlbLike(uint32_t jsonLength, std::size_t binaryLength) {
  composer::Bytes bytes = {'g', 'l', 'T', 'F', 2, 0, 0, 0, 0, 0, 0, 0};
  for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(jsonLength >> (8 * k)));
  bytes.insert(bytes.end(), {'J', 'S', 'O', 'N'});
  for (uint32_t k = 0; k < jsonLength; ++k) bytes.push_back("{\"name\":\"0001\"},"[k % 16]);
  bytes.resize(bytes.size() + binaryLength);
  return bytes;
}

// Files of noise, which zlib stores as it is, 11 bytes more (its header,
// a block's and its check): files of 0 and 1 byte, files whose deflated
// bytes end a line of base64 exactly and one byte either side, so that the
// last group is whole or padded, and a long one; and .glbs whose JSON
// chunks end inside, at the end of and beyond zlib's first piece. Handed
// over whole and in pieces that end inside a line, at its end and beyond
// it, and across a piece, the page decodes to the file's bytes and is the
// same whatever the pieces.
TEST(ViewerPage, DeflatedBase64OfAFileOfAnyLengthDecodesToItsBytes) {
  testing::TempDir dir;
  constexpr std::size_t kLine = 57;
  constexpr std::size_t kStoredMore = 11;
  constexpr uint32_t kZlibPiece = 1 << 16;
  std::vector<composer::Bytes> files;
  uint32_t noise = 1;
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{1}, 2 * kLine - kStoredMore - 1, 2 * kLine - kStoredMore,
        2 * kLine - kStoredMore + 1, 3 * kLine * 1024 + 2}) {
    composer::Bytes& bytes = files.emplace_back(length);
    for (uint8_t& byte : bytes) {
      noise = noise * 1664525 + 1013904223;
      byte = static_cast<uint8_t>(noise >> 24);
    }
  }
  for (const uint32_t jsonLength : {uint32_t{0}, uint32_t{100}, kZlibPiece - 20, kZlibPiece + 5}) {
    files.push_back(GlbLike(jsonLength, 2 * kZlibPiece + 3));
  }
  for (const composer::Bytes& bytes : files) {
    SCOPED_TRACE(bytes.size());
    const std::string page =
        PageOf(dir / "track.html", bytes, std::max<std::size_t>(bytes.size(), 1));
    EXPECT_EQ(EmbeddedGlb(page), std::string(bytes.begin(), bytes.end()));
    const std::string text = ElementText(page, kGlbElementId);
    std::size_t longest = 0;
    for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos;
         from = end + 1) {
      longest = std::max(longest, end - from);
    }
    EXPECT_LE(longest, 76u);
    for (const std::size_t piece :
         {std::size_t{1}, kLine - 2, kLine, 2 * kLine + 5, std::size_t{kZlibPiece} + 3}) {
      EXPECT_EQ(PageOf(dir / "track.html", bytes, piece), page) << "pieces of " << piece;
    }
  }
}

// The JSON chunk is deflated; the binary chunk, here zeros, which deflate
// would make next to nothing of, is stored as it is.
TEST(ViewerPage, DeflatesTheJsonChunkAndStoresTheBinaryChunk) {
  testing::TempDir dir;
  constexpr uint32_t kJson = 200000;
  constexpr std::size_t kBinary = 300000;
  const std::size_t deflated =
      DecodeBase64(
          ElementText(PageOf(dir / "track.html", GlbLike(kJson, kBinary), 4096), kGlbElementId))
          .size();
  EXPECT_GT(deflated, kBinary);
  EXPECT_LT(deflated, kBinary + kJson / 10);
}

// A track's name is a file name, which may hold anything that HTML and a
// script element give a meaning.
TEST(ViewerPage, FactsAndTitleCannotEndTheirElements) {
  const std::string name = "</script><!--&\"x";
  const std::string text = FactsJson(TrackFacts{name, Game(true), 2, 3, 4, 5, 6});
  EXPECT_EQ(text.find('<'), std::string::npos) << text;
  EXPECT_EQ(json::parse(text),
            json::parse(R"({"name":"</script><!--&\"x","game":"Need for Speed 3 PlayStation",)"
                        R"("superblocks":2,"polygons":3,"textures":4,)"
                        R"("storedLevelBlocks":5,"threeCountBlocks":6})"));

  testing::TempDir dir;
  const std::string page = PageOf(dir / "t.html", {1, 2, 3}, 3, TrackFacts{name, Game(false)});
  EXPECT_NE(page.find("<title>&lt;/script&gt;&lt;!--&amp;&quot;x (Need for Speed II)</title>"),
            std::string::npos);
  EXPECT_EQ(page.find("</script><!--"), std::string::npos);
}

// The program carries the committed bundle, whole, and the bundle cannot
// end its script element early.
TEST(ViewerPage, CarriesTheCommittedViewerScript) {
  EXPECT_EQ(ViewerScript(), ReadBytes(MORVANE_VIEWER_BUNDLE));
  std::string lower(ViewerScript());
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(lower.find("</script"), std::string::npos);
}

}  // namespace
}  // namespace morvane
