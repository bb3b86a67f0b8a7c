// The viewer page: its embedded .glb is exactly the .glb beside it, its
// base64 decodes to the bytes of a file of any length, its facts are the
// track's and cannot end the element that holds them, and the script it
// carries is the committed bundle. The page in a browser:
// tests/browser/check-viewer.mjs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  composer::WriteFile(dir / (isNfs3 ? "ZTR000.PSH" : "TR000.QFS"), composer::SampleArchiveFile(isNfs3));
  ConvertOptions options;
  options.Formats = {OutputFormat::Html};
  const TrackJob job = ResolveTrackJob(trk);
  ConvertedPage converted;
  ConvertTrack(job, [&converted](const std::string& line) { converted.Log.push_back(line); }, options,
               &converted.Recording);
  const fs::path glb = job.Names.Folder / job.Names.Glb;
  testing::CheckGlbFile(glb);
  testing::KeepForValidation(glb, std::string("ViewerPage-") + (isNfs3 ? "nfs3" : "nfs2"));
  converted.Page = ReadBytes(job.Names.Folder / job.Names.Page);
  converted.Glb = ReadBytes(glb);
  return converted;
}

TEST(ViewerPage, EmbedsTheGlbWrittenBesideItAndTheTracksFacts) {
  for (const bool isNfs3 : {false, true}) {
    SCOPED_TRACE(isNfs3 ? "NFS3 PSX" : "NFS II");
    testing::TempDir dir;
    const ConvertedPage c = ConvertSampleTrack(dir, isNfs3);
    EXPECT_EQ(DecodeBase64(ElementText(c.Page, kGlbElementId)), c.Glb);

    std::size_t polygons = 0;
    for (const SuperblockResult& result : c.Recording.Superblocks) polygons += result.Mesh.Polygons.size();
    const json facts = json::parse(ElementText(c.Page, kFactsElementId));
    const std::string name = isNfs3 ? "ZZZTR00" : "TR00";
    EXPECT_EQ(facts.at("name"), name);
    EXPECT_EQ(facts.at("game"), std::string(Game(isNfs3).Name()));
    EXPECT_EQ(facts.at("superblocks"), c.Recording.Superblocks.size());
    EXPECT_EQ(facts.at("polygons"), polygons);
    const json gltf = testing::CheckGlbFile(dir / (isNfs3 ? "ZZZTR00" : "TR000") /
                                            (name + ".glb")).Json;
    EXPECT_EQ(facts.at("textures"), gltf.at("materials").size()) << "one material per texture";
    EXPECT_NE(c.Page.find("<title>" + name + " (" + std::string(Game(isNfs3).Name()) + ")</title>"),
              std::string::npos);
    const auto saved = std::find(c.Log.begin(), c.Log.end(), "Saving .GLB File " + name + ".glb");
    ASSERT_NE(saved, c.Log.end());
    EXPECT_EQ(*std::next(saved), "Saving .HTML File " + name + ".html") << "the page after its .glb";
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

// Files whose lengths end a base64 group and a line exactly, and one byte
// either side, handed over whole and in pieces that end inside a line, at
// its end and beyond it: the page is the same whatever the pieces.
TEST(ViewerPage, Base64OfAFileOfAnyLengthDecodesToItsBytes) {
  testing::TempDir dir;
  constexpr std::size_t kLine = 57;
  for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3},
                                   kLine - 1, kLine, kLine + 1, 3 * kLine * 1024 + 2}) {
    SCOPED_TRACE(length);
    composer::Bytes bytes(length);
    for (std::size_t k = 0; k < length; ++k) bytes[k] = static_cast<uint8_t>(k * 7 + k / 251);
    const std::string page = PageOf(dir / "track.html", bytes, std::max<std::size_t>(length, 1));
    const std::string text = ElementText(page, kGlbElementId);
    EXPECT_EQ(DecodeBase64(text), std::string(bytes.begin(), bytes.end()));
    std::size_t longest = 0;
    for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
      longest = std::max(longest, end - from);
    }
    EXPECT_LE(longest, 76u);
    for (const std::size_t piece : {std::size_t{1}, kLine - 2, kLine, 2 * kLine + 5}) {
      EXPECT_EQ(PageOf(dir / "track.html", bytes, piece), page) << "pieces of " << piece;
    }
  }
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
