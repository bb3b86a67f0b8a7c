#include "model/FileAccess.h"

#include <fcntl.h>

#include <cerrno>
#include <cinttypes>
#include <random>
#include <system_error>

#include "model/Errors.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace morvane {
namespace {

// Names tried before giving up, should each already exist.
constexpr int kNameAttempts = 16;

std::string RandomDigits() {
  thread_local std::random_device random;
  const uint64_t value = uint64_t{random()} << 32 | random();
  char digits[24];
  std::snprintf(digits, sizeof digits, "%016" PRIx64, value);
  return digits;
}

// A new file at `path` as a descriptor, or -1 with errno set; `readBack`
// opens it for reading too, `unnamedOnClose` (Windows) removes it once
// closed.
int CreateNew(const std::filesystem::path& path, bool readBack, bool unnamedOnClose) {
#ifdef _WIN32
  int flags = _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT | (readBack ? _O_RDWR : _O_WRONLY);
  if (unnamedOnClose) flags |= _O_TEMPORARY | _O_SHORT_LIVED;
  return _wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
  (void)unnamedOnClose;
  return ::open(path.c_str(),
                O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | (readBack ? O_RDWR : O_WRONLY), 0666);
#endif
}

std::FILE* AsFile(int descriptor, bool readBack) {
  if (descriptor < 0) return nullptr;
#ifdef _WIN32
  std::FILE* file = _fdopen(descriptor, readBack ? "w+b" : "wb");
  if (file == nullptr) _close(descriptor);
#else
  std::FILE* file = fdopen(descriptor, readBack ? "w+b" : "wb");
  if (file == nullptr) ::close(descriptor);
#endif
  return file;
}

// A new file under a random name beside `path`, as a descriptor.
int CreateBeside(const std::filesystem::path& path, std::filesystem::path& created, bool readBack,
                 bool unnamedOnClose) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    created = path;
    created += "." + RandomDigits() + ".part";
    const int descriptor = CreateNew(created, readBack, unnamedOnClose);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
  const std::string narrow(mode);
  const std::wstring wide(narrow.begin(), narrow.end());  // modes are ASCII
  return _wfopen(path.c_str(), wide.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}

std::FILE* OpenFileToRead(const std::filesystem::path& path) {
#ifdef _WIN32
  return OpenFile(path, "rb");
#else
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // Reads of a regular file never wait; of anything else none follows.
  const int flags = ::fcntl(descriptor, F_GETFL);
  if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    return nullptr;
  }
  std::FILE* file = fdopen(descriptor, "rb");
  if (file == nullptr) ::close(descriptor);
  return file;
#endif
}

std::FILE* CreateFileBeside(const std::filesystem::path& path, std::filesystem::path& created) {
  const int descriptor = CreateBeside(path, created, true, false);
  std::FILE* file = AsFile(descriptor, true);
  if (file == nullptr && descriptor >= 0) {
    const int reason = errno;
    std::error_code ignored;
    std::filesystem::remove(created, ignored);
    errno = reason;
  }
  return file;
}

std::FILE* CreateUnnamedFile(const std::filesystem::path& folder) {
  const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
#ifdef O_TMPFILE
  const int unnamed = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // Older kernels and some file systems have no unnamed files.
  if (unnamed >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
    return AsFile(unnamed, true);
  }
#endif
  std::filesystem::path created;
  const int descriptor = CreateBeside(where / "morvane-scratch", created, true, true);
#ifndef _WIN32
  if (descriptor >= 0) ::unlink(created.c_str());
#endif
  return AsFile(descriptor, true);
}

int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
  return _commit(_fileno(file));
#else
  return ::fsync(fileno(file));
#endif
}

bool IsLink(const std::filesystem::path& path) {
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  std::error_code error;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
#endif
}

void MakeFolder(const std::filesystem::path& folder, LinkedFolder link) {
  // "TR000/" names the folder itself only without its last separator: with
  // it, the status would be of a link's target.
  const std::filesystem::path named =
      folder.has_filename() || !folder.has_parent_path() ? folder : folder.parent_path();
  if (link == LinkedFolder::Refused && IsLink(named)) {
    throw InputOutputError(PathText(named) +
                               ": a link, not a folder; the converter writes into no folder "
                               "through a link: remove the link, or choose the folder with -o",
                           ErrorPlace(PathText(named)));
  }
  std::error_code error;
  std::filesystem::create_directories(named, error);
  if (error) {
    throw InputOutputError("cannot make the folder " + PathText(named) + ": " + error.message(),
                           ErrorPlace(PathText(named)));
  }
}

const std::filesystem::path* SameFileAs(const std::filesystem::path& path,
                                        std::span<const std::filesystem::path> inputs) {
  for (const std::filesystem::path& input : inputs) {
    std::error_code error;
    if (std::filesystem::equivalent(path, input, error) && !error) return &input;
  }
  return nullptr;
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
