#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "model/LogSink.h"
#include "model/OutputSink.h"
#include "web/TrackFacts.h"

namespace morvane {

// The ids of the page's two data elements, which the viewer script reads:
// the track's facts as JSON and its .glb as base64.
inline constexpr std::string_view kFactsElementId = "morvane-track-facts";
inline constexpr std::string_view kGlbElementId = "morvane-track-glb";

// "TR00.html" for ".../TR00.TRK": the .TRK file name's stem and ".html".
std::filesystem::path ViewerPageFileName(const std::filesystem::path& trkFileName);

// The viewer script, bundled with three.js (web/viewer/viewer.bundle.js),
// as compiled into the program.
std::string_view ViewerScript();

// The facts as the page's JSON, safe inside a script element.
std::string FactsJson(const TrackFacts& facts);

// Writes the viewer page of the track whose .glb is `glbFile` into
// `pageFile`, through OutputFile: one self-contained HTML file that needs
// no server, no network and no second file. It holds the facts, the .glb
// as base64, read from the file a piece at a time and never whole in
// memory, and the viewer script, which decodes the bytes and shows them.
void WriteViewerPage(const std::filesystem::path& pageFile, const std::filesystem::path& glbFile,
                     const TrackFacts& facts, std::span<const std::filesystem::path> inputs = {});

// The viewer page output: counts the track's facts as superblocks arrive
// and, at the end of the track, writes `pageFileName` from the .glb
// `glbFileName`, both in the track's output folder, and logs "Saving .HTML
// File TR00.html". It must come after the glTF output among a conversion's
// outputs, so that the .glb is complete.
class ViewerPageOutput final : public OutputSink {
 public:
  ViewerPageOutput(LogSink log, std::filesystem::path glbFileName,
                   std::filesystem::path pageFileName);

  void BeginTrack(const TrackInfo& track) override;
  void Superblock(const SuperblockResult& result) override;
  void EndTrack() override;

 private:
  LogSink log_;
  std::filesystem::path glbFileName_;
  std::filesystem::path pageFileName_;
  std::filesystem::path outputDir_;
  std::vector<std::filesystem::path> inputs_;
  TrackFactsCounter facts_;
};

}  // namespace morvane
