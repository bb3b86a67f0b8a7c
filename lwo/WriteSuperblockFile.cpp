#include "lwo/WriteSuperblockFile.h"

#include <vector>

#include "lwo/BigEndianWriter.h"
#include "lwo/PolygonShape.h"
#include "lwo/SubchunkIds.h"
#include "model/CheckedMath.h"
#include "model/Errors.h"

namespace morvane {
namespace {

// F4 constants written as literal bytes.
constexpr uint32_t kF4One = 0x3F800000;
constexpr uint32_t kSmoothingAngle = 0x3FC8030E;  // about 1.5625932 rad, 89.53 degrees

constexpr char kUvMapName[] = "Texture01";

constexpr int32_t kChunkHeaderSize = 8;     // ID and U4 length
constexpr int32_t kSubchunkHeaderSize = 6;  // ID and U2 length
constexpr int32_t kLayrLength = 18;
constexpr int32_t kPointSize = 12;
constexpr int32_t kUvEntrySize = 12;  // VX point, VX polygon, F4 u, F4 v
constexpr int32_t kBlokLength = 246;
// The colour, specularity, reflection, transparency, smoothing, sides and
// texture block subchunks, with their headers.
constexpr int32_t kSurfSubchunksLength =
    (6 + 14) + 3 * (6 + 6) + (6 + 4) + (6 + 2) + (kSubchunkHeaderSize + kBlokLength);

struct SurfaceNames {
  std::string Surface;
  std::string Image;
};

// Every count and length of the file, known before its first byte.
struct Layout {
  int32_t PointCount = 0;
  int32_t PolygonCount = 0;
  int32_t TriangleCount = 0;
  std::vector<SurfaceNames> Surfaces;  // by surface number - 1
  int32_t Tags = 0;
  int32_t Pnts = 0;
  int32_t Pols = 0;
  int32_t Ptag = 0;
  int32_t Vmad = 0;
  int32_t Form = 0;
};

// The image name as an S0 and two zero bytes: twelve bytes for the
// eight-character names of texture numbers below 1000.
int32_t StilLength(const SurfaceNames& names) {
  return CheckedAdd(BigEndianWriter::S0Size(names.Image), 2, "STIL length");
}

// The clip index (U4) and the STIL subchunk.
int32_t ClipLength(const SurfaceNames& names) {
  return CheckedAdd(4 + kSubchunkHeaderSize, StilLength(names), "CLIP length");
}

int32_t SurfLength(const SurfaceNames& names) {
  return CheckedAdd(BigEndianWriter::S0Size(names.Surface),
                    BigEndianWriter::S0Size("") + kSurfSubchunksLength, "SURF length");
}

int32_t AddChunk(int32_t form, int32_t length) {
  return CheckedAdd(form, CheckedAdd(kChunkHeaderSize, length, "chunk size"), "FORM length");
}

Layout PlanFile(const Conversion& c, int32_t sb) {
  const TrackModel& model = c.Model;
  Layout layout;
  layout.PointCount = model.SbVertexCount[sb];
  layout.PolygonCount = model.SbPolygonCount[sb];
  layout.TriangleCount = model.TriangleCount;
  const int32_t surfaceCount = model.SbTextureCount[sb];
  const int32_t n = layout.PolygonCount;
  const int32_t t = layout.TriangleCount;

  for (int32_t j = 1; j <= surfaceCount; ++j) {
    const int32_t textureNumber = model.SbTextureList[j];
    SurfaceNames names{SurfaceName(textureNumber), ImageFileName(textureNumber, c.IsNfs3)};
    layout.Tags = CheckedAdd(layout.Tags, BigEndianWriter::S0Size(names.Surface), "TAGS length");
    layout.Surfaces.push_back(std::move(names));
  }
  layout.Pnts = CheckedMul(kPointSize, layout.PointCount, "PNTS length");
  // A quad is a U2 and four VX, a triangle a U2 and three.
  layout.Pols = CheckedSub(CheckedAdd(4, CheckedMul(10, n, "POLS length"), "POLS length"),
                           CheckedMul(2, t, "POLS length"), "POLS length");
  layout.Ptag = CheckedAdd(4, CheckedMul(4, n, "PTAG length"), "PTAG length");
  // "TXUV", the dimension, the map name; then an entry per corner.
  const int32_t uvHeader = 4 + 2 + BigEndianWriter::S0Size(kUvMapName);
  layout.Vmad = CheckedSub(
      CheckedAdd(uvHeader, CheckedMul(4 * kUvEntrySize, n, "VMAD length"), "VMAD length"),
      CheckedMul(kUvEntrySize, t, "VMAD length"), "VMAD length");

  int32_t form = 4;  // "LWO2"
  for (int32_t length : {layout.Tags, kLayrLength, layout.Pnts, layout.Pols, layout.Ptag,
                         layout.Vmad}) {
    form = AddChunk(form, length);
  }
  for (const SurfaceNames& names : layout.Surfaces) form = AddChunk(form, ClipLength(names));
  for (const SurfaceNames& names : layout.Surfaces) form = AddChunk(form, SurfLength(names));
  layout.Form = form;
  return layout;
}

void ChunkHeader(BigEndianWriter& out, const char (&id)[5], int32_t length) {
  out.Id(id);
  out.U4(length);
}

void SubchunkHeader(BigEndianWriter& out, const char (&id)[5], int32_t length) {
  out.Id(id);
  out.U2(length);
}

void WriteZeroVector(BigEndianWriter& out) { out.Vector(0.0, 0.0, 0.0); }

void WriteTags(BigEndianWriter& out, const Layout& layout) {
  ChunkHeader(out, "TAGS", layout.Tags);
  for (const SurfaceNames& names : layout.Surfaces) out.S0(names.Surface);
}

// Layer 0, no flags, pivot at the origin, no name.
void WriteLayr(BigEndianWriter& out) {
  ChunkHeader(out, "LAYR", kLayrLength);
  out.U2(0);
  out.U2(0);
  WriteZeroVector(out);
  out.S0("");
}

void WritePnts(BigEndianWriter& out, const TrackModel& model, const Layout& layout) {
  ChunkHeader(out, "PNTS", layout.Pnts);
  for (int32_t v = 1; v <= layout.PointCount; ++v) {
    const Point3& point = model.VertexTable[v];
    out.Vector(point.X, point.Y, point.Z);
  }
}

// Point indices are 0-based vertex numbers.
int64_t PointIndex(const Polygon& polygon, int corner) {
  return static_cast<int64_t>(polygon.Corners[static_cast<std::size_t>(corner)]) - 1;
}

void WritePols(BigEndianWriter& out, const TrackModel& model, const Layout& layout) {
  ChunkHeader(out, "POLS", layout.Pols);
  out.Id("FACE");
  for (int32_t q = 1; q <= layout.PolygonCount; ++q) {
    const Polygon& polygon = model.PolygonTable[q];
    const PolygonShape& shape = ShapeOf(polygon);
    out.U2(shape.CornerCount);  // the count's flag bits stay 0
    for (int k = 0; k < shape.CornerCount; ++k) out.VX(PointIndex(polygon, shape.PolsOrder[k]));
  }
}

// Tag indices are 0-based surface numbers.
void WritePtag(BigEndianWriter& out, const TrackModel& model, const Layout& layout) {
  ChunkHeader(out, "PTAG", layout.Ptag);
  out.Id("SURF");
  for (int32_t q = 1; q <= layout.PolygonCount; ++q) {
    out.VX(q - 1);
    out.VX(static_cast<int64_t>(model.PolygonTable[q].Texture) - 1);
  }
}

void WriteVmad(BigEndianWriter& out, const TrackModel& model, const Layout& layout) {
  ChunkHeader(out, "VMAD", layout.Vmad);
  out.Id("TXUV");
  out.U2(2);
  out.S0(kUvMapName);
  for (int32_t q = 1; q <= layout.PolygonCount; ++q) {
    const Polygon& polygon = model.PolygonTable[q];
    const PolygonShape& shape = ShapeOf(polygon);
    for (int k = 0; k < shape.CornerCount; ++k) {
      const int corner = shape.VmadOrder[k];
      const TexCoord& uv = polygon.CornerUV[static_cast<std::size_t>(corner)];
      out.MapEntry(PointIndex(polygon, corner), q - 1, uv.U, uv.V);
    }
  }
}

// A still image: the clip index j, then STIL with the image's name.
void WriteClip(BigEndianWriter& out, const SurfaceNames& names, int32_t clip) {
  ChunkHeader(out, "CLIP", ClipLength(names));
  out.U4(clip);
  SubchunkHeader(out, "STIL", StilLength(names));
  out.S0(names.Image);
  out.U2(0);
}

// An image map of clip `clip` through the UV map, repeated once across each
// side, on the colour channel.
void WriteImageBlock(BigEndianWriter& out, int32_t clip) {
  SubchunkHeader(out, "BLOK", kBlokLength);
  SubchunkHeader(out, "IMAP", 42);
  out.S0("A");
  SubchunkHeader(out, "CHAN", 4);
  out.Id("COLR");
  SubchunkHeader(out, "OPAC", 8);
  out.U2(0);
  out.U4(kF4One);
  out.VX(0);
  SubchunkHeader(out, "ENAB", 2);
  out.U2(1);
  SubchunkHeader(out, "NEGA", 2);
  out.U2(0);

  SubchunkHeader(out, "TMAP", 98);
  SubchunkHeader(out, "CNTR", 14);
  WriteZeroVector(out);
  out.VX(0);
  SubchunkHeader(out, "SIZE", 14);
  for (int axis = 0; axis < 3; ++axis) out.U4(kF4One);
  out.VX(0);
  SubchunkHeader(out, "ROTA", 14);
  WriteZeroVector(out);
  out.VX(0);
  SubchunkHeader(out, "FALL", 16);
  out.U2(0);
  WriteZeroVector(out);
  out.VX(0);
  SubchunkHeader(out, "OREF", 2);
  out.S0("");
  SubchunkHeader(out, "CSYS", 2);
  out.U2(0);

  SubchunkHeader(out, "PROJ", 2);
  out.U2(5);  // UV
  SubchunkHeader(out, "AXIS", 2);
  out.U2(2);
  SubchunkHeader(out, "IMAG", 2);
  out.VX(clip);
  SubchunkHeader(out, "WRAP", 4);
  out.U2(1);
  out.U2(1);
  static constexpr char kRepeats[2][5] = {"WRPW", "WRPH"};
  for (const auto& id : kRepeats) {
    SubchunkHeader(out, id, 6);
    out.U4(kF4One);
    out.VX(0);
  }
  SubchunkHeader(out, "VMAP", BigEndianWriter::S0Size(kUvMapName));
  out.S0(kUvMapName);
  SubchunkHeader(out, "AAST", 6);
  out.U2(0);
  out.U4(kF4One);
  SubchunkHeader(out, "PIXB", 2);
  out.U2(1);
}

// A surface value of 0.0 with no envelope.
void WriteZeroValue(BigEndianWriter& out, const char (&id)[5]) {
  SubchunkHeader(out, id, 6);
  out.F4(0.0);
  out.VX(0);
}

void WriteSurf(BigEndianWriter& out, const SurfaceNames& names, const Colour& colour,
               int32_t surface) {
  ChunkHeader(out, "SURF", SurfLength(names));
  out.S0(names.Surface);
  out.S0("");
  SubchunkHeader(out, "COLR", 14);
  out.F4(colour.Red);
  out.F4(colour.Green);
  out.F4(colour.Blue);
  out.VX(0);
  WriteZeroValue(out, kSpecularityId);
  WriteZeroValue(out, "REFL");
  WriteZeroValue(out, "TRAN");
  SubchunkHeader(out, "SMAN", 4);
  out.U4(kSmoothingAngle);
  SubchunkHeader(out, "SIDE", 2);
  out.U2(3);  // both sides
  WriteImageBlock(out, surface);
}

}  // namespace

std::string LwoFileName(int32_t sb) {
  std::string digits = std::to_string(sb);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits + ".lwo";
}

std::string TextureDigits(int32_t textureNumber) {
  return std::to_string(textureNumber / 100) + std::to_string(textureNumber % 100 / 10) +
         std::to_string(textureNumber % 10);
}

std::string SurfaceName(int32_t textureNumber) { return "Surf__" + TextureDigits(textureNumber); }

std::string ImageFileName(int32_t textureNumber, bool isNfs3) {
  return "0" + TextureDigits(textureNumber) + (isNfs3 ? ".png" : ".bmp");
}

void WriteSuperblockFile(Conversion& c, int32_t sb) {
  c.Log("Saving .LWO File Nr " + std::to_string(sb));
  const Layout layout = PlanFile(c, sb);
  const TrackModel& model = c.Model;
  const std::filesystem::path path = c.OutputDir / LwoFileName(sb);

  OutputFile file(path);
  BigEndianWriter out(file);
  ChunkHeader(out, "FORM", layout.Form);
  out.Id("LWO2");
  WriteTags(out, layout);
  WriteLayr(out);
  WritePnts(out, model, layout);
  WritePols(out, model, layout);
  WritePtag(out, model, layout);
  WriteVmad(out, model, layout);
  const int32_t surfaceCount = static_cast<int32_t>(layout.Surfaces.size());
  for (int32_t j = 1; j <= surfaceCount; ++j) {
    WriteClip(out, layout.Surfaces[static_cast<std::size_t>(j - 1)], j);
  }
  for (int32_t j = 1; j <= surfaceCount; ++j) {
    WriteSurf(out, layout.Surfaces[static_cast<std::size_t>(j - 1)], model.SurfaceColour[j], j);
  }

  const int64_t announced = static_cast<int64_t>(layout.Form) + kChunkHeaderSize;
  if (out.BytesWritten() != announced) {
    throw Error(path.string() + ": wrote " + std::to_string(out.BytesWritten()) +
                " bytes where the FORM header announces " + std::to_string(announced));
  }
  file.Commit();
}

}  // namespace morvane
