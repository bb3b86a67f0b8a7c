#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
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
// the track's facts as JSON and its .glb, deflated, as base64.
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
// file. It holds the facts, the .glb as a zlib stream (RFC 1950) in base64,
// deflated and encoded as the bytes arrive and never whole in memory, and
// the viewer script, which inflates the bytes (the browser's
// DecompressionStream) and shows them. The .glb's JSON chunk is deflated;
// its binary chunk, meshoptimizer's and PNG's compressed bytes, which
// deflate would shrink by a tenth at most, for most of its time, goes in
// stored blocks. The page is the same whatever pieces the bytes come in.
// Written through OutputFile, over none of `inputs`; Commit ends the page
// and logs "Saving .HTML File TR00.html".
class ViewerPageSink final : public ByteSink {
 public:
  ViewerPageSink(const std::filesystem::path& pageFile, const TrackFacts& facts, LogSink log,
                 std::span<const std::filesystem::path> inputs = {});
  ~ViewerPageSink() override;

  void Write(std::span<const uint8_t> glbBytes) override;
  void Commit() override;

 private:
  class Deflater;

  std::size_t PieceRoom() const;
  void DeflatePiece(bool last);
  void WriteLines(std::span<const uint8_t> bytes);
  void Encode(std::span<const uint8_t> deflated);

  OutputFile out_;
  LogSink log_;
  std::unique_ptr<Deflater> deflater_;
  std::vector<uint8_t> piece_;    // the .glb's bytes not yet deflated
  int64_t glbAt_ = 0;             // the .glb's bytes handed over
  int64_t binaryFrom_ = -1;       // where the .glb's JSON chunk ends, once known
  std::vector<uint8_t> pending_;  // less than a line of the deflated bytes
  std::string digits_;
};

}  // namespace morvane
