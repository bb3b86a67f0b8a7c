#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Errors.h"
#include "model/Fnv1a64.h"

namespace morvane {

// "TR00.TRK, superblock 2, block 3, at byte 14912 (0x3A40)": where a part
// of an input lies, in the words of every message about it. `context` may be
// empty.
std::string DescribePlace(const std::string& name, const std::string& context, int64_t offset);
std::string DescribePlace(const ErrorPlace& place);

// The place of a record already read, for a message about it.
struct InputPlace {
  const std::string& Name;
  const std::string& Context;
  int64_t Offset = 0;

  ErrorPlace Error() const { return ErrorPlace(Name, Context, {}, Offset); }
};

// The one way input bytes are read, from a file or from bytes in memory.
// Input is read strictly forward in records of exact size; FileOffset() is
// the offset of the next unread byte. A record that the input cannot deliver
// whole is an InputOutputError, a skip to a position behind FileOffset() a
// CorruptFileError. Every message names the input, the context set by the
// reader in charge ("superblock 2, block 3") and the byte offset, and the
// error carries the same as its ErrorPlace.
class ForwardReader {
 public:
  // Opens an existing regular file read-only.
  explicit ForwardReader(const std::filesystem::path& path);
  // Reads `bytes`, which must outlive the reader; `name` names them in
  // messages like a file name ("TR000.QFS").
  ForwardReader(std::string name, std::span<const uint8_t> bytes);
  ~ForwardReader();
  ForwardReader(const ForwardReader&) = delete;
  ForwardReader& operator=(const ForwardReader&) = delete;

  // Reads exactly `count` bytes; `what` names the record for error messages.
  // The bytes stay valid until the next Read or SkipTo.
  std::span<const uint8_t> Read(int32_t count, const char* what);

  // Consumes every byte up to `target`, which becomes FileOffset(). A target
  // behind FileOffset() is a CorruptFileError, one beyond the end of the
  // input an InputOutputError, as the reads that would reach it would fail.
  void SkipTo(int32_t target, const char* what);

  // The bytes up to `target`, which becomes FileOffset(), with the checks
  // and messages of SkipTo: for a reader that keeps every byte it passes.
  // The bytes stay valid until the next Read, ReadUpTo or SkipTo.
  std::span<const uint8_t> ReadUpTo(int32_t target, const char* what);

  // Every byte left, up to the end of the input.
  std::span<const uint8_t> ReadRest(const char* what);

  // From the input's first byte on, every byte the reader passes, read or
  // skipped, goes into the input's hash (model/Fnv1a64.h): skips then read
  // the bytes they pass. Called before the first read.
  void HashAsRead();
  // Reads the bytes left into the hash and returns the hash of the whole
  // input, which HashAsRead began.
  uint64_t HashToEnd();

  int32_t FileOffset() const { return offset_; }
  int64_t BytesLeft() const { return size_ - offset_; }
  const std::string& FileName() const { return name_; }

  // Names the part of the input being read, for every later message.
  void SetContext(std::string context) { context_ = std::move(context); }

  // "TR00.TRK, superblock 2, block 3, at byte 14912 (0x3A40)".
  std::string Where() const;

  // The same as data, for an error about the record `what` (may be empty).
  ErrorPlace Place(const char* what = "") const;

  void Close();

 private:
  [[noreturn]] void ThrowShort(int64_t needed, const char* what) const;
  // Throws the errors of a move to `target`: behind FileOffset(), or beyond
  // the end of the input.
  void CheckTarget(int32_t target, const char* what) const;
  void Refill(std::size_t needed, const char* what);

  std::string name_;
  std::FILE* file_ = nullptr;
  int64_t size_ = 0;
  int32_t offset_ = 0;
  std::string context_;
  // Bytes available ahead of offset_: the whole input when it is in memory,
  // else what was fetched from the file into buffer_.
  std::span<const uint8_t> ahead_;
  std::vector<uint8_t> buffer_;
  std::optional<Fnv1a64> hash_;
};

// Every byte of the file at `path`, read through a ForwardReader (`what`
// names the bytes in its messages).
std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path, const char* what);

}  // namespace morvane
