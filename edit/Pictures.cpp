#include "edit/Pictures.h"

#include <map>

#include "edit/Refusal.h"
#include "gltf/GlbVocabulary.h"

namespace morvane::edit {
namespace {

// The track materials of a scene that show a picture, by texture number.
std::map<int32_t, const SceneMaterial*> PicturedMaterials(const GlbScene& scene) {
  std::map<int32_t, const SceneMaterial*> materials;
  for (const SceneMaterial& material : scene.Materials) {
    const std::optional<int32_t> number = gltf::TextureNumberOfMaterial(material.Name);
    if (number && material.Image >= 0) materials.emplace(*number, &material);
  }
  return materials;
}

const SceneImage& ImageOf(const GlbScene& scene, const SceneMaterial& material) {
  return scene.Images[static_cast<std::size_t>(material.Image)];
}

}  // namespace

std::vector<EditedImage> ChangedImages(const GlbScene& original, const GlbScene& edited,
                                       const std::string& editedName) {
  const std::map<int32_t, const SceneMaterial*> originals = PicturedMaterials(original);
  std::vector<EditedImage> changed;
  for (const auto& [number, material] : PicturedMaterials(edited)) {
    const SceneImage& image = ImageOf(edited, *material);
    const auto found = originals.find(number);
    if (found != originals.end() && ImageOf(original, *found->second).Bytes == image.Bytes) {
      continue;
    }
    changed.push_back(
        {number,
         editedName + ", image " + Quoted(image.Name) + " of material " + Quoted(material->Name),
         image.Bytes});
  }
  return changed;
}

}  // namespace morvane::edit
