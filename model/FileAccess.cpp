/*
 * Bridges filesystem paths to the C file API and to UTF-8 strings, hiding how platforms differ in
 * path characters.
 */
#include "model/FileAccess.h"

#include <system_error>

namespace morvane {

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  const std::string narrow(mode);
  const std::wstring wide(narrow.begin(), narrow.end());  // modes are ASCII
  return _wfopen(path.c_str(), wide.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

std::string PathText(const std::filesystem::path& path) {
  // u8string yields char8_t in C++20, so the bytes are copied unchanged into a plain string.
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path PathFromText(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string SystemReason(int error) { return std::generic_category().message(error); }

}  // namespace morvane
