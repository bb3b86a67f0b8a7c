#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace morvane {

// Opens a file by its path in the system's own form: wide characters on
// Windows, so that folder names in any language open, bytes elsewhere.
// Null with errno set when the system refuses.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// The path as UTF-8 text, for messages and the log.
std::string PathText(const std::filesystem::path& path);

}  // namespace morvane
