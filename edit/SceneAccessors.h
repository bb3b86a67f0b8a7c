#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "edit/SceneJson.h"

namespace morvane::edit {

// The accessors of an edited file, read from its one buffer (a .glb's binary
// chunk, a .gltf's .bin file or embedded data). Every offset, count and
// stride is checked against the buffer view and the buffer before a byte is
// read; each accessor is read once however often it is used, and together
// they read no more bytes than the buffer holds, as accessors that do not
// overlap do.
class SceneAccessors {
 public:
  SceneAccessors(const SceneJson& json, std::span<const uint8_t> buffer)
      : json_(json), buffer_(buffer) {}

  // The values of a float accessor of `components` per element.
  using FloatsRead = std::shared_ptr<const std::vector<float>>;
  FloatsRead Floats(int32_t accessor, int32_t components);

  // An index accessor's count, checked before its values are read.
  int32_t IndexCount(int32_t accessor) const;
  std::vector<uint32_t> Indices(int32_t accessor);

  // The bytes of a buffer view (an embedded picture), checked as an
  // accessor's are.
  std::span<const uint8_t> ViewBytes(int32_t view, const std::string& where);

  int64_t BufferBytes() const { return static_cast<int64_t>(buffer_.size()); }

 private:
  // Where an accessor's elements lie: the bytes of element i start at
  // First + i * Stride.
  struct Layout {
    int32_t First = 0;
    int32_t Stride = 0;
    int32_t Count = 0;
    int32_t ComponentSize = 0;
    int32_t Components = 0;
    int64_t ComponentType = 0;
  };

  // A buffer view, checked to lie in the buffer.
  struct View {
    const nlohmann::json* Json = nullptr;
    std::string Where;  // "bufferViews[2]"
    int64_t Offset = 0;
    int64_t Length = 0;
  };
  View ViewOf(int32_t index, const std::string& where) const;

  Layout AccessorLayout(int32_t accessor, const std::string& where) const;
  Layout IndexLayout(int32_t accessor) const;
  template <typename Decode>
  void ReadElements(const Layout& layout, const std::string& where, Decode decode);

  const SceneJson& json_;
  std::span<const uint8_t> buffer_;
  struct FloatValues {
    int32_t Components = 0;
    FloatsRead Values;
  };
  std::map<int32_t, FloatValues> floats_;  // accessors read so far
  uint64_t read_ = 0;                      // bytes of accessor elements read
};

}  // namespace morvane::edit
