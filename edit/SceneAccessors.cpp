#include "edit/SceneAccessors.h"

#include <bit>

#include "gltf/GltfDocument.h"
#include "model/FieldDecoders.h"
#include "model/ForwardReader.h"

namespace morvane::edit {
namespace {

using nlohmann::json;

const std::map<std::string, int32_t, std::less<>> kComponentsOfType = {
    {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};

std::string AccessorText(int32_t accessor) { return "accessors[" + std::to_string(accessor) + "]"; }

}  // namespace

// Sizes are reckoned in 64 bits, where no product of two 32-bit fields
// overflows.
SceneAccessors::Layout SceneAccessors::AccessorLayout(int32_t accessor,
                                                      const std::string& where) const {
  const json& a = json_.Element("accessors", accessor, where);
  if (a.contains("sparse")) json_.Fail(where, "an accessor without sparse values");
  Layout layout;
  layout.Count = json_.Index(a, "count", where);
  const std::string type = json_.Text(a, "type", where);
  const auto components = kComponentsOfType.find(type);
  if (components == kComponentsOfType.end()) {
    json_.Fail(where + ".type", "SCALAR, VEC2, VEC3, VEC4 or MAT4");
  }
  layout.Components = components->second;
  const auto componentType = a.find("componentType");
  if (componentType == a.end() || !componentType->is_number_integer()) {
    json_.Fail(where + ".componentType", "a glTF component type");
  }
  layout.ComponentType = componentType->get<int64_t>();
  layout.ComponentSize =
      layout.ComponentType == gltf::kFloat || layout.ComponentType == gltf::kUnsignedInt ? 4
      : layout.ComponentType == gltf::kUnsignedShort                                     ? 2
                                                                                         : 1;
  const int32_t elementSize = layout.ComponentSize * layout.Components;  // at most 64
  const View view = ViewOf(json_.Index(a, "bufferView", where), where);
  const int64_t viewOffset = view.Offset;
  const int64_t viewLength = view.Length;
  layout.Stride = json_.Index(*view.Json, "byteStride", view.Where, elementSize);
  if (layout.Stride < elementSize) {
    json_.Fail(view.Where + ".byteStride", "at least the element size");
  }
  const int64_t accessorOffset = json_.Index(a, "byteOffset", where, 0);
  const int64_t end =
      layout.Count == 0 ? accessorOffset
                        : accessorOffset + int64_t{layout.Count - 1} * layout.Stride + elementSize;
  if (end > viewLength) {
    json_.Fail(where, "elements inside its buffer view (" + std::to_string(end) + " bytes of " +
                          std::to_string(viewLength) + ")");
  }
  // Inside the view, which lies inside the buffer of at most 2 GiB.
  layout.First = static_cast<int32_t>(viewOffset + accessorOffset);
  return layout;
}

template <typename Decode>
void SceneAccessors::ReadElements(const Layout& layout, const std::string& where, Decode decode) {
  read_ += static_cast<uint64_t>(layout.Count) * static_cast<uint64_t>(layout.ComponentSize) *
           static_cast<uint64_t>(layout.Components);
  if (read_ > buffer_.size()) {
    json_.Fail(where,
               "accessors that do not overlap (together they read more than the "
               "buffer's " +
                   std::to_string(buffer_.size()) + " bytes)");
  }
  ForwardReader in(json_.FileName() + " (buffer)", buffer_);
  in.SetContext(where);
  const int32_t elementSize = layout.ComponentSize * layout.Components;
  for (int32_t i = 0; i < layout.Count; ++i) {
    in.SkipTo(layout.First + i * layout.Stride, "the next element");
    decode(in.Read(elementSize, "accessor element"));
  }
}

SceneAccessors::FloatsRead SceneAccessors::Floats(int32_t accessor, int32_t components) {
  const std::string where = AccessorText(accessor);
  const auto cached = floats_.find(accessor);
  if (cached != floats_.end()) {
    if (cached->second.Components != components) {
      json_.Fail(where, std::to_string(components) + " float component(s) per element");
    }
    return cached->second.Values;
  }
  const Layout layout = AccessorLayout(accessor, where);
  if (layout.ComponentType != gltf::kFloat || layout.Components != components) {
    json_.Fail(where, std::to_string(components) + " float component(s) per element");
  }
  auto values = std::make_shared<std::vector<float>>();
  values->reserve(static_cast<std::size_t>(layout.Count) * static_cast<std::size_t>(components));
  ReadElements(layout, where, [&](std::span<const uint8_t> element) {
    for (int32_t c = 0; c < components; ++c) {
      values->push_back(
          std::bit_cast<float>(DecodeU32At(element, static_cast<std::size_t>(c) * 4)));
    }
  });
  floats_[accessor] = {components, values};
  return values;
}

SceneAccessors::View SceneAccessors::ViewOf(int32_t index, const std::string& where) const {
  View view;
  view.Where = "bufferViews[" + std::to_string(index) + "]";
  view.Json = &json_.Element("bufferViews", index, where + ".bufferView");
  if (json_.Index(*view.Json, "buffer", view.Where) != 0) {
    json_.Fail(view.Where + ".buffer", "buffer 0, the file's one buffer");
  }
  view.Offset = json_.Index(*view.Json, "byteOffset", view.Where, 0);
  view.Length = json_.Index(*view.Json, "byteLength", view.Where);
  if (BufferBytes() < view.Offset || BufferBytes() - view.Offset < view.Length) {
    json_.Fail(view.Where,
               "bytes inside the buffer of " + std::to_string(BufferBytes()) + " bytes");
  }
  return view;
}

std::span<const uint8_t> SceneAccessors::ViewBytes(int32_t index, const std::string& where) {
  const View view = ViewOf(index, where);
  const int64_t offset = view.Offset;
  const int64_t length = view.Length;
  read_ += static_cast<uint64_t>(length);
  if (read_ > buffer_.size()) {
    json_.Fail(where,
               "buffer views that do not overlap (together they read more than the "
               "buffer's " +
                   std::to_string(buffer_.size()) + " bytes)");
  }
  return buffer_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

SceneAccessors::Layout SceneAccessors::IndexLayout(int32_t accessor) const {
  const std::string where = AccessorText(accessor);
  const Layout layout = AccessorLayout(accessor, where);
  const bool known = layout.ComponentType == gltf::kUnsignedByte ||
                     layout.ComponentType == gltf::kUnsignedShort ||
                     layout.ComponentType == gltf::kUnsignedInt;
  if (!known || layout.Components != 1) json_.Fail(where, "unsigned byte, short or int scalars");
  return layout;
}

int32_t SceneAccessors::IndexCount(int32_t accessor) const { return IndexLayout(accessor).Count; }

std::vector<uint32_t> SceneAccessors::Indices(int32_t accessor) {
  const Layout layout = IndexLayout(accessor);
  std::vector<uint32_t> indices;
  indices.reserve(static_cast<std::size_t>(layout.Count));
  ReadElements(layout, AccessorText(accessor), [&](std::span<const uint8_t> element) {
    indices.push_back(layout.ComponentSize == 4   ? DecodeU32At(element, 0)
                      : layout.ComponentSize == 2 ? static_cast<uint32_t>(DecodeU16At(element, 0))
                                                  : element[0]);
  });
  return indices;
}

}  // namespace morvane::edit
