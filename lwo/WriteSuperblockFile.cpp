#include "lwo/WriteSuperblockFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "lwo/BigEndianWriter.h"
#include "model/Errors.h"
#include "model/FileAccess.h"

namespace morvane {
namespace {

// F4 constants written as literal bytes.
constexpr uint32_t kF4One = 0x3F800000;
constexpr uint32_t kSmoothingAngle = 0x3FC8030E;  // about 1.5625932 rad, 89.53 degrees

constexpr char kUvMapName[] = "Texture01";

// Counts the bytes that the encodings of BigEndianWriter would write. Every
// chunk is written twice by the same code: once into a counter for its
// length, then for real.
class SizeCounter {
 public:
  void Id(const char (&)[5]) { bytes_ += 4; }
  void U2(int64_t) { bytes_ += 2; }
  void U4(int64_t) { bytes_ += 4; }
  void VX(int64_t) { bytes_ += 2; }
  void F4(double) { bytes_ += 4; }
  void Vector(double, double, double) { bytes_ += 12; }
  void S0(std::string_view text) { bytes_ += BigEndianWriter::S0Size(text); }
  void Raw(std::span<const uint8_t> bytes) { bytes_ += static_cast<int64_t>(bytes.size()); }
  void Points(std::span<const Point3> points) { bytes_ += 12 * static_cast<int64_t>(points.size()); }
  void Polygon(const MeshPolygon& polygon) { bytes_ += 2 + 2 * polygon.CornerCount; }
  void CornerEntries(const MeshPolygon& polygon, int64_t) { bytes_ += 12 * polygon.CornerCount; }
  int64_t BytesWritten() const { return bytes_; }

 private:
  int64_t bytes_ = 0;
};

// Frames at most this long are claimed from the output file at once.
constexpr int64_t kClaimedFrameLimit = 4096;

// Writes ID, `length` (a U4 for chunks, a U2 for subchunks), then the body,
// and checks that the body wrote exactly the length it announced.
template <typename Out, typename Body>
void WriteFrame(Out& out, const char (&id)[5], bool isChunk, int64_t length, const Body& body) {
  out.Id(id);
  if (isChunk) {
    out.U4(length);
  } else {
    out.U2(length);
  }
  const int64_t start = out.BytesWritten();
  body(out);
  if (out.BytesWritten() - start != length) {
    throw Error(std::string(id) + ": wrote " + std::to_string(out.BytesWritten() - start) +
                " bytes where its header announces " + std::to_string(length));
  }
}

// Writes ID, the length of what `body` writes, then the body. A short frame
// (a surface, a clip) is claimed from the output file whole once its length
// is known, so that its many small fields skip the file's buffer checks.
template <typename Out, typename Body>
void Framed(Out& out, const char (&id)[5], bool isChunk, const Body& body) {
  if constexpr (std::is_same_v<Out, SizeCounter>) {
    // Counting needs no length: the header's size is the same for any value.
    out.Id(id);
    isChunk ? out.U4(0) : out.U2(0);
    body(out);
    return;
  }
  SizeCounter size;
  body(size);
  const int64_t length = size.BytesWritten();
  if constexpr (std::is_same_v<Out, BigEndianWriter>) {
    const int64_t frame = (isChunk ? 8 : 6) + length;
    if (frame <= kClaimedFrameLimit) {
      ClaimedBytes claimed(out.Output(), static_cast<std::size_t>(frame));
      BasicBigEndianWriter<ClaimedBytes> in(claimed);
      WriteFrame(in, id, isChunk, length, body);
      return;
    }
  }
  WriteFrame(out, id, isChunk, length, body);
}

template <typename Out, typename Body>
void Chunk(Out& out, const char (&id)[5], const Body& body) {
  Framed(out, id, true, body);
}

template <typename Out, typename Body>
void Subchunk(Out& out, const char (&id)[5], const Body& body) {
  Framed(out, id, false, body);
}

template <typename Out>
void WriteZeroVector(Out& out) {
  out.Vector(0.0, 0.0, 0.0);
}

template <typename Out>
void WriteTags(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "TAGS", [&](auto& o) {
    for (const MeshSurface& surface : mesh.Surfaces) o.S0(surface.Name);
  });
}

// Set in a LAYR chunk's flags: the layer starts hidden.
constexpr int64_t kHiddenLayer = 1;

// A layer, its pivot at the origin; a track's one layer is layer 0, without
// flags or name.
template <typename Out>
void WriteLayr(Out& out, int64_t number = 0, int64_t flags = 0, std::string_view name = "") {
  Chunk(out, "LAYR", [&](auto& o) {
    o.U2(number);
    o.U2(flags);
    WriteZeroVector(o);
    o.S0(name);
  });
}

template <typename Out>
void WritePnts(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "PNTS", [&](auto& o) { o.Points(mesh.Points); });
}

// POLS lists a polygon's corners last to first; the count's flag bits stay 0.
template <typename Out>
void WritePols(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "POLS", [&](auto& o) {
    o.Id("FACE");
    for (const MeshPolygon& polygon : mesh.Polygons) o.Polygon(polygon);
  });
}

// Tag indices are 0-based surface numbers.
template <typename Out>
void WritePtag(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "PTAG", [&](auto& o) {
    o.Id("SURF");
    for (std::size_t q = 0; q < mesh.Polygons.size(); ++q) {
      o.VX(static_cast<int64_t>(q));
      o.VX(mesh.Polygons[q].Surface);
    }
  });
}

// One entry per corner, first to last, with the coordinates as stored.
template <typename Out>
void WriteVmad(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "VMAD", [&](auto& o) {
    o.Id("TXUV");
    o.U2(2);
    o.S0(kUvMapName);
    for (std::size_t q = 0; q < mesh.Polygons.size(); ++q) {
      o.CornerEntries(mesh.Polygons[q], static_cast<int64_t>(q));
    }
  });
}

// Where a surface's own fields lie in its SURF or CLIP chunk, counted from
// the chunk's start when the chunk is encoded into bytes of its own.
struct SurfaceFieldOffsets {
  int64_t Name = 0;    // S0: the surface's name (SURF) or image file name (CLIP)
  int64_t Colour = 0;  // three F4 (SURF)
  int64_t Clip = 0;    // VX (SURF) or U4 (CLIP)
};

// Notes where the next field goes, on the pass that writes it.
template <typename Out>
void NoteOffset(const Out& out, int64_t& offset) {
  if constexpr (!std::is_same_v<Out, SizeCounter>) offset = out.BytesWritten();
}

// A still image: the clip index, then STIL with the image's name and two
// more zero bytes.
template <typename Out>
void WriteClip(Out& out, const MeshSurface& surface, int32_t clip, SurfaceFieldOffsets& at) {
  Chunk(out, "CLIP", [&](auto& o) {
    NoteOffset(o, at.Clip);
    o.U4(clip);
    Subchunk(o, "STIL", [&](auto& s) {
      NoteOffset(s, at.Name);
      s.S0(surface.ImageFileName);
      s.U2(0);
    });
  });
}

// A value with no envelope: F4 or three F4s, then envelope VX 0.
template <typename Out>
void WriteEnvelopedValue(Out& out, const char (&id)[5], double value) {
  Subchunk(out, id, [&](auto& o) {
    o.F4(value);
    o.VX(0);
  });
}

template <typename Out>
void WriteRawU4(Out& out, const char (&id)[5], uint32_t value) {
  Subchunk(out, id, [&](auto& o) { o.U4(value); });
}

template <typename Out>
void WriteU2(Out& out, const char (&id)[5], int64_t value) {
  Subchunk(out, id, [&](auto& o) { o.U2(value); });
}

// The image map header: ordinal "A", the colour channel, normal blending at
// full opacity, enabled, not inverted.
template <typename Out>
void WriteImapHeader(Out& out) {
  Subchunk(out, "IMAP", [](auto& o) {
    o.S0("A");
    Subchunk(o, "CHAN", [](auto& c) { c.Id("COLR"); });
    Subchunk(o, "OPAC", [](auto& c) {
      c.U2(0);
      c.U4(kF4One);
      c.VX(0);
    });
    WriteU2(o, "ENAB", 1);
    WriteU2(o, "NEGA", 0);
  });
}

// Texture placement: centred at the origin, size 1, no rotation, no falloff,
// no reference object, object coordinates.
template <typename Out>
void WriteTmap(Out& out) {
  Subchunk(out, "TMAP", [](auto& o) {
    Subchunk(o, "CNTR", [](auto& v) {
      WriteZeroVector(v);
      v.VX(0);
    });
    Subchunk(o, "SIZE", [](auto& v) {
      for (int axis = 0; axis < 3; ++axis) v.U4(kF4One);
      v.VX(0);
    });
    Subchunk(o, "ROTA", [](auto& v) {
      WriteZeroVector(v);
      v.VX(0);
    });
    Subchunk(o, "FALL", [](auto& v) {
      v.U2(0);
      WriteZeroVector(v);
      v.VX(0);
    });
    Subchunk(o, "OREF", [](auto& v) { v.S0(""); });
    WriteU2(o, "CSYS", 0);
  });
}

// The image block up to its image: the map header and placement, UV
// projection.
template <typename Out>
void WriteImageBlockHead(Out& out) {
  WriteImapHeader(out);
  WriteTmap(out);
  WriteU2(out, "PROJ", 5);  // UV
  WriteU2(out, "AXIS", 2);
}

// The image block after its image: repeated once across each side, through
// the UV map, antialiased, with pixel blending.
template <typename Out>
void WriteImageBlockTail(Out& out) {
  Subchunk(out, "WRAP", [](auto& v) {
    v.U2(1);
    v.U2(1);
  });
  static constexpr char kRepeats[2][5] = {"WRPW", "WRPH"};
  for (const auto& id : kRepeats) {
    Subchunk(out, id, [](auto& v) {
      v.U4(kF4One);
      v.VX(0);
    });
  }
  Subchunk(out, "VMAP", [](auto& v) { v.S0(kUvMapName); });
  Subchunk(out, "AAST", [](auto& v) {
    v.U2(0);
    v.U4(kF4One);
  });
  WriteU2(out, "PIXB", 1);
}

// No specularity, reflection or transparency, smoothing up to about 89.5
// degrees, both sides visible.
template <typename Out>
void WriteSurfaceValues(Out& out) {
  WriteEnvelopedValue(out, "SPEC", 0.0);
  WriteEnvelopedValue(out, "REFL", 0.0);
  WriteEnvelopedValue(out, "TRAN", 0.0);
  WriteRawU4(out, "SMAN", kSmoothingAngle);
  WriteU2(out, "SIDE", 3);
}

// The parts of every SURF chunk that no surface changes, encoded once by the
// functions above and copied into each surface.
struct SurfaceParts {
  ByteBuffer Values;
  ByteBuffer ImageBlockHead;
  ByteBuffer ImageBlockTail;
};

const SurfaceParts& CommonSurfaceParts() {
  static const SurfaceParts parts = [] {
    SurfaceParts encoded;
    BasicBigEndianWriter values(encoded.Values);
    WriteSurfaceValues(values);
    BasicBigEndianWriter head(encoded.ImageBlockHead);
    WriteImageBlockHead(head);
    BasicBigEndianWriter tail(encoded.ImageBlockTail);
    WriteImageBlockTail(tail);
    return encoded;
  }();
  return parts;
}

// The surface's name, its colour as the numbers 0.0 to 255.0, the common
// values, and an image map of clip `clip` on the colour channel.
template <typename Out>
void WriteSurf(Out& out, const MeshSurface& surface, int32_t clip, const SurfaceParts& common,
               SurfaceFieldOffsets& at) {
  Chunk(out, "SURF", [&](auto& o) {
    NoteOffset(o, at.Name);
    o.S0(surface.Name);
    o.S0("");
    Subchunk(o, "COLR", [&](auto& v) {
      NoteOffset(v, at.Colour);
      v.F4(surface.Rgb.Red);
      v.F4(surface.Rgb.Green);
      v.F4(surface.Rgb.Blue);
      v.VX(0);
    });
    o.Raw(common.Values.Bytes());
    Subchunk(o, "BLOK", [&](auto& b) {
      b.Raw(common.ImageBlockHead.Bytes());
      Subchunk(b, "IMAG", [&](auto& v) {
        NoteOffset(v, at.Clip);
        v.VX(clip);
      });
      b.Raw(common.ImageBlockTail.Bytes());
    });
  });
}

// A surface's SURF or CLIP chunk as encoded once, and where its own fields
// went. Every such chunk of a file has the same bytes but for those fields,
// so the other surfaces copy it and write their fields over the copy.
struct ChunkTemplate {
  ByteBuffer Bytes;
  SurfaceFieldOffsets At;
  int32_t NameSize = -1;  // the S0 size of the name it was encoded with
};

// Writes `count` bytes at `offset` into a copied chunk through `field`, with
// the same encoders as the chunk itself; a field of another size is an Error.
template <typename Field>
void WriteOver(uint8_t* chunk, int64_t offset, std::size_t count, const std::filesystem::path& path,
               const Field& field) {
  ClaimedBytes bytes(chunk + offset, count, path);
  BasicBigEndianWriter over(bytes);
  field(over);
  if (bytes.BytesLeft() != 0) {
    throw Error(PathText(path) + ": a surface's field left " + std::to_string(bytes.BytesLeft()) +
                " of its " + std::to_string(count) + " bytes unwritten");
  }
}

// Writes a chunk per surface, in order, surface j + 1 with clip j + 1. The
// kept template is encoded anew by `encode` for a surface whose `name` has
// another S0 size than the one it holds; each surface copies it, and
// `overwrite` writes the surface's own fields over the copy. Counting, a
// chunk's size is the template's, whatever its fields hold.
template <typename Out, typename Name, typename Encode, typename Overwrite>
void WriteSurfaceChunks(Out& out, const SuperblockMesh& mesh, Name MeshSurface::*name,
                        const Encode& encode, const Overwrite& overwrite) {
  ChunkTemplate kept;
  for (std::size_t j = 0; j < mesh.Surfaces.size(); ++j) {
    const MeshSurface& surface = mesh.Surfaces[j];
    const auto clip = static_cast<int32_t>(j + 1);
    const int32_t nameSize = BigEndianWriter::S0Size(surface.*name);
    if (nameSize != kept.NameSize) {
      kept = {};
      BasicBigEndianWriter encoder(kept.Bytes);
      encode(encoder, surface, clip, kept.At);
      kept.NameSize = nameSize;
    }
    const std::span<const uint8_t> bytes = kept.Bytes.Bytes();
    if constexpr (std::is_same_v<Out, SizeCounter>) {
      out.Raw(bytes);
    } else {
      uint8_t* chunk = out.Output().Claim(bytes.size());
      std::memcpy(chunk, bytes.data(), bytes.size());
      const std::filesystem::path& path = out.Output().Path();
      WriteOver(chunk, kept.At.Name, static_cast<std::size_t>(nameSize), path,
                [&](auto& w) { w.S0(surface.*name); });
      overwrite(chunk, path, kept.At, surface, clip);
    }
  }
}

template <typename Out>
void WriteClips(Out& out, const SuperblockMesh& mesh) {
  WriteSurfaceChunks(
      out, mesh, &MeshSurface::ImageFileName,
      [](auto& encoder, const MeshSurface& surface, int32_t clip, SurfaceFieldOffsets& at) {
        WriteClip(encoder, surface, clip, at);
      },
      [](uint8_t* chunk, const std::filesystem::path& path, const SurfaceFieldOffsets& at,
         const MeshSurface&, int32_t clip) {
        WriteOver(chunk, at.Clip, 4, path, [&](auto& w) { w.U4(clip); });
      });
}

template <typename Out>
void WriteSurfs(Out& out, const SuperblockMesh& mesh) {
  const SurfaceParts& common = CommonSurfaceParts();
  WriteSurfaceChunks(
      out, mesh, &MeshSurface::Name,
      [&](auto& encoder, const MeshSurface& surface, int32_t clip, SurfaceFieldOffsets& at) {
        WriteSurf(encoder, surface, clip, common, at);
      },
      [](uint8_t* chunk, const std::filesystem::path& path, const SurfaceFieldOffsets& at,
         const MeshSurface& surface, int32_t clip) {
        WriteOver(chunk, at.Colour, 12, path, [&](auto& w) {
          w.F4(surface.Rgb.Red);
          w.F4(surface.Rgb.Green);
          w.F4(surface.Rgb.Blue);
        });
        WriteOver(chunk, at.Clip, 2, path, [&](auto& w) { w.VX(clip); });
      });
}

// The geometry of a layer: its points, polygons, their surfaces and their
// corners' texture coordinates.
template <typename Out>
void WriteGeometry(Out& out, const SuperblockMesh& mesh) {
  WritePnts(out, mesh);
  WritePols(out, mesh);
  WritePtag(out, mesh);
  WriteVmad(out, mesh);
}

// The layers of a superblock whose blocks bring their lower levels of
// detail: the high level, shown, then the medium and the low level, hidden,
// each named by its level.
struct LevelLayer {
  std::array<MeshLayer, 2> Layers;
  std::string_view Name;
  int64_t Flags;
};
constexpr std::array<LevelLayer, 3> kLevelLayers = {
    {{{MeshLayer::Ground, MeshLayer::Upright}, "high", 0},
     {{MeshLayer::Medium, MeshLayer::Medium}, "medium", kHiddenLayer},
     {{MeshLayer::Low, MeshLayer::Low}, "low", kHiddenLayer}}};

bool HasLowerLevels(const SuperblockMesh& mesh) {
  return std::any_of(mesh.Polygons.begin(), mesh.Polygons.end(), [](const MeshPolygon& polygon) {
    return polygon.Layer == MeshLayer::Medium || polygon.Layer == MeshLayer::Low;
  });
}

// The polygons of `level`, with the points they use, numbered anew in the
// order of first use, and every surface of the mesh, which the file's tags
// name.
SuperblockMesh LayerMesh(const SuperblockMesh& mesh, const LevelLayer& level) {
  SuperblockMesh layer;
  layer.Superblock = mesh.Superblock;
  std::vector<int32_t> renumbered(mesh.Points.size(), -1);
  for (const MeshPolygon& polygon : mesh.Polygons) {
    if (polygon.Layer != level.Layers[0] && polygon.Layer != level.Layers[1]) continue;
    MeshPolygon& kept = layer.Polygons.emplace_back(polygon);
    for (int32_t c = 0; c < kept.CornerCount; ++c) {
      int32_t& point = kept.Corners[static_cast<std::size_t>(c)].Point;
      int32_t& number = renumbered[static_cast<std::size_t>(point)];
      if (number < 0) {
        number = static_cast<int32_t>(layer.Points.size());
        layer.Points.push_back(mesh.Points[static_cast<std::size_t>(point)]);
      }
      point = number;
    }
  }
  return layer;
}

template <typename Out>
void WriteForm(Out& out, const SuperblockMesh& mesh) {
  // Measured and written by the same code, the layers are made once.
  std::vector<SuperblockMesh> layers;
  std::vector<const LevelLayer*> levels;
  if (HasLowerLevels(mesh)) {
    for (const LevelLayer& level : kLevelLayers) {
      SuperblockMesh layer = LayerMesh(mesh, level);
      if (layer.Polygons.empty()) continue;
      layers.push_back(std::move(layer));
      levels.push_back(&level);
    }
  }
  Chunk(out, "FORM", [&](auto& o) {
    o.Id("LWO2");
    WriteTags(o, mesh);
    if (layers.empty()) {
      WriteLayr(o);
      WriteGeometry(o, mesh);
    }
    for (std::size_t k = 0; k < layers.size(); ++k) {
      WriteLayr(o, static_cast<int64_t>(k), levels[k]->Flags, levels[k]->Name);
      WriteGeometry(o, layers[k]);
    }
    // Surface j (1-based) maps clip j.
    WriteClips(o, mesh);
    WriteSurfs(o, mesh);
  });
}

}  // namespace

void WriteSuperblockFile(const SuperblockMesh& mesh, const std::filesystem::path& path,
                         std::span<const std::filesystem::path> inputs) {
  OutputFile file(path, inputs);
  BigEndianWriter out(file);
  WriteForm(out, mesh);
  file.Commit();
}

}  // namespace morvane
