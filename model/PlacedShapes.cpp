/*
 * Resolves an object's shape reference in two stages, first the section and shape indexes, then
 * the extent's ranges against the mesh's points and polygons.
 */
#include "model/PlacedShapes.h"

#include <string>

#include "model/Errors.h"

namespace morvane {

const ShapeExtent& PlacedShapeExtent(const SuperblockResult& result, const ShapeReference& shape) {
  const std::string where = "superblock " + std::to_string(result.Mesh.Superblock);
  const auto& sections = result.Scenery.ShapeSections;
  // The order matters: negative values are refused before the casts to an unsigned type, and the
  // section is proved to exist before its shape list is read.
  if (shape.Section < 0 || static_cast<std::size_t>(shape.Section) >= sections.size() ||
      shape.ShapeIndex < 0 ||
      static_cast<std::size_t>(shape.ShapeIndex) >=
          sections[static_cast<std::size_t>(shape.Section)].Shapes.size()) {
    throw Error(where + ": an object names shape " + std::to_string(shape.ShapeIndex + 1) +
                " of shape section " + std::to_string(shape.Section + 1) +
                ", which the superblock lacks");
  }
  const ShapeExtent& extent = sections[static_cast<std::size_t>(shape.Section)]
                                  .Shapes[static_cast<std::size_t>(shape.ShapeIndex)];
  // `first` counts from 1, so with 10 points, first 8 and count 3 end at 10 and pass, while count
  // 4 ends at 11 and fails. The 64-bit parameters keep the sum from overflowing.
  const auto inside = [](int64_t first, int64_t count, std::size_t size) {
    return first >= 1 && count >= 0 && first - 1 + count <= static_cast<int64_t>(size);
  };
  if (!inside(extent.FirstVertex, extent.VertexCount, result.Mesh.Points.size()) ||
      !inside(extent.FirstPolygon, extent.PolygonCount, result.Mesh.Polygons.size())) {
    throw Error(where + ": shape " + std::to_string(shape.ShapeIndex + 1) + " of shape section " +
                std::to_string(shape.Section + 1) +
                " lies outside the superblock's points or polygons");
  }
  // The reference points into `result`, so it lasts only as long as those shape sections.
  return extent;
}

}  // namespace morvane
