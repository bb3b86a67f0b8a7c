#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace morvane {

// "0001.lwo" for superblock 1, ..., "0250.lwo" for 250: four digits.
std::string LwoFileName(int32_t sb);

// The files that a conversion writes for one track, named once by the
// track's plan (app/TrackJob): every output takes its names from here, and
// so do the front ends and the atlas that link to them.
struct ProductNames {
  std::filesystem::path Folder;  // the output folder; ends in the folder separator
  // File names in Folder.
  std::filesystem::path Glb;   // "TR00.glb"
  std::filesystem::path Page;  // "TR00.html": the viewer page
  std::filesystem::path Map;   // "TR00-map.png": the track's map for the atlas

  // Superblock sb's LWO2 file: "0001.lwo" in Folder.
  std::filesystem::path Lwo(int32_t sb) const;
};

}  // namespace morvane
