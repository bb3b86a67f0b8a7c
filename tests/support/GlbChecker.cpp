#include "support/GlbChecker.h"

#include <meshoptimizer.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace morvane::testing {
namespace {

// The tags as little-endian numbers: the bytes "glTF", "JSON" and "BIN" with a closing zero.
constexpr uint32_t kMagic = 0x46546C67;
constexpr uint32_t kJson = 0x4E4F534A;
constexpr uint32_t kBin = 0x004E4942;

// Checks no bounds itself; callers first make sure that four bytes are there.
uint32_t U32At(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

[[noreturn]] void Fail(std::size_t at, const std::string& what) {
  throw std::runtime_error("GLB at byte " + std::to_string(at) + ": " + what);
}

// Reads a chunk header at `at`: its length and type.
std::pair<uint32_t, uint32_t> ChunkHeader(std::span<const uint8_t> bytes, std::size_t at) {
  // Callers pass an `at` no greater than the size, so the subtraction cannot wrap.
  if (bytes.size() - at < 8)
    Fail(at, "need 8 bytes of chunk header, " + std::to_string(bytes.size() - at) + " left");
  const uint32_t length = U32At(bytes, at);
  if (length % 4 != 0) Fail(at, "chunk length " + std::to_string(length) + " is no multiple of 4");
  // Comparing with the bytes left, instead of adding up an end position, keeps a huge length from
  // overflowing.
  if (bytes.size() - at - 8 < length)
    Fail(at, "chunk of " + std::to_string(length) + " bytes runs past the file");
  return {length, U32At(bytes, at + 4)};
}

int ComponentSize(int type) {
  switch (type) {
    case 5120:
    case 5121:
      return 1;
    case 5122:
    case 5123:
      return 2;
    case 5125:
    case 5126:
      return 4;
    default:
      throw std::runtime_error("accessor component type " + std::to_string(type));
  }
}

int ComponentCount(const std::string& type) {
  if (type == "SCALAR") return 1;
  if (type == "VEC2") return 2;
  if (type == "VEC3") return 3;
  if (type == "VEC4") return 4;
  throw std::runtime_error("accessor type " + type);
}

// The bytes of the buffer `view` lies in.
const std::vector<uint8_t>& BufferOf(const GlbFile& glb, const nlohmann::json& view) {
  return view.value("buffer", 0) == 0 ? glb.Bin : glb.Decoded;
}

// Decodes every compressed view into the fallback buffer.
void Decode(GlbFile& glb) {
  const nlohmann::json& j = glb.Json;
  if (j.value("buffers", nlohmann::json::array()).size() < 2) return;
  glb.Decoded.resize(j.at("buffers").at(1).at("byteLength").get<std::size_t>());
  for (const auto& view : j.value("bufferViews", nlohmann::json::array())) {
    if (!view.contains("extensions")) continue;
    const nlohmann::json& c = view.at("extensions").at("EXT_meshopt_compression");
    const std::size_t from = c.value("byteOffset", std::size_t{0});
    const std::size_t length = c.at("byteLength");
    if (c.value("buffer", 0) != 0 || from + length > glb.Bin.size()) {
      throw std::runtime_error("compressed bytes beyond buffer 0: " + view.dump());
    }
    const std::size_t count = c.at("count");
    const std::size_t stride = c.at("byteStride");
    const std::size_t at = view.value("byteOffset", std::size_t{0});
    if (view.value("buffer", 0) != 1 ||
        count * stride != view.at("byteLength").get<std::size_t>() ||
        at + count * stride > glb.Decoded.size()) {
      throw std::runtime_error("compressed view not of its decoded size in buffer 1: " +
                               view.dump());
    }
    const int result =
        c.at("mode") == "TRIANGLES"
            ? meshopt_decodeIndexBuffer(&glb.Decoded[at], count, stride, &glb.Bin[from], length)
            : meshopt_decodeVertexBuffer(&glb.Decoded[at], count, stride, &glb.Bin[from], length);
    if (result != 0) throw std::runtime_error("compressed view does not decode: " + view.dump());
  }
}

void CheckRanges(const GlbFile& glb) {
  const nlohmann::json& j = glb.Json;
  for (const auto& view : j.value("bufferViews", nlohmann::json::array())) {
    const uint64_t end = view.value("byteOffset", 0ull) + view.at("byteLength").get<uint64_t>();
    if (end > BufferOf(glb, view).size())
      throw std::runtime_error("buffer view beyond the buffer: " + view.dump());
  }
  for (const auto& accessor : j.value("accessors", nlohmann::json::array())) {
    const auto& view = j.at("bufferViews").at(accessor.at("bufferView").get<std::size_t>());
    const int element =
        ComponentSize(accessor.at("componentType")) * ComponentCount(accessor.at("type"));
    const uint64_t stride = view.value("byteStride", static_cast<uint64_t>(element));
    const uint64_t count = accessor.at("count");
    const uint64_t end =
        accessor.value("byteOffset", 0ull) + stride * (count - 1) + static_cast<uint64_t>(element);
    if (count == 0 || end > view.at("byteLength").get<uint64_t>()) {
      throw std::runtime_error("accessor beyond its buffer view: " + accessor.dump());
    }
  }
}

}  // namespace

std::vector<double> GlbFile::AccessorValues(int index) const {
  const auto& accessor = Json.at("accessors").at(static_cast<std::size_t>(index));
  const auto& view = Json.at("bufferViews").at(accessor.at("bufferView").get<std::size_t>());
  const int type = accessor.at("componentType");
  const int size = ComponentSize(type);
  const int components = ComponentCount(accessor.at("type"));
  const std::size_t stride = view.value("byteStride", static_cast<std::size_t>(size * components));
  const std::size_t start =
      view.value("byteOffset", std::size_t{0}) + accessor.value("byteOffset", std::size_t{0});
  const std::vector<uint8_t>& bytes = BufferOf(*this, view);
  const bool normalized = accessor.value("normalized", false);
  const bool isSigned = type == 5120 || type == 5122;
  std::vector<double> values;
  for (std::size_t e = 0; e < accessor.at("count").get<std::size_t>(); ++e) {
    for (int c = 0; c < components; ++c) {
      const std::size_t at = start + e * stride + static_cast<std::size_t>(c * size);
      uint32_t raw = 0;
      for (int k = 0; k < size; ++k)
        raw |= static_cast<uint32_t>(bytes.at(at + static_cast<std::size_t>(k))) << (8 * k);
      if (type == 5126) {
        values.push_back(static_cast<double>(std::bit_cast<float>(raw)));
        continue;
      }
      const int bits = 8 * size;
      double value = static_cast<double>(raw);
      if (isSigned && bits < 32 && raw >= (uint32_t{1} << (bits - 1)))
        value -= std::ldexp(1.0, bits);
      if (normalized) value /= std::ldexp(1.0, isSigned ? bits - 1 : bits) - 1;
      values.push_back(value);
    }
  }
  return values;
}

GlbFile CheckGlb(std::span<const uint8_t> bytes) {
  if (bytes.size() < 12)
    Fail(0, "need 12 bytes of header, " + std::to_string(bytes.size()) + " in the file");
  if (U32At(bytes, 0) != kMagic) Fail(0, "no glTF magic");
  if (U32At(bytes, 4) != 2) Fail(4, "version " + std::to_string(U32At(bytes, 4)) + ", not 2");
  if (U32At(bytes, 8) != bytes.size()) {
    Fail(8, "header length " + std::to_string(U32At(bytes, 8)) + ", file size " +
                std::to_string(bytes.size()));
  }
  GlbFile glb;
  const auto [jsonLength, jsonType] = ChunkHeader(bytes, 12);
  if (jsonType != kJson) Fail(16, "the first chunk is not JSON");
  const auto json = bytes.subspan(20, jsonLength);
  std::size_t end = json.size();
  while (end > 0 && json[end - 1] == ' ') --end;
  if (json.size() - end > 3) Fail(20 + end, "more than 3 bytes of padding after the JSON");
  glb.Json = nlohmann::json::parse(json.begin(), json.begin() + static_cast<std::ptrdiff_t>(end));
  std::size_t at = 20 + jsonLength;
  if (at < bytes.size()) {
    const auto [binLength, binType] = ChunkHeader(bytes, at);
    if (binType != kBin) Fail(at + 4, "the second chunk is not BIN");
    const auto bin = bytes.subspan(at + 8, binLength);
    const uint64_t declared = glb.Json.at("buffers").at(0).at("byteLength");
    if (declared > bin.size() || bin.size() - declared > 3) {
      Fail(at, "BIN chunk of " + std::to_string(bin.size()) + " bytes for a buffer of " +
                   std::to_string(declared));
    }
    for (std::size_t k = declared; k < bin.size(); ++k) {
      if (bin[k] != 0) Fail(at + 8 + k, "padding byte is not zero");
    }
    glb.Bin.assign(bin.begin(), bin.begin() + static_cast<std::ptrdiff_t>(declared));
    at += 8 + binLength;
    if (at != bytes.size()) Fail(at, "bytes after the BIN chunk");
  } else if (glb.Json.contains("buffers")) {
    Fail(at, "buffers are declared but there is no BIN chunk");
  }
  Decode(glb);
  CheckRanges(glb);
  return glb;
}

std::vector<uint8_t> ReadGlbBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
}

GlbFile CheckGlbFile(const std::filesystem::path& path) { return CheckGlb(ReadGlbBytes(path)); }

}  // namespace morvane::testing
