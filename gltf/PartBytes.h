#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gltf/DocumentPart.h"

namespace morvane {

// What the glTF output's document parts are made of, for the code that
// makes them.

// Vertex data and every accessor start at a multiple of 4 bytes.
inline constexpr int64_t kDataAlignment = 4;
// Indices are unsigned shorts for meshes of up to 65535 vertices (the
// largest index 65534: glTF reserves 65535), unsigned ints above.
inline constexpr int32_t kMostShortIndexedVertices = 65535;

// Appends `bytes`, which must outlive the part, as a piece of its bytes, on
// the data alignment; where in the part's bytes they start.
int64_t AddPiece(DocumentPart& part, std::span<const uint8_t> bytes);

// A view of `bytes`, which must outlive the part, appended to the part's
// bytes on the data alignment.
int32_t AddBufferView(DocumentPart& part, std::span<const uint8_t> bytes, int64_t stride,
                      int32_t target);

// `bytes` kept by the part, for its pieces.
std::span<const uint8_t> Own(DocumentPart& part, std::vector<uint8_t> bytes);

int32_t AddAccessor(DocumentPart& part, gltf::Accessor accessor,
                    const std::optional<gltf::MinMax>& bounds = {});

// The part's index of the material of `material`'s texture number, added at
// its first use.
int32_t UseMaterial(DocumentPart& part, const gltf::Material& material);

// Zero bytes up to the next multiple of `alignment`.
void PadTo(std::vector<uint8_t>& bytes, int64_t alignment);

// The min and max of each of `components` components.
gltf::MinMax BoundsOf(std::span<const float> values, std::size_t components);

void PutF32(std::vector<uint8_t>& bytes, float value);

// The file's floats are little-endian IEEE 754, as a little-endian host
// holds them in memory: there a mesh's vertex data goes to the file as it
// is held, without a copy; on other hosts the part keeps the bytes.
std::span<const uint8_t> F32Bytes(DocumentPart& part, const std::vector<float>& values);

}  // namespace morvane
