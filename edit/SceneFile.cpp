#include <limits>

#include "edit/GlbScene.h"
#include "gltf/GltfDocument.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

using gltf::kBinChunkType;
using gltf::kChunkHeaderSize;
using gltf::kGlbHeaderSize;
using gltf::kGlbMagic;
using gltf::kGlbVersion;
using gltf::kJsonChunkType;

// A chunk's header and body; the body's bytes stay valid as long as `bytes`.
std::span<const uint8_t> ReadChunk(ForwardReader& in, uint32_t type, const char* what) {
  const auto header = in.Read(kChunkHeaderSize, what);
  const uint32_t length = DecodeU32At(header, 0);
  if (DecodeU32At(header, 4) != type || length > static_cast<uint64_t>(in.BytesLeft())) {
    throw CorruptFileError(in.Where() + ": expected the " + what +
                               " (its type and a length of at most " +
                               std::to_string(in.BytesLeft()) + " bytes)",
                           in.Place(what));
  }
  return in.Read(static_cast<int32_t>(length), what);
}

}  // namespace

GlbScene ReadGlbScene(std::span<const uint8_t> bytes, const std::string& fileName,
                      const GlbLimits& limits) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw CorruptFileError(fileName + ": larger than 2 GiB, more than a track's .glb holds",
                           ErrorPlace(fileName));
  }
  ForwardReader in(fileName, bytes);
  in.SetContext("GLB header");
  const auto header = in.Read(kGlbHeaderSize, "GLB header");
  if (DecodeU32At(header, 0) != kGlbMagic || DecodeU32At(header, 4) != kGlbVersion ||
      DecodeU32At(header, 8) != bytes.size()) {
    throw CorruptFileError(fileName +
                               ": expected a binary glTF 2.0 file (\"glTF\", version 2, "
                               "its length) at byte 0",
                           ErrorPlace(fileName, "GLB header", {}, 0));
  }
  // The chunks are views into `bytes`: ForwardReader over memory hands out
  // spans of the bytes it was given.
  in.SetContext("JSON chunk");
  const auto text = ReadChunk(in, kJsonChunkType, "JSON chunk");
  if (static_cast<int64_t>(text.size()) > limits.JsonBytes) {
    throw CorruptFileError(fileName + ": the JSON chunk holds " + std::to_string(text.size()) +
                               " bytes; an edit of the track needs at most " +
                               std::to_string(limits.JsonBytes),
                           ErrorPlace(fileName, "JSON chunk"));
  }
  std::span<const uint8_t> bin;
  if (in.BytesLeft() > 0) {
    in.SetContext("binary chunk");
    bin = ReadChunk(in, kBinChunkType, "binary chunk");
  }
  // Deeper nesting is refused as it is met, before the values that nothing
  // reads would take the stack of whatever walks them.
  const json::parser_callback_t depthCheck = [&](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMostJsonDepth) {
      throw CorruptFileError(fileName + ": the JSON chunk nests objects and arrays more than " +
                                 std::to_string(kMostJsonDepth) + " deep",
                             ErrorPlace(fileName, "JSON chunk"));
    }
    return true;
  };
  json root;
  try {
    root = json::parse(text.begin(), text.end(), depthCheck);
  } catch (const json::exception& error) {
    throw CorruptFileError(
        fileName + ": the JSON chunk is not JSON: " + UntrustedText(error.what(), kMostPathBytes),
        ErrorPlace(fileName, "JSON chunk"));
  }
  if (!root.is_object()) {
    throw CorruptFileError(fileName + ": the JSON chunk is not a JSON object",
                           ErrorPlace(fileName, "JSON chunk"));
  }
  return ReadScene(root, bin, fileName, limits);
}

}  // namespace morvane::edit
