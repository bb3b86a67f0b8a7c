// The containers of an edited file: a .glb's header and chunks, or a
// .gltf's JSON text with the buffer and pictures it names, in data URIs or
// in files beside it.

#include <algorithm>
#include <limits>
#include <string_view>
#include <system_error>

#include "edit/GlbScene.h"
#include "gltf/GltfDocument.h"
#include "model/Errors.h"
#include "model/FieldDecoders.h"
#include "model/FileAccess.h"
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

[[noreturn]] void Fail(const std::string& fileName, const std::string& where,
                       const std::string& message) {
  throw CorruptFileError(fileName + ": " + where + ": " + message, ErrorPlace(fileName, where));
}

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

// The file's JSON, within the limits; `where` names it ("JSON chunk").
json ParseJson(std::span<const uint8_t> text, const std::string& fileName, const char* where,
               const GlbLimits& limits) {
  const auto fail = [&](const std::string& what) {
    throw CorruptFileError(fileName + ": the " + where + " " + what, ErrorPlace(fileName, where));
  };
  if (static_cast<int64_t>(text.size()) > limits.JsonBytes) {
    fail("holds " + std::to_string(text.size()) + " bytes; an edit of the track needs at most " +
         std::to_string(limits.JsonBytes));
  }
  // Deeper nesting is refused as it is met, before the values that nothing
  // reads would take the stack of whatever walks them.
  const json::parser_callback_t depthCheck = [&](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMostJsonDepth) {
      fail("nests objects and arrays more than " + std::to_string(kMostJsonDepth) + " deep");
    }
    return true;
  };
  json root;
  try {
    root = json::parse(text.begin(), text.end(), depthCheck);
  } catch (const json::exception& error) {
    fail("is not JSON: " + UntrustedText(error.what(), kMostPathBytes));
  }
  if (!root.is_object()) fail("is not a JSON object");
  return root;
}

constexpr std::string_view kBase64Digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The bytes of a data URI's base64 text; anything else is refused.
std::vector<uint8_t> DecodeDataUri(const std::string& uri, const std::string& fileName,
                                   const std::string& where) {
  const std::size_t comma = uri.find(',');
  if (comma == std::string::npos || !std::string_view(uri).substr(0, comma).ends_with(";base64")) {
    Fail(fileName, where, "expected base64 data (\"data:...;base64,...\")");
  }
  std::string_view text = std::string_view(uri).substr(comma + 1);
  while (text.ends_with('=')) text.remove_suffix(1);
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3 + 3);
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    const std::size_t value = kBase64Digits.find(c);
    if (value == std::string_view::npos) Fail(fileName, where, "expected base64 digits");
    bits = bits << 6 | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return bytes;
}

// A URI's text as the file name it encodes: %XX escapes decoded.
std::string DecodedUri(const std::string& uri, const std::string& fileName,
                       const std::string& where) {
  std::string name;
  for (std::size_t k = 0; k < uri.size(); ++k) {
    if (uri[k] != '%') {
      name += uri[k];
      continue;
    }
    const auto hex = [&](std::size_t at) -> int {
      if (at >= uri.size()) return -1;
      const char c = uri[at];
      return c >= '0' && c <= '9'   ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    const int high = hex(k + 1);
    const int low = hex(k + 2);
    if (high < 0 || low < 0) Fail(fileName, where, "expected a URI (a % escape of two hex digits)");
    name += static_cast<char>(high * 16 + low);
    k += 2;
  }
  return name;
}

GlbScene ReadGlb(std::span<const uint8_t> bytes, const std::string& fileName,
                 const GlbLimits& limits) {
  ForwardReader in(fileName, bytes);
  in.SetContext("GLB header");
  const auto header = in.Read(kGlbHeaderSize, "GLB header");
  if (DecodeU32At(header, 4) != kGlbVersion || DecodeU32At(header, 8) != bytes.size()) {
    throw CorruptFileError(fileName +
                               ": expected a binary glTF 2.0 file (\"glTF\", version 2, "
                               "its length) at byte 0",
                           ErrorPlace(fileName, "GLB header", {}, 0));
  }
  // The chunks are views into `bytes`: ForwardReader over memory hands out
  // spans of the bytes it was given.
  in.SetContext("JSON chunk");
  const auto text = ReadChunk(in, kJsonChunkType, "JSON chunk");
  std::span<const uint8_t> bin;
  if (in.BytesLeft() > 0) {
    in.SetContext("binary chunk");
    bin = ReadChunk(in, kBinChunkType, "binary chunk");
  }
  return ReadScene(ParseJson(text, fileName, "JSON chunk", limits), bin, fileName, limits, {});
}

// A .gltf: its buffer and pictures from data URIs or, through `files`, from
// the files it names.
GlbScene ReadGltf(std::span<const uint8_t> bytes, const std::string& fileName,
                  const GlbLimits& limits, const UriBytes& files) {
  const json root = ParseJson(bytes, fileName, "JSON text", limits);
  const UriBytes uriBytes = [&](const std::string& uri, const std::string& where) {
    if (uri.starts_with("data:")) return DecodeDataUri(uri, fileName, where);
    if (!files) Fail(fileName, where, "data in the file (it names no other file)");
    return files(uri, where);
  };
  std::vector<uint8_t> buffer;
  const auto buffers = root.find("buffers");
  if (buffers != root.end() && buffers->is_array() && !buffers->empty()) {
    const json& first = (*buffers)[0];
    if (!first.is_object() || !first.contains("uri") || !first["uri"].is_string()) {
      Fail(fileName, "buffers[0]", "expected a buffer that names its data by a URI");
    }
    buffer = uriBytes(first["uri"].get<std::string>(), "buffers[0].uri");
    const auto length = first.find("byteLength");
    if (length == first.end() || !length->is_number_unsigned() ||
        length->get<uint64_t>() > buffer.size()) {
      Fail(fileName, "buffers[0].byteLength",
           "expected at most the " + std::to_string(buffer.size()) + " bytes its URI holds");
    }
    buffer.resize(length->get<std::size_t>());
  }
  return ReadScene(root, buffer, fileName, limits, uriBytes);
}

}  // namespace

GlbScene ReadGlbScene(std::span<const uint8_t> bytes, const std::string& fileName,
                      const GlbLimits& limits, const UriBytes& uriBytes) {
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw CorruptFileError(fileName + ": larger than 2 GiB, more than a track's .glb holds",
                           ErrorPlace(fileName));
  }
  if (bytes.size() >= 4 && DecodeU32At(bytes, 0) == kGlbMagic)
    return ReadGlb(bytes, fileName, limits);
  const auto first = std::find_if(bytes.begin(), bytes.end(), [](uint8_t c) {
    return c != ' ' && c != '\t' && c != '\n' && c != '\r';
  });
  if (first != bytes.end() && *first == '{') return ReadGltf(bytes, fileName, limits, uriBytes);
  throw CorruptFileError(fileName +
                             ": expected a .glb (binary glTF 2.0: \"glTF\", version 2, its "
                             "length) or a .gltf (glTF 2.0's JSON text) at byte 0: apply the "
                             "track's .glb as Blender's glTF 2.0 export writes it",
                         ErrorPlace(fileName, "GLB header", {}, 0));
}

UriBytes FilesBeside(const std::filesystem::path& folder, const std::string& fileName) {
  return [folder, fileName](const std::string& uri, const std::string& where) {
    const std::string name = DecodedUri(uri, fileName, where);
    const std::filesystem::path relative = PathFromText(name);
    // A name leads to a file in the .gltf's folder or below it, never
    // above it nor elsewhere, and through no link.
    const bool plain = !name.empty() && !relative.has_root_name() &&
                       !relative.has_root_directory() && name.find('\\') == std::string::npos &&
                       name.find(':') == std::string::npos;
    std::vector<std::filesystem::path> parts(relative.begin(), relative.end());
    const bool inside = plain && std::none_of(parts.begin(), parts.end(), [](const auto& part) {
                          return part.empty() || part == "." || part == "..";
                        });
    if (!inside) {
      Fail(fileName, where,
           "expected the name of a file in the .gltf's folder (no absolute path, "
           "no \"..\"), not " +
               UntrustedText(uri, kMostPathBytes));
    }
    std::filesystem::path path = folder;
    for (const std::filesystem::path& part : parts) {
      path /= part;
      if (IsLink(path)) {
        Fail(fileName, where,
             UntrustedText(name, kMostPathBytes) +
                 " leads through a link, which the way back does not follow");
      }
    }
    return ReadWholeFile(path, "a file that the .gltf names");
  };
}

}  // namespace morvane::edit
