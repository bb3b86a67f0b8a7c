#include "atlas/TopDownMap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "model/OutputFile.h"
#include "model/PlacedShapes.h"
#include "tex/PngEncoder.h"

namespace morvane {
namespace {

// The track's X and Z extent and the scale that maps it onto the map.
struct MapFrame {
  float MinX = 0;
  float MaxZ = 0;
  double Scale = 1;  // pixels per unit
  // The size for a track without polygons: one pixel between the margins, 33 by 33.
  int32_t Width = 2 * kMapMargin + 1;
  int32_t Height = 2 * kMapMargin + 1;
};

template <typename Polygons>
MapFrame FrameOf(const Polygons& polygons) {
  MapFrame frame;
  if (polygons.empty()) return frame;
  // Each limit starts at the opposite extreme, so the first corner replaces them all. lowest() is
  // needed because min() of a float is a tiny positive number, which would be wrong for a track
  // with only negative coordinates.
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minZ = minX, maxZ = maxX;
  for (const auto& polygon : polygons) {
    for (int32_t c = 0; c < polygon.CornerCount; ++c) {
      const auto [x, z] = polygon.Corners[static_cast<std::size_t>(c)];
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minZ = std::min(minZ, z);
      maxZ = std::max(maxZ, z);
    }
  }
  const double width = static_cast<double>(maxX) - minX;
  const double height = static_cast<double>(maxZ) - minZ;
  const double longer = std::max(width, height);
  constexpr int32_t kInside = kMapLongestSide - 2 * kMapMargin;
  frame.MinX = minX;
  frame.MaxZ = maxZ;
  // The longer side fills the 480 pixels between the margins. An extent of 1920 by 960 gives a
  // scale of 0.25 and a map of 512 by 272 pixels. When all corners coincide the extent is 0, and
  // the scale of 1 avoids a division by zero.
  frame.Scale = longer > 0 ? kInside / longer : 1.0;
  const auto side = [&](double extent) {
    // Rounding up could give 481 when the product lands just above 480, or 0 for a flat extent;
    // the clamp keeps the side within 33 to 512 pixels.
    return 2 * kMapMargin + std::clamp(static_cast<int32_t>(std::ceil(extent * frame.Scale)), 1, kInside);
  };
  frame.Width = side(width);
  frame.Height = side(height);
  return frame;
}

// Fills the pixels whose centres lie inside the polygon `corners` (in
// pixels, even-odd rule): on each row through the pixels' centres, the spans
// between pairs of the edges' crossings.
void FillPolygon(RgbaImage& image, std::span<const std::array<double, 2>> corners,
                 const std::array<uint8_t, kRgbaBytes>& rgba) {
  // Needs at least one corner.
  double top = corners[0][1], bottom = corners[0][1];
  for (const auto& corner : corners) {
    top = std::min(top, corner[1]);
    bottom = std::max(bottom, corner[1]);
  }
  // A row counts when its centre, row + 0.5, lies between top and bottom. For 10.2 to 13.7 these
  // are rows 10 to 13. Limiting them to the image keeps the pixel offsets below valid.
  const int32_t firstRow = std::max(0, static_cast<int32_t>(std::ceil(top - 0.5)));
  const int32_t lastRow = std::min(image.Height - 1, static_cast<int32_t>(std::floor(bottom - 0.5)));
  std::vector<double> crossings;
  for (int32_t row = firstRow; row <= lastRow; ++row) {
    const double y = row + 0.5;
    crossings.clear();
    for (std::size_t c = 0; c < corners.size(); ++c) {
      const auto& a = corners[c];
      const auto& b = corners[(c + 1) % corners.size()];
      // Each edge includes its upper end and excludes its lower one. A corner exactly on the row
      // is then counted once where the outline passes through and twice or not at all at a tip, so
      // the crossings stay even in number. Level edges never match, which also keeps the division
      // below from dividing by zero.
      if ((a[1] <= y && y < b[1]) || (b[1] <= y && y < a[1])) {
        crossings.push_back(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t pair = 0; pair + 1 < crossings.size(); pair += 2) {
      // The span takes the columns whose centres lie from the left crossing up to, but not
      // including, the right one. Crossings at 2.3 and 5.5 fill columns 2, 3 and 4; column 5,
      // centred on 5.5, is left to a polygon that starts there.
      const double from = std::max(0.0, std::ceil(crossings[pair] - 0.5));
      const double to = std::min<double>(image.Width, std::ceil(crossings[pair + 1] - 0.5));
      for (auto column = static_cast<int32_t>(from); column < static_cast<int32_t>(to); ++column) {
        const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.Width) +
                                static_cast<std::size_t>(column)) * kRgbaBytes;
        std::copy(rgba.begin(), rgba.end(), image.Rgba.begin() + static_cast<std::ptrdiff_t>(at));
      }
    }
  }
}

std::array<uint8_t, kRgbaBytes> OpaqueRgba(const Colour& colour) {
  // Without the clamp the cast would wrap: 256 would turn into 0.
  const auto channel = [](int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
  return {channel(colour.Red), channel(colour.Green), channel(colour.Blue), 255};
}

}  // namespace

std::filesystem::path MapFileName(const std::filesystem::path& trkFileName) {
  std::filesystem::path name = trkFileName.stem();
  name += "-map.png";
  return name;
}

void TopDownMap::AddSuperblock(const SuperblockResult& result) {
  const SuperblockMesh& mesh = result.Mesh;
  std::vector<bool> placed(mesh.Polygons.size(), false);
  for (const ObjectRecord& object : result.Scenery.Objects) {
    if (!object.Placed) continue;
    const ShapeExtent& extent = PlacedShapeExtent(result, *object.Placed);
    const auto first = placed.begin() + (extent.FirstPolygon - 1);
    std::fill(first, first + extent.PolygonCount, true);
  }
  for (std::size_t q = 0; q < mesh.Polygons.size(); ++q) {
    const MeshPolygon& source = mesh.Polygons[q];
    if (placed[q] || source.Layer != MeshLayer::Ground) continue;
    const MeshSurface& surface = mesh.Surfaces.at(static_cast<std::size_t>(source.Surface));
    const auto [paint, isNew] =
        paintOf_.try_emplace(surface.TextureNumber, static_cast<int32_t>(paints_.size()));
    if (isNew) paints_.push_back({surface.TextureNumber, surface.Rgb});
    Polygon polygon;
    polygon.CornerCount = source.CornerCount;
    polygon.Paint = paint->second;
    for (int32_t c = 0; c < source.CornerCount; ++c) {
      const std::size_t corner = static_cast<std::size_t>(c);
      const Point3& point = mesh.Points.at(static_cast<std::size_t>(source.Corners[corner].Point));
      polygon.Corners[corner] = {static_cast<float>(point.X), static_cast<float>(point.Z)};
    }
    polygons_.push_back(polygon);
  }
}

RgbaImage TopDownMap::Draw(const MapColours& colours) const {
  const MapFrame frame = FrameOf(polygons_);
  RgbaImage image;
  image.Width = frame.Width;
  image.Height = frame.Height;
  image.Rgba.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) *
                    kRgbaBytes);
  for (std::size_t at = 0; at < image.Rgba.size(); at += kRgbaBytes) {
    std::copy(kMapBackground.begin(), kMapBackground.end(),
              image.Rgba.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Runs parallel to paints_, so a polygon's Paint indexes both.
  std::vector<std::array<uint8_t, kRgbaBytes>> rgbaOf;
  for (const Paint& paint : paints_) {
    rgbaOf.push_back(OpaqueRgba(colours(paint.TextureNumber, paint.RecordColour)));
  }
  std::array<std::array<double, 2>, 4> pixels{};
  for (const Polygon& polygon : polygons_) {
    for (std::size_t c = 0; c < static_cast<std::size_t>(polygon.CornerCount); ++c) {
      const auto [x, z] = polygon.Corners[c];
      // Rows grow downwards while Z grows north, so Z is measured back from MaxZ, which lands on
      // the top margin. With MinX -100 and a scale of 0.25, an X of 300 falls at 16 + 400 * 0.25 =
      // 116.
      pixels[c] = {kMapMargin + (static_cast<double>(x) - frame.MinX) * frame.Scale,
                   kMapMargin + (static_cast<double>(frame.MaxZ) - z) * frame.Scale};
    }
    // Only the first CornerCount entries belong to this polygon; after a quad, a triangle would
    // still find the old fourth corner in the array.
    FillPolygon(image, std::span(pixels.data(), static_cast<std::size_t>(polygon.CornerCount)),
                rgbaOf[static_cast<std::size_t>(polygon.Paint)]);
  }
  return image;
}

std::optional<Colour> AverageColour(const RgbaImage& image) {
  std::array<uint64_t, 3> sums{};
  uint64_t weight = 0;
  for (std::size_t at = 0; at + kRgbaBytes <= image.Rgba.size(); at += kRgbaBytes) {
    const uint64_t alpha = image.Rgba[at + 3];
    for (std::size_t channel = 0; channel < 3; ++channel) sums[channel] += image.Rgba[at + channel] * alpha;
    weight += alpha;
  }
  // Also the result for an image without texels; it keeps the mean from dividing by zero.
  if (weight == 0) return std::nullopt;
  const auto mean = [&](std::size_t channel) {
    // Adding half the weight rounds to the nearest value: two opaque texels of 10 and 11 give
    // (5355 + 255) / 510 = 11.
    return static_cast<int32_t>((sums[channel] + weight / 2) / weight);
  };
  return Colour{mean(0), mean(1), mean(2)};
}

TopDownMapOutput::TopDownMapOutput(std::shared_ptr<TrackPictures> pictures, LevelChoice levels)
    : pictures_(std::move(pictures)), levels_(levels) {}

void TopDownMapOutput::BeginTrack(const TrackInfo& track) {
  path_ = track.Names.Folder / track.Names.Map;
  inputs_ = track.InputFiles;
  map_ = {};
}

void TopDownMapOutput::Superblock(const SuperblockResult& result) { map_.AddSuperblock(result); }

void TopDownMapOutput::EndTrack() {
  const RgbaImage image = map_.Draw([this](int32_t textureNumber, const Colour& recordColour) {
    const RgbaImage* picture = pictures_ ? pictures_->Picture(textureNumber) : nullptr;
    return picture ? AverageColour(*picture).value_or(recordColour) : recordColour;
  });
  OutputFile file(path_, inputs_);
  file.Write(EncodePng(image));
  file.Commit();
}

}  // namespace morvane
