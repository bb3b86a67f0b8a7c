#include "gltf/GlbVocabulary.h"

#include "model/SuperblockMesh.h"

namespace morvane::gltf {

std::string SuperblockNodeName(int32_t sb) { return SuperblockName(sb); }

std::string ObjectNodeName(int32_t sb, int32_t o) {
  return SuperblockName(sb) + " object " + std::to_string(o);
}

std::string ShapeMeshName(int32_t sb, int32_t section, int32_t shape) {
  return SuperblockName(sb) + " shape " + std::to_string(section) + "." + std::to_string(shape);
}

std::string_view LevelOfDetailName(MeshLayer layer) {
  switch (layer) {
    case MeshLayer::Ground:
    case MeshLayer::Upright: return "high";
    case MeshLayer::Medium: return "medium";
    case MeshLayer::Low: return "low";
  }
  return {};
}

std::string LayerNodeName(int32_t sb, MeshLayer layer) {
  const std::string_view part = layer == MeshLayer::Upright ? "upright" : LevelOfDetailName(layer);
  return SuperblockName(sb) + " " + std::string(part);
}

std::optional<int32_t> TextureNumberOfMaterial(std::string_view name) {
  constexpr std::string_view kPrefix = kSurfaceNamePrefix;
  // Texture numbers come from two bytes: at most 5 digits.
  constexpr std::size_t kMostDigits = 5;
  if (!name.starts_with(kPrefix) || name.size() > kPrefix.size() + kMostDigits) return std::nullopt;
  int32_t number = 0;
  for (const char digit : name.substr(kPrefix.size())) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  // Only the digits SurfaceName writes: "Surf__042", not "Surf__42" or "Surf__0042".
  if (SurfaceName(number) != name) return std::nullopt;
  return number;
}

}  // namespace morvane::gltf
