#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace morvane::fuzz {

// A folder of this fuzzing process's own, where the converter writes its
// output; removed with everything in it when the process ends.
inline const std::filesystem::path& WorkFolder() {
  struct Folder {
    Folder()
        : Path(std::filesystem::temp_directory_path() /
               ("morvane-fuzz-" + std::to_string(::getpid()))) {
      std::filesystem::create_directories(Path);
    }
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(Path, ignored);
    }
    std::filesystem::path Path;
  };
  static const Folder folder;
  return folder.Path;
}

// A track's two files in one fuzz input: byte 0 bit 0 selects the game (1:
// PlayStation), bytes 1..4 the little-endian length of the .COL part that
// follows; the rest is the .TRK file. A length beyond the input takes all
// of it.
struct TrackInput {
  bool IsNfs3 = false;
  std::span<const uint8_t> Col;
  std::span<const uint8_t> Trk;
};

inline std::optional<TrackInput> SplitTrackInput(const uint8_t* data, std::size_t size) {
  if (size < 5) return std::nullopt;
  uint32_t colSize = 0;
  for (int i = 0; i < 4; ++i) colSize |= static_cast<uint32_t>(data[1 + i]) << (8 * i);
  const std::span<const uint8_t> rest(data + 5, size - 5);
  const std::size_t colBytes = colSize < rest.size() ? colSize : rest.size();
  return TrackInput{(data[0] & 1) != 0, rest.first(colBytes), rest.subspan(colBytes)};
}

}  // namespace morvane::fuzz
