#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace morvane {

// The atlas's files in its folder: the cards it keeps from run to run, and
// the page made from them.
inline constexpr const char* kAtlasCardsName = "atlas.json";
inline constexpr const char* kAtlasPageName = "index.html";

// One track of the atlas. Links are relative to the atlas's folder, with
// '/' between names, as paths (made into URLs when the page is written).
struct AtlasCard {
  std::string Track;  // the .TRK file's absolute path: the card's key
  std::string Name;   // "TR00"
  std::string Game;   // "Need for Speed II", "Need for Speed 3 PlayStation"
  int32_t Superblocks = 0;
  int64_t Polygons = 0;
  std::string Folder;  // the output folder, "TR000/"
  std::string Map;     // "TR000/TR00-map.png"
  std::string Page;    // the viewer page, "TR000/TR00.html"
  std::string Glb;     // "TR000/TR00.glb"
  std::optional<std::string> Failure;  // the track's error line, when it failed

  friend bool operator==(const AtlasCard&, const AtlasCard&) = default;
};

// The cards of `kept` with those of `converted`: a converted track's card
// replaces the kept card of the same track or joins them; kept cards of
// other tracks stay. Sorted by track.
std::vector<AtlasCard> MergeCards(std::vector<AtlasCard> kept, std::span<const AtlasCard> converted);

// The cards of an atlas.json file; none when there is no such file or a
// link is at its name. A file that is not the atlas's JSON is a
// CorruptFileError naming it and, for text that is no JSON, the byte
// offset, for a field that is not as written, the card and the field.
std::vector<AtlasCard> ReadAtlasCards(const std::filesystem::path& file);

// Writes the cards as atlas.json (nlohmann-json) through OutputFile, which
// refuses to write over one of `inputs`.
void WriteAtlasCards(const std::filesystem::path& file, std::span<const AtlasCard> cards,
                     std::span<const std::filesystem::path> inputs = {});

// Writes the atlas page through OutputFile: one card per track with its map
// and its links, a failed track's card with its error line. All text is
// escaped for HTML, links are percent-encoded.
void WriteAtlasPage(const std::filesystem::path& file, std::span<const AtlasCard> cards,
                    std::span<const std::filesystem::path> inputs = {});

// Merges `converted` into the cards of `folder`'s atlas.json, then writes
// atlas.json and the page anew from them, over none of `inputs` (the
// converted tracks' files).
void UpdateAtlas(const std::filesystem::path& folder, std::span<const AtlasCard> converted,
                 std::span<const std::filesystem::path> inputs = {});

}  // namespace morvane
