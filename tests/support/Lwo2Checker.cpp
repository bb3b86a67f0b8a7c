#include "support/Lwo2Checker.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>


namespace morvane::testing {
namespace {

[[noreturn]] void Fail(std::size_t offset, const std::string& what) {
  throw std::runtime_error("LWO2 at byte " + std::to_string(offset) + ": " + what);
}

// Reads big-endian fields from bytes [pos, end) of the file.
class Cursor {
 public:
  // Keeps a reference, so the vector must outlive the cursor. Positions count from the start of
  // the file even in a cursor made by Sub, so errors give true file offsets.
  Cursor(const std::vector<uint8_t>& bytes, std::size_t pos, std::size_t end)
      : bytes_(bytes), pos_(pos), end_(end) {}

  std::size_t Pos() const { return pos_; }
  std::size_t Left() const { return end_ - pos_; }

  uint32_t U1() { return Take(1)[0]; }
  uint32_t U2() {
    const uint8_t* b = Take(2);
    return (uint32_t{b[0]} << 8) | b[1];
  }
  uint32_t U4() {
    const uint8_t* b = Take(4);
    return (uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3];
  }
  float F4() { return std::bit_cast<float>(U4()); }
  // An index of two bytes, or of four when the first is 0xFF, which is then masked off: 00 2A
  // gives 42, and FF 01 00 00 gives 65536.
  uint32_t VX() {
    if (Left() >= 1 && bytes_[pos_] == 0xFF) return U4() & 0x00FFFFFF;
    return U2();
  }
  std::string Id() {
    const uint8_t* b = Take(4);
    return std::string(b, b + 4);
  }
  // Text up to a zero byte, padded to an even length with the zero counted in: "ab" takes 3 bytes
  // and needs a pad byte, "abc" takes 4 and needs none. Without the zero, the read fails at the
  // cursor's end.
  std::string S0() {
    const std::size_t start = pos_;
    std::string text;
    for (uint32_t c = U1(); c != 0; c = U1()) text += static_cast<char>(c);
    if ((pos_ - start) % 2 != 0 && U1() != 0) Fail(pos_ - 1, "S0 pad byte is not zero");
    return text;
  }

  // The next `length` bytes as a cursor of their own; they count as read here.
  Cursor Sub(uint32_t length, const std::string& what) {
    if (length % 2 != 0) Fail(pos_, what + " has the odd length " + std::to_string(length));
    if (length > Left()) {
      Fail(pos_, what + " announces " + std::to_string(length) + " bytes, " +
                     std::to_string(Left()) + " left");
    }
    Cursor sub(bytes_, pos_, pos_ + length);
    // The parent moves past the whole part at once, however much of it the sub-cursor reads;
    // ExpectEnd on the sub-cursor is what finds leftovers.
    pos_ += length;
    return sub;
  }

  void ExpectEnd(const std::string& what) const {
    if (Left() != 0) Fail(pos_, what + ": " + std::to_string(Left()) + " bytes left unread");
  }

 private:
  // Every read passes through here, so this one check keeps them all inside the cursor's range.
  const uint8_t* Take(std::size_t count) {
    if (count > Left()) {
      Fail(pos_, "need " + std::to_string(count) + " bytes, " + std::to_string(Left()) + " left");
    }
    const uint8_t* at = bytes_.data() + pos_;
    pos_ += count;
    return at;
  }

  const std::vector<uint8_t>& bytes_;
  std::size_t pos_;
  std::size_t end_;
};

// The values of one subchunk's fields.
struct Fields {
  // Values are grouped by kind, not kept in layout order: for "ufx", Numbers holds the u and then
  // the x, and Floats holds the f.
  std::vector<float> Floats;
  std::vector<uint32_t> Numbers;
  std::vector<std::string> Texts;
};

// A subchunk's fields, one letter each: f F4, u U2, x VX, i ID, s S0, z S0
// followed by zero bytes to the end; then the nested subchunks, if any.
struct SubchunkRule {
  const char* Id;
  const char* Layout;
  const std::vector<SubchunkRule>* Nested;
};

// Subchunks allowed inside IMAP. An ID missing from its table is a fault, so a writer that starts
// to emit a new subchunk needs an entry here first.
const std::vector<SubchunkRule> kImapRules = {
    {"CHAN", "i", nullptr}, {"OPAC", "ufx", nullptr}, {"ENAB", "u", nullptr},
    {"NEGA", "u", nullptr}};
const std::vector<SubchunkRule> kTmapRules = {
    {"CNTR", "fffx", nullptr}, {"SIZE", "fffx", nullptr}, {"ROTA", "fffx", nullptr},
    {"FALL", "ufffx", nullptr}, {"OREF", "s", nullptr},   {"CSYS", "u", nullptr}};
// IMAP has a text of its own before its nested subchunks; TMAP has no fields and starts with them
// at once.
const std::vector<SubchunkRule> kBlokRules = {
    {"IMAP", "s", &kImapRules}, {"TMAP", "", &kTmapRules}, {"PROJ", "u", nullptr},
    {"AXIS", "u", nullptr},     {"IMAG", "x", nullptr},    {"WRAP", "uu", nullptr},
    {"WRPW", "fx", nullptr},    {"WRPH", "fx", nullptr},   {"VMAP", "s", nullptr},
    {"AAST", "uf", nullptr},    {"PIXB", "u", nullptr}};
const std::vector<SubchunkRule> kSurfRules = {
    {"COLR", "fffx", nullptr}, {"SPEC", "fx", nullptr}, {"REFL", "fx", nullptr},
    {"TRAN", "fx", nullptr},   {"SMAN", "f", nullptr},  {"SIDE", "u", nullptr},
    {"BLOK", "", &kBlokRules}};
const std::vector<SubchunkRule> kClipRules = {{"STIL", "z", nullptr}};

using SubchunkVisitor = std::function<void(const std::string& id, const Fields& fields)>;

// Reads just the fields named by the layout and leaves the rest in the cursor, for nested
// subchunks or for the caller's ExpectEnd.
Fields ReadFields(Cursor& in, const char* layout) {
  Fields fields;
  for (const char* f = layout; *f != 0; ++f) {
    switch (*f) {
      case 'f': fields.Floats.push_back(in.F4()); break;
      case 'u': fields.Numbers.push_back(in.U2()); break;
      case 'x': fields.Numbers.push_back(in.VX()); break;
      case 'i': fields.Texts.push_back(in.Id()); break;
      case 's': fields.Texts.push_back(in.S0()); break;
      // Uses up the cursor, so a layout with z can have nothing after it.
      case 'z':
        fields.Texts.push_back(in.S0());
        while (in.Left() > 0) {
          if (in.U1() != 0) Fail(in.Pos() - 1, "non-zero byte after a name");
        }
        break;
    }
  }
  return fields;
}

// Reads subchunks until the cursor is empty, going into nested ones through the same visitor. A
// parent is visited after its children, and the visitor sees only the ID: an IMAG inside a BLOK
// reaches the SURF visitor as plain IMAG.
void ReadSubchunks(Cursor& in, const std::vector<SubchunkRule>& rules,
                   const SubchunkVisitor& visit) {
  while (in.Left() > 0) {
    const std::size_t at = in.Pos();
    const std::string id = in.Id();
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const SubchunkRule& r) { return id == r.Id; });
    if (rule == rules.end()) Fail(at, "unexpected subchunk " + id);
    Cursor data = in.Sub(in.U2(), "subchunk " + id);
    const Fields fields = ReadFields(data, rule->Layout);
    if (rule->Nested != nullptr) ReadSubchunks(data, *rule->Nested, visit);
    // Catches both a length too great for the layout and stray bytes after the fields.
    data.ExpectEnd("subchunk " + id);
    visit(id, fields);
  }
}

void ReadTags(Cursor& in, Lwo2File& file) {
  while (in.Left() > 0) file.Tags.push_back(in.S0());
}

void ReadLayr(Cursor& in, Lwo2File& file) {
  Lwo2Layer& layer = file.Layers.emplace_back();
  layer.Number = in.U2();
  layer.Flags = in.U2();
  for (int axis = 0; axis < 3; ++axis) in.F4();
  layer.Name = in.S0();
}

void ReadPnts(Cursor& in, Lwo2Layer& layer) {
  while (in.Left() > 0) layer.Points.push_back({in.F4(), in.F4(), in.F4()});
}

void ExpectType(Cursor& in, const char* type) {
  // Taken before the read, so the error points at the type and not behind it.
  const std::size_t at = in.Pos();
  if (in.Id() != type) Fail(at, std::string("expected the type ") + type);
}

void ReadPols(Cursor& in, Lwo2Layer& layer) {
  ExpectType(in, "FACE");
  while (in.Left() > 0) {
    const uint32_t count = in.U2() & 0x03FF;
    std::vector<uint32_t> corners;
    for (uint32_t k = 0; k < count; ++k) corners.push_back(in.VX());
    layer.Polygons.push_back(std::move(corners));
  }
}

void ReadPtag(Cursor& in, Lwo2Layer& layer) {
  ExpectType(in, "SURF");
  while (in.Left() > 0) layer.PolygonTags.push_back({in.VX(), in.VX()});
}

void ReadVmad(Cursor& in, Lwo2Layer& layer) {
  ExpectType(in, "TXUV");
  const std::size_t at = in.Pos();
  if (in.U2() != 2) Fail(at, "TXUV dimension is not 2");
  in.S0();
  while (in.Left() > 0) layer.UvEntries.push_back({in.VX(), in.VX(), in.F4(), in.F4()});
}

void ReadClip(Cursor& in, Lwo2File& file) {
  Lwo2Clip clip{in.U4(), {}};
  // Texts[0] always exists here, as the only rule, STIL, reads one text. With no STIL the image
  // name stays empty, and with several the last one counts.
  ReadSubchunks(in, kClipRules,
                [&](const std::string&, const Fields& fields) { clip.Image = fields.Texts[0]; });
  file.Clips.push_back(clip);
}

void ReadSurf(Cursor& in, Lwo2File& file) {
  Lwo2Surface surface{in.S0(), {}, 0};
  in.S0();  // source surface
  // The layouts guarantee the values used: three floats for COLR and one number for IMAG. Without
  // an IMAG, ImageClip stays 0, and CheckIndices then looks for a clip with index 0.
  ReadSubchunks(in, kSurfRules, [&](const std::string& id, const Fields& fields) {
    if (id == "COLR") surface.Colour = {fields.Floats[0], fields.Floats[1], fields.Floats[2]};
    if (id == "IMAG") surface.ImageClip = fields.Numbers[0];
  });
  file.Surfaces.push_back(surface);
}

// The layer that geometry chunks fill: the last one begun.
Lwo2Layer& CurrentLayer(Lwo2File& file, const std::string& id, std::size_t at) {
  if (file.Layers.empty()) Fail(at, id + " before any LAYR");
  return file.Layers.back();
}

void ReadChunk(const std::string& id, Cursor& in, Lwo2File& file, std::size_t at) {
  if (id == "TAGS") return ReadTags(in, file);
  if (id == "LAYR") return ReadLayr(in, file);
  if (id == "PNTS") return ReadPnts(in, CurrentLayer(file, id, at));
  if (id == "POLS") return ReadPols(in, CurrentLayer(file, id, at));
  if (id == "PTAG") return ReadPtag(in, CurrentLayer(file, id, at));
  if (id == "VMAD") return ReadVmad(in, CurrentLayer(file, id, at));
  if (id == "CLIP") return ReadClip(in, file);
  if (id == "SURF") return ReadSurf(in, file);
  Fail(at, "unknown chunk " + id);
}

void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error("LWO2 index out of range: " + fault);
}

void CheckIndices(const Lwo2File& file, const Lwo2Layer& layer) {
  const std::size_t points = layer.Points.size();
  const std::size_t polygons = layer.Polygons.size();
  for (std::size_t q = 0; q < polygons; ++q) {
    for (uint32_t point : layer.Polygons[q]) {
      Require(point < points, "POLS polygon " + std::to_string(q) + " names point " +
                                  std::to_string(point) + " of " + std::to_string(points));
    }
  }
  for (const Lwo2PolygonTag& entry : layer.PolygonTags) {
    Require(entry.Polygon < polygons, "PTAG polygon " + std::to_string(entry.Polygon));
    Require(entry.Tag < file.Tags.size(), "PTAG tag " + std::to_string(entry.Tag));
  }
  for (const Lwo2UvEntry& entry : layer.UvEntries) {
    Require(entry.Polygon < polygons, "VMAD polygon " + std::to_string(entry.Polygon));
    const std::vector<uint32_t>& corners = layer.Polygons[entry.Polygon];
    Require(std::find(corners.begin(), corners.end(), entry.Point) != corners.end(),
            "VMAD point " + std::to_string(entry.Point) + " is no corner of polygon " +
                std::to_string(entry.Polygon));
  }
}

void CheckIndices(const Lwo2File& file) {
  for (const Lwo2Layer& layer : file.Layers) CheckIndices(file, layer);
  for (const Lwo2Surface& surface : file.Surfaces) {
    Require(std::any_of(file.Clips.begin(), file.Clips.end(),
                        [&](const Lwo2Clip& clip) { return clip.Index == surface.ImageClip; }),
            "surface " + surface.Name + " names the missing clip " +
                std::to_string(surface.ImageClip));
  }
}

}  // namespace

std::vector<std::string> Lwo2File::ChunkIds() const {
  std::vector<std::string> ids;
  for (const Lwo2Chunk& chunk : Chunks) ids.push_back(chunk.Id);
  return ids;
}

// Gives the first chunk with this ID. The reference points into this object, so keep the Lwo2File
// alive while using it.
const std::vector<uint8_t>& Lwo2File::ChunkData(std::string_view id) const {
  for (const Lwo2Chunk& chunk : Chunks) {
    if (chunk.Id == id) return chunk.Data;
  }
  throw std::runtime_error("LWO2 file has no chunk " + std::string(id));
}

Lwo2File CheckLwo2(const std::vector<uint8_t>& bytes) {
  Cursor top(bytes, 0, bytes.size());
  if (top.Id() != "FORM") Fail(0, "not a FORM");
  const uint32_t formLength = top.U4();
  if (formLength != bytes.size() - 8) {
    Fail(4, "FORM length " + std::to_string(formLength) + " in a file of " +
                std::to_string(bytes.size()) + " bytes");
  }
  Cursor form = top.Sub(formLength, "FORM");
  if (form.Id() != "LWO2") Fail(8, "FORM type is not LWO2");

  Lwo2File file;
  while (form.Left() > 0) {
    const std::size_t at = form.Pos();
    const std::string id = form.Id();
    const uint32_t length = form.U4();
    const std::size_t dataAt = form.Pos();
    Cursor data = form.Sub(length, "chunk " + id);
    file.Chunks.push_back(
        {id, std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(dataAt),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(dataAt + length))});
    ReadChunk(id, data, file, at);
    data.ExpectEnd("chunk " + id);
  }
  CheckIndices(file);
  if (!file.Layers.empty()) {
    const Lwo2Layer& first = file.Layers.front();
    file.Points = first.Points;
    file.Polygons = first.Polygons;
    file.PolygonTags = first.PolygonTags;
    file.UvEntries = first.UvEntries;
  }
  return file;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  // The empty braces make a default iterator, which marks the end of the stream.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

Lwo2File CheckLwo2File(const std::filesystem::path& path) {
  return CheckLwo2(ReadFileBytes(path));
}

}  // namespace morvane::testing
