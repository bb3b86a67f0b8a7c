#pragma once

#include <unistd.h>

#include <filesystem>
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

}  // namespace morvane::fuzz
