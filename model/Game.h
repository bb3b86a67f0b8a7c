#pragma once

#include <optional>
#include <string_view>

namespace morvane {

// How a game's pictures are written as image files.
enum class ImageFormat { Bmp, Png };

// The game whose track is converted, as the track's file name tells it
// (app/TrackPaths), with every name that the log and the outputs give it.
class Game {
 public:
  constexpr Game() = default;
  constexpr explicit Game(bool isNfs3) : isNfs3_(isNfs3) {}

  // The game of a .glb's identity name, none for a name that is neither's.
  static constexpr std::optional<Game> FromIdentityName(std::string_view name) {
    for (const bool isNfs3 : {false, true}) {
      if (Game(isNfs3).IdentityName() == name) return Game(isNfs3);
    }
    return std::nullopt;
  }

  // Need for Speed 3 PlayStation rather than Need for Speed II (SE): the
  // readers' record sizes.
  constexpr bool IsNfs3() const { return isNfs3_; }

  // What the pages, the atlas and the .glb call the game.
  constexpr std::string_view Name() const {
    return isNfs3_ ? "Need for Speed 3 PlayStation" : "Need for Speed II";
  }

  // The game's name in a .glb's identity (gltf/GltfDocument.h).
  constexpr std::string_view IdentityName() const { return isNfs3_ ? "nfs3ps" : "nfs2"; }

  // The log's line that says which game's files a conversion reads.
  constexpr std::string_view DetectedLine() const {
    return isNfs3_ ? "Need for Speed 3 Playstation1 files detected"
                   : "Need for Speed 2 (SE) files detected";
  }

  // The track's image files, which the surfaces name: BMP for Need for
  // Speed II, PNG for the PlayStation.
  constexpr ImageFormat Images() const { return isNfs3_ ? ImageFormat::Png : ImageFormat::Bmp; }

  friend constexpr bool operator==(const Game&, const Game&) = default;

 private:
  bool isNfs3_ = false;
};

}  // namespace morvane
