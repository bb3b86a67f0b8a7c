/*
 * Unpacks compressed streams held in memory and assembles byte sequences from text and smaller
 * pieces.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "composer/ArchiveComposer.h"
#include "model/ForwardReader.h"
#include "tex/Compression.h"

namespace morvane::testing {

// A compressed stream unpacked as the archive reader unpacks one.
inline composer::Bytes Decompress(const composer::Bytes& stream) {
  // The reader is built over the given bytes under a fixed name, so no file has to be written
  // first.
  ForwardReader in("TR000.QFS", stream);
  return morvane::Decompress(in);
}

inline composer::Bytes Text(const std::string& text) { return composer::Bytes(text.begin(), text.end()); }

inline composer::Bytes Concat(std::initializer_list<composer::Bytes> parts) {
  composer::Bytes out;
  for (const composer::Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace morvane::testing
