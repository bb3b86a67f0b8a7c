#include "lwo/WriteSuperblockFile.h"

#include <string>
#include <type_traits>

#include "lwo/BigEndianWriter.h"
#include "model/Errors.h"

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
  void MapEntry(int64_t, int64_t, double, double) { bytes_ += 12; }
  void S0(std::string_view text) { bytes_ += BigEndianWriter::S0Size(text); }
  int64_t BytesWritten() const { return bytes_; }

 private:
  int64_t bytes_ = 0;
};

// Writes ID, the length of what `body` writes (a U4 for chunks, a U2 for
// subchunks), then the body, and checks that the body wrote exactly the
// length it announced.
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

// Layer 0, no flags, pivot at the origin, no name.
template <typename Out>
void WriteLayr(Out& out) {
  Chunk(out, "LAYR", [](auto& o) {
    o.U2(0);
    o.U2(0);
    WriteZeroVector(o);
    o.S0("");
  });
}

template <typename Out>
void WritePnts(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "PNTS", [&](auto& o) {
    for (const Point3& point : mesh.Points) o.Vector(point.X, point.Y, point.Z);
  });
}

// POLS lists a polygon's corners last to first; the count's flag bits stay 0.
template <typename Out>
void WritePols(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "POLS", [&](auto& o) {
    o.Id("FACE");
    for (const MeshPolygon& polygon : mesh.Polygons) {
      o.U2(polygon.CornerCount);
      for (int32_t k = polygon.CornerCount - 1; k >= 0; --k) {
        o.VX(polygon.Corners[static_cast<std::size_t>(k)].Point);
      }
    }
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
      const MeshPolygon& polygon = mesh.Polygons[q];
      for (int32_t k = 0; k < polygon.CornerCount; ++k) {
        const MeshCorner& corner = polygon.Corners[static_cast<std::size_t>(k)];
        o.MapEntry(corner.Point, static_cast<int64_t>(q), corner.UV.U, corner.UV.V);
      }
    }
  });
}

// A still image: the clip index, then STIL with the image's name and two
// more zero bytes.
template <typename Out>
void WriteClip(Out& out, const MeshSurface& surface, int32_t clip) {
  Chunk(out, "CLIP", [&](auto& o) {
    o.U4(clip);
    Subchunk(o, "STIL", [&](auto& s) {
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

// An image map of clip `clip` through the UV map, repeated once across each
// side, on the colour channel.
template <typename Out>
void WriteImageBlock(Out& out, int32_t clip) {
  Subchunk(out, "BLOK", [&](auto& o) {
    WriteImapHeader(o);
    WriteTmap(o);
    WriteU2(o, "PROJ", 5);  // UV
    WriteU2(o, "AXIS", 2);
    Subchunk(o, "IMAG", [&](auto& v) { v.VX(clip); });
    Subchunk(o, "WRAP", [](auto& v) {
      v.U2(1);
      v.U2(1);
    });
    static constexpr char kRepeats[2][5] = {"WRPW", "WRPH"};
    for (const auto& id : kRepeats) {
      Subchunk(o, id, [](auto& v) {
        v.U4(kF4One);
        v.VX(0);
      });
    }
    Subchunk(o, "VMAP", [](auto& v) { v.S0(kUvMapName); });
    Subchunk(o, "AAST", [](auto& v) {
      v.U2(0);
      v.U4(kF4One);
    });
    WriteU2(o, "PIXB", 1);
  });
}

// The colour as the numbers 0.0 to 255.0, no specularity, reflection or
// transparency, smoothing up to about 89.5 degrees, both sides visible, and
// the image block.
template <typename Out>
void WriteSurf(Out& out, const MeshSurface& surface, int32_t clip) {
  Chunk(out, "SURF", [&](auto& o) {
    o.S0(surface.Name);
    o.S0("");
    Subchunk(o, "COLR", [&](auto& v) {
      v.F4(surface.Rgb.Red);
      v.F4(surface.Rgb.Green);
      v.F4(surface.Rgb.Blue);
      v.VX(0);
    });
    WriteEnvelopedValue(o, "SPEC", 0.0);
    WriteEnvelopedValue(o, "REFL", 0.0);
    WriteEnvelopedValue(o, "TRAN", 0.0);
    WriteRawU4(o, "SMAN", kSmoothingAngle);
    WriteU2(o, "SIDE", 3);
    WriteImageBlock(o, clip);
  });
}

template <typename Out>
void WriteForm(Out& out, const SuperblockMesh& mesh) {
  Chunk(out, "FORM", [&](auto& o) {
    o.Id("LWO2");
    WriteTags(o, mesh);
    WriteLayr(o);
    WritePnts(o, mesh);
    WritePols(o, mesh);
    WritePtag(o, mesh);
    WriteVmad(o, mesh);
    // Surface j (1-based) maps clip j.
    for (std::size_t j = 0; j < mesh.Surfaces.size(); ++j) {
      WriteClip(o, mesh.Surfaces[j], static_cast<int32_t>(j + 1));
    }
    for (std::size_t j = 0; j < mesh.Surfaces.size(); ++j) {
      WriteSurf(o, mesh.Surfaces[j], static_cast<int32_t>(j + 1));
    }
  });
}

}  // namespace

std::string LwoFileName(int32_t sb) {
  std::string digits = std::to_string(sb);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits + ".lwo";
}

void WriteSuperblockFile(const SuperblockMesh& mesh, const std::filesystem::path& outputDir) {
  OutputFile file(outputDir / LwoFileName(mesh.Superblock));
  BigEndianWriter out(file);
  WriteForm(out, mesh);
  file.Commit();
}

}  // namespace morvane
