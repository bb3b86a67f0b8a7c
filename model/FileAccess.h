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

// The path that UTF-8 text names, the inverse of PathText: a narrow string
// alone would be read in the system's code page on Windows.
std::filesystem::path PathFromText(const std::string& text);

// The system's words for an errno value, for messages. Unlike strerror, safe
// while other threads convert tracks.
std::string SystemReason(int error);

}  // namespace morvane
