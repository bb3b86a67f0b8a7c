#include "model/Fnv1a64.h"

#include <algorithm>

#include "model/ForwardReader.h"

namespace morvane {
namespace {

// Bytes read and hashed at a time.
constexpr int64_t kHashChunk = 1 << 16;

}  // namespace

uint64_t Fnv1a64OfFile(const std::filesystem::path& path) {
  ForwardReader in(path);
  Fnv1a64 hash;
  while (in.BytesLeft() > 0) {
    hash.Add(in.Read(static_cast<int32_t>(std::min(in.BytesLeft(), kHashChunk)), "file bytes"));
  }
  return hash.Value();
}

}  // namespace morvane
