#pragma once

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

namespace morvane {

// Opens a file by its path in the system's own form: wide characters on
// Windows, so that folder names in any language open, bytes elsewhere.
// Null with errno set when the system refuses.
std::FILE* OpenFile(const std::filesystem::path& path, const char* mode);

// Opens an existing file for reading without waiting: a FIFO or a device
// opens at once (and is then refused as not a regular file) where a plain
// open would wait for a writer. Null with errno set when the system refuses.
std::FILE* OpenFileToRead(const std::filesystem::path& path);

// Every file that the converter writes or keeps for itself starts as one of
// these two: new, made for this run alone, never an existing file and never
// through a link at its name (open's O_CREAT | O_EXCL | O_NOFOLLOW; Windows'
// CREATE_NEW, which does not follow a link at the name either). Both are
// null with errno set when the system refuses.

// A new file for writing and reading back beside `path`, named "<path's
// name>.<16 hex digits>.part", the digits from the system's random source,
// so that two runs into one folder never share one; `created` gets its name.
std::FILE* CreateFileBeside(const std::filesystem::path& path, std::filesystem::path& created);

// A new file for writing and reading back, without a name, in `folder`:
// unnamed from the start where the system can (Linux's O_TMPFILE), else made
// as CreateFileBeside makes one and its name removed at once, or on Windows
// as soon as it is closed, by the system also when the program is killed.
std::FILE* CreateUnnamedFile(const std::filesystem::path& folder);

// Has the system write the file's bytes to the disk (fsync); 0 when done,
// else -1 with errno set.
int SyncToDisk(std::FILE* file);

// Whether a link is at `path` itself: a symbolic link, or on Windows any
// reparse point (a symbolic link or a junction), which the C++ library
// there does not report.
bool IsLink(const std::filesystem::path& path);

// How MakeFolder takes a link at the folder's own name.
enum class LinkedFolder {
  Refused,   // a folder the converter names: never written into through a link
  Followed,  // a folder the user named
};

// Makes `folder` with the folders above it, or finds it made. A folder that
// cannot be made, or a link at its name when links are refused, is an
// InputOutputError naming it and the reason.
void MakeFolder(const std::filesystem::path& folder, LinkedFolder link);

// The first of `inputs` that `path` is, once both are resolved
// (std::filesystem::equivalent): the same file under another name or
// through a link. Null when it is none of them or does not exist.
const std::filesystem::path* SameFileAs(const std::filesystem::path& path,
                                        std::span<const std::filesystem::path> inputs);

// The path as UTF-8 text, for messages and the log.
std::string PathText(const std::filesystem::path& path);

// The path that UTF-8 text names, the inverse of PathText: a narrow string
// alone would be read in the system's code page on Windows.
std::filesystem::path PathFromText(const std::string& text);

// The system's words for an errno value, for messages. Unlike strerror, safe
// while other threads convert tracks.
std::string SystemReason(int error);

}  // namespace morvane
