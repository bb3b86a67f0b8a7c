#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ByteSink.h"
#include "model/LogSink.h"
#include "model/OutputFile.h"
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

// The viewer page of a track, made of the bytes of its .glb as the glTF
// output hands them over (a destination of the .glb beside its file): one
// self-contained HTML file that needs no server, no network and no second
// file. It holds the facts, the .glb as base64, encoded as the bytes arrive
// and never whole in memory, and the viewer script, which decodes the bytes
// and shows them. Written through OutputFile, over none of `inputs`; Commit
// ends the page and logs "Saving .HTML File TR00.html".
class ViewerPageSink final : public ByteSink {
 public:
  ViewerPageSink(const std::filesystem::path& pageFile, const TrackFacts& facts, LogSink log,
                 std::span<const std::filesystem::path> inputs = {});

  void Write(std::span<const uint8_t> glbBytes) override;
  void Commit() override;

 private:
  void WriteLines(std::span<const uint8_t> bytes);

  OutputFile out_;
  LogSink log_;
  std::vector<uint8_t> pending_;  // less than a line of the .glb's bytes
  std::string digits_;
};

}  // namespace morvane
