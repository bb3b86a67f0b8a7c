#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

namespace morvane::testing {

// A .glb file taken apart: its JSON and its binary chunk.
struct GlbFile {
  nlohmann::json Json;
  std::vector<uint8_t> Bin;  // the buffer's bytes, without the chunk's padding
  // The fallback buffer (buffer 1) of views compressed by meshoptimizer
  // (EXT_meshopt_compression), each view decoded into its place.
  std::vector<uint8_t> Decoded;

  // The values of a float or integer accessor, as doubles, element by
  // element (components one after the other), normalised integers as the
  // fractions they stand for.
  std::vector<double> AccessorValues(int index) const;
};

// The project's own strict check of the GLB container, for every test that
// writes a .glb (the Khronos validator checks the rest, over every file kept
// with KeepForValidation, in its own CTest test): magic, version 2 and a total length equal to the
// file's; the JSON chunk first, its length a multiple of 4, padded with
// spaces, parsing as JSON; then either nothing or the binary chunk, its
// length a multiple of 4, holding buffer 0's byteLength and at most 3 zero
// bytes of padding; nothing after it. Every buffer view lies in the buffer
// and every accessor in its buffer view; a compressed view's bytes lie in
// buffer 0 and decode, by meshoptimizer's decoders, to exactly its length.
// Throws std::runtime_error naming the fault and its byte offset.
GlbFile CheckGlb(std::span<const uint8_t> bytes);
GlbFile CheckGlbFile(const std::filesystem::path& path);

// A whole file's bytes.
std::vector<uint8_t> ReadGlbBytes(const std::filesystem::path& path);

}  // namespace morvane::testing
