#include "gltf/GlbOutput.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gltf/DocumentPart.h"
#include "gltf/GlbVocabulary.h"
#include "gltf/GltfDocument.h"
#include "gltf/ScenePart.h"
#include "gltf/ScratchFile.h"
#include "model/Capacities.h"
#include "model/Errors.h"
#include "model/FileAccess.h"
#include "model/LittleEndian.h"
#include "model/OutputFile.h"
#include "model/PartPipeline.h"
#include "model/UsableCores.h"

namespace morvane {
namespace {

using gltf::kBinChunkType;
using gltf::kChunkAlignment;
using gltf::kChunkHeaderSize;
using gltf::kGlbHeaderSize;
using gltf::kGlbMagic;
using gltf::kGlbVersion;
using gltf::kJsonChunkType;
using gltf::PartJson;

constexpr int64_t kDataAlignment = 4;
// Jobs unfinished at once beyond one per thread: a superblock waiting for
// each step in turn while the threads are busy.
constexpr std::size_t kJobsBeyondThreads = 2;

// Rounds up to whole chunk units: 13 gives 16, 12 stays 12, and 0 stays 0, which lets EndTrack
// leave out an empty binary chunk.
int64_t Padded(int64_t size) {
  return (size + kChunkAlignment - 1) / kChunkAlignment * kChunkAlignment;
}

// The arrays of a part's JSON text, in the order DocumentOutput keeps them.
constexpr std::array<std::string PartJson::*, 6> kPartArrays = {
    &PartJson::Nodes,       &PartJson::Meshes,   &PartJson::Accessors,
    &PartJson::BufferViews, &PartJson::Channels, &PartJson::Samplers};

std::size_t IndexOf(std::string PartJson::*array) {
  return static_cast<std::size_t>(std::find(kPartArrays.begin(), kPartArrays.end(), array) -
                                  kPartArrays.begin());
}

// Counts the bytes that go through it to another sink.
class CountingSink final : public ByteSink {
 public:
  explicit CountingSink(ByteSink& out) : out_(out) {}
  void Write(std::span<const uint8_t> bytes) override {
    out_.Write(bytes);
    written_ += static_cast<int64_t>(bytes.size());
  }
  void Commit() override { out_.Commit(); }
  int64_t Written() const { return written_; }

  // Spaces up to `size` bytes written.
  void SpacesTo(int64_t size) {
    static const std::vector<uint8_t> kSpaces(std::size_t{1} << 12, ' ');
    while (written_ < size) {
      Write(std::span(kSpaces).first(
          static_cast<std::size_t>(std::min<int64_t>(size - written_, kSpaces.size()))));
    }
  }

 private:
  ByteSink& out_;
  int64_t written_ = 0;
};

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Writes what it is given at an advancing place of a rewritable sink, a
// buffer's worth at a time. The buffer is made whole at once: grown by
// doubling, each larger one would be fresh memory, which costs more than
// the writing.
class RewritingSink final : public ByteSink {
 public:
  RewritingSink(RewritableSink& out, int64_t at) : out_(out), at_(at) { buffer_.reserve(kPiece); }
  void Write(std::span<const uint8_t> bytes) override {
    if (buffer_.size() + bytes.size() > kPiece) Flush();
    if (bytes.size() >= kPiece) {
      out_.WriteAt(at_, bytes);
      at_ += static_cast<int64_t>(bytes.size());
      return;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  }
  // Writes what waits; the sink it writes into commits on its own.
  void Commit() override { Flush(); }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 18;
  void Flush() {
    if (buffer_.empty()) return;
    out_.WriteAt(at_, buffer_);
    at_ += static_cast<int64_t>(buffer_.size());
    buffer_.clear();
  }

  RewritableSink& out_;
  int64_t at_;
  std::vector<uint8_t> buffer_;
};

// Where a document's binary chunk collects as its parts are kept, and how
// the .glb goes out at the end. In its destination itself where that can
// move its bytes (the .glb's file, memory): the bytes then go out once,
// while the conversion goes on, and hold no memory, and the head (the
// header, the JSON chunk and the binary chunk's header) goes in front of
// them at the end, into the room kept for it there, or, where the head
// needs more, the bytes move up to make it. Elsewhere (the viewer page) in
// a scratch file, and out after the head.
class BinChunk {
 public:
  // `destination` is null when it is made only at the end.
  BinChunk(ByteSink* destination, std::filesystem::path scratchFor)
      : inDestination_(destination != nullptr ? destination->Rewritable() : nullptr) {
    if (inDestination_ == nullptr) scratch_.emplace(std::move(scratchFor));
  }

  // Makes the room in front of the chunk's bytes for the head `bytes`
  // (more than before, a multiple of the chunk alignment), where the chunk
  // is in its destination: the bytes so far move up, and spaces fill the
  // room, so that the head at the end goes over bytes the destination
  // already holds.
  void GrowRoom(int64_t bytes) {
    if (scratch_) return;
    inDestination_->MoveUp(bytes - room_);
    static const std::vector<uint8_t> kSpaces(std::size_t{1} << 16, ' ');
    for (int64_t at = 0; at < bytes;) {
      const auto count = static_cast<std::size_t>(std::min<int64_t>(bytes - at, kSpaces.size()));
      inDestination_->WriteAt(at, std::span(kSpaces).first(count));
      at += static_cast<int64_t>(count);
    }
    room_ = bytes;
  }

  // The bytes kept for the head: the least it takes.
  int64_t Room() const { return room_; }
  bool InDestination() const { return !scratch_; }

  // Appends zero bytes up to the data alignment, then `bytes`; where they start.
  int64_t Append(std::span<const uint8_t> bytes) {
    if (scratch_) return scratch_->Append(bytes, kDataAlignment);
    PadTo(kDataAlignment);
    const int64_t at = Size();
    inDestination_->Write(bytes);
    return at;
  }

  int64_t Size() const { return scratch_ ? scratch_->Size() : inDestination_->Size() - room_; }

  // Writes the .glb to `out`, the destination: the `headLength` bytes that
  // `writeHead` writes, then the chunk's bytes and zero bytes up to the
  // chunk alignment; how many bytes it wrote.
  int64_t WriteGlb(ByteSink& out, int64_t headLength,
                   const std::function<void(CountingSink&)>& writeHead) {
    if (scratch_) {
      scratch_->Align(kChunkAlignment);
      CountingSink counted(out);
      writeHead(counted);
      scratch_->CopyTo(counted);
      return counted.Written();
    }
    PadTo(kChunkAlignment);
    const int64_t chunk = Size();
    if (headLength > room_) inDestination_->MoveUp(headLength - room_);
    RewritingSink front(*inDestination_, 0);
    CountingSink head(front);
    writeHead(head);
    front.Commit();
    return head.Written() + chunk;
  }

 private:
  void PadTo(int64_t alignment) {
    static constexpr std::array<uint8_t, kChunkAlignment> kZeros{};
    const int64_t size = Size();
    inDestination_->Write(std::span(kZeros).first(
        static_cast<std::size_t>((alignment - size % alignment) % alignment)));
  }

  RewritableSink* inDestination_;
  std::optional<ScratchFile> scratch_;
  int64_t room_ = 0;
};

// The room that the .glb's head needs in front of its binary chunk, worked
// out as the parts are kept from what they hold, so that it is the same
// whatever the threads' timing, and grown while the track is still being
// read, so that at the end the head goes into it and the chunk stays where
// it is. The room holds the parts' text so far and the document's own
// records (its asset, scenes, buffer and a material with its picture for
// each texture number so far); when that is more than the room, it grows
// to that and the text that the superblocks still to come would take at
// the average of those after the first (which also holds the .COL file's
// shapes), an eighth more, in whole pages of 4 KiB. The JSON chunk of a
// head that needs less is padded with spaces to fill it; one that needs
// more moves the binary chunk up at the end.
class HeadRoom {
 public:
  explicit HeadRoom(int32_t superblocks) : superblocks_(superblocks) {}

  // Counts a kept part; the room needed from now on, which only grows.
  int64_t Count(const DocumentPart& part, const PartJson& text) {
    int64_t partText = 0;
    for (std::string PartJson::*array : kPartArrays) {
      partText += static_cast<int64_t>((text.*array).size()) + 1;  // and a comma
    }
    text_ += partText;
    if (++kept_ == 1) firstText_ = partText;
    for (const gltf::Material& material : part.Records.Materials) {
      textures_.insert(material.TextureNumber);
    }
    const int64_t known =
        kDocumentRecords + text_ + kMaterialText * static_cast<int64_t>(textures_.size());
    if (known <= room_) return room_;
    // The first part alone tells little of the others: room for twice it.
    int64_t toCome = known;
    if (kept_ > 1) {
      const int64_t each = (text_ - firstText_) / (kept_ - 1);
      toCome = std::max<int64_t>(superblocks_ - kept_, 0) * (each + each / 8);
    }
    room_ = (known + toCome + kPage - 1) / kPage * kPage;
    return room_;
  }

 private:
  static constexpr int64_t kPage = 4096;
  static constexpr int64_t kDocumentRecords = 4 * kPage;
  static constexpr int64_t kMaterialText = 512;

  int32_t superblocks_;
  int32_t kept_ = 0;
  int64_t firstText_ = 0;
  int64_t text_ = 0;
  std::set<int32_t> textures_;
  int64_t room_ = 0;
};

// One of the output's documents as its parts are kept: the .glb, or the
// viewer's copy. Its binary chunk collects in a BinChunk, its parts' JSON
// text in a scratch file. The .glb's destination, when there is one from
// the start, is where its binary chunk goes.
struct DocumentOutput {
  // JSON text kept in memory at most: a real game's track's stays there.
  static constexpr int64_t kJsonInMemory = int64_t{4} << 20;
  // The binary chunk that gets a room for the head (HeadRoom): a smaller
  // one moves up at the end at little cost, and its .glb holds no more
  // padding than the alignment's.
  static constexpr int64_t kRoomFrom = int64_t{1} << 20;

  DocumentOutput(std::unique_ptr<ByteSink> destination, const std::filesystem::path& scratch,
                 double frameSeconds, int32_t superblocks)
      : Linker(frameSeconds),
        Destination(std::move(destination)),
        Bin(Destination.get(), Named(scratch, ".bin.part")),
        Json(Named(scratch, ".json.part"), kJsonInMemory),
        Room(superblocks) {}

  static std::filesystem::path Named(std::filesystem::path path, const char* suffix) {
    path += suffix;
    return path;
  }

  // Keeps a linked part: its bytes at `binAt`, where the linker put them,
  // and its text.
  void Keep(const DocumentPart& part, int64_t binAt, const PartJson& text) {
    for (std::size_t k = 0; k < part.Pieces.size(); ++k) {
      const int64_t at = Bin.Append(part.Pieces[k]);
      if (k == 0 && at != binAt) {
        throw Error("the glTF output kept a superblock's bytes out of place");
      }
    }
    if (Bin.InDestination()) {
      const int64_t room = Room.Count(part, text);
      if (Bin.Size() >= kRoomFrom && room > Bin.Room()) Bin.GrowRoom(room);
    }
    for (std::size_t k = 0; k < kPartArrays.size(); ++k) {
      const std::string& elements = text.*kPartArrays[k];
      if (elements.empty()) continue;
      Ranges[k].push_back(
          {Json.Append(BytesOf(elements), 1), static_cast<int64_t>(elements.size())});
    }
  }

  DocumentLinker Linker;
  std::unique_ptr<ByteSink> Destination;  // null until the end, where it is made then
  BinChunk Bin;
  ScratchFile Json;
  // Where each kept part's text of each array (kPartArrays) lies in Json.
  std::array<std::vector<std::pair<int64_t, int64_t>>, kPartArrays.size()> Ranges;
  HeadRoom Room;
};

// The document's JSON text to `out`, or, without one, only counted.
class DocumentJson final : public gltf::PartedJsonSink {
 public:
  DocumentJson(DocumentOutput& document, ByteSink* out) : document_(document), out_(out) {}

  void Put(std::string_view text) override {
    written_ += static_cast<int64_t>(text.size());
    if (out_ != nullptr) out_->Write(BytesOf(text));
  }

  void PutParts(std::string PartJson::*array) override {
    bool first = true;
    for (const auto& [offset, length] : document_.Ranges[IndexOf(array)]) {
      if (!first) Put(",");
      first = false;
      written_ += length;
      if (out_ != nullptr) document_.Json.CopyRangeTo(*out_, offset, length);
    }
  }

  int64_t Written() const { return written_; }

 private:
  DocumentOutput& document_;
  ByteSink* out_;
  int64_t written_ = 0;
};

gltf::PartCounts CountsOf(const LinkedCounts& linked) {
  return {linked.Nodes, linked.Meshes, linked.Accessors, linked.BufferViews, linked.Channels};
}

}  // namespace

unsigned DefaultGlbThreads() {
  const unsigned cores = UsableCores();
  return std::clamp(cores > 2 ? cores - 2 : 1u, 1u, 4u);
}

std::filesystem::path GlbFileName(const std::filesystem::path& trkFileName) {
  std::filesystem::path name = trkFileName.stem();
  // Appending to the stem, rather than replacing an extension, keeps earlier dots: "A.B.TRK" gives
  // "A.B.glb".
  name += ".glb";
  return name;
}

std::unique_ptr<ByteSink> GlbFile(const TrackInfo& track) {
  return std::make_unique<OutputFile>(track.Names.Folder / track.Names.Glb, track.InputFiles);
}

// The track being written: its documents so far and the threads that make
// their parts.
struct GlbOutput::Track {
  Track(const TrackInfo& info, const std::filesystem::path& path, const GlbOptions& options)
      : Info(info),
        Path(path),
        Full(options.Destination(info), path, options.FrameSeconds, info.SuperblockCount),
        Pipeline(options.Threads, options.Threads + kJobsBeyondThreads) {
    // The page is made at the end, once the track's facts are counted.
    if (options.ViewerCopy) {
      Compact.emplace(nullptr, info.Names.Folder / info.Names.Page, options.FrameSeconds,
                      info.SuperblockCount);
    }
  }

  TrackInfo Info;
  std::filesystem::path Path;  // where the .glb would lie, beside which its scratch bytes go
  gltf::Document Head;         // the document's asset and scene, the same for both
  DocumentOutput Full;
  std::optional<DocumentOutput> Compact;
  // Last, so that its threads end before the documents they fill go.
  PartPipeline Pipeline;
};

namespace {

// A superblock made into its parts of the track's documents, linked and
// kept (see PartPipeline).
class SuperblockJob final : public PartJob {
 public:
  SuperblockJob(DocumentOutput& full, DocumentOutput* compact,
                std::shared_ptr<const SuperblockResult> result)
      : full_(&full), compact_(compact), result_(std::move(result)) {}

  void Make() override {
    scene_ = BuildScenePart(*result_);
    result_.reset();
    full_.Part = FullDocumentPart(scene_);
    if (compact_.Output != nullptr) compact_.Part = CompactDocumentPart(scene_);
  }

  void Link() override {
    full_.Link(scene_.Animated);
    compact_.Link(scene_.Animated);
  }

  void Write() override {
    full_.Write();
    compact_.Write();
  }

  void Keep() override {
    full_.Keep();
    compact_.Keep();
  }

 private:
  // The part of one document.
  struct Share {
    explicit Share(DocumentOutput* output) : Output(output) {}
    void Link(const std::vector<AnimatedNode>& animated) {
      if (Output == nullptr) return;
      FirstChannel = Output->Linker.Counts().Channels;
      BinAt = Output->Linker.Link(Part, animated);
    }
    void Write() {
      if (Output != nullptr) Text = gltf::WritePartJson(Part.Records, FirstChannel);
    }
    void Keep() {
      if (Output != nullptr) Output->Keep(Part, BinAt, Text);
    }

    DocumentOutput* Output;
    DocumentPart Part;
    int32_t FirstChannel = 0;
    int64_t BinAt = 0;
    PartJson Text;
  };

  Share full_;
  Share compact_;
  std::shared_ptr<const SuperblockResult> result_;
  // The parts' pieces show its geometry: kept until they are.
  ScenePart scene_;
};

// The pictures of the materials that have one, as the image source gives them.
std::map<int32_t, EmbeddedImage> PicturesOf(const std::vector<gltf::Material>& materials,
                                            const ImageSource& images) {
  std::map<int32_t, EmbeddedImage> pictures;
  if (!images) return pictures;
  for (const gltf::Material& material : materials) {
    std::optional<EmbeddedImage> image = images(material.TextureNumber);
    if (image && !image->Png.empty()) pictures.emplace(material.TextureNumber, std::move(*image));
  }
  return pictures;
}

// Writes a document's .glb to `destination`: the head, the pictures (their
// views after the parts'), the parts' text and bytes.
void WriteGlb(DocumentOutput& document, gltf::Document tail,
              const std::map<int32_t, EmbeddedImage>& pictures, ByteSink& destination,
              const std::filesystem::path& path) {
  const LinkedCounts& counts = document.Linker.Counts();
  tail.Materials = document.Linker.Materials();
  tail.SceneNodes = document.Linker.SceneNodes();
  tail.LevelSceneNodes = document.Linker.LevelSceneNodes();
  for (gltf::Material& material : tail.Materials) {
    const auto picture = pictures.find(material.TextureNumber);
    if (picture == pictures.end()) continue;
    const std::vector<uint8_t>& png = picture->second.Png;
    const int64_t at = document.Bin.Append(png);
    tail.BufferViews.push_back({at, static_cast<int64_t>(png.size()), 0, 0});
    tail.Images.push_back({"0" + TextureDigits(material.TextureNumber),
                           counts.BufferViews + static_cast<int32_t>(tail.BufferViews.size() - 1)});
    material.Texture = static_cast<int32_t>(tail.Images.size() - 1);
    material.Mask = picture->second.HasTransparency;
  }
  tail.BufferLength = document.Bin.Size();
  tail.Compressed = document.Linker.Compressed();
  tail.Quantised = document.Linker.Quantised();
  tail.FallbackLength = counts.FallbackLength;

  // Sized by writing it once without a destination.
  const gltf::PartCounts parts = CountsOf(counts);
  DocumentJson measured(document, nullptr);
  gltf::WriteGltfJson(tail, parts, measured);
  const int64_t binChunk = Padded(tail.BufferLength);
  const int64_t binHeader = binChunk > 0 ? kChunkHeaderSize : 0;
  const int64_t head =
      std::max<int64_t>(kGlbHeaderSize + kChunkHeaderSize + Padded(measured.Written()) + binHeader,
                        document.Bin.Room());
  const int64_t jsonChunk = head - kGlbHeaderSize - kChunkHeaderSize - binHeader;
  const int64_t total = head + binChunk;
  if (total > std::numeric_limits<uint32_t>::max()) {
    throw RangeError(PathText(path) + ": the track needs " + std::to_string(total) +
                     " bytes of glTF, more than a .glb file can hold (4 GiB)");
  }

  const auto writeHead = [&](CountingSink& out) {
    std::vector<uint8_t> header;
    AppendU32(header, kGlbMagic);
    AppendU32(header, kGlbVersion);
    AppendU32(header, static_cast<uint32_t>(total));
    AppendU32(header, static_cast<uint32_t>(jsonChunk));
    AppendU32(header, kJsonChunkType);
    out.Write(header);
    DocumentJson json(document, &out);
    gltf::WriteGltfJson(tail, parts, json);
    out.SpacesTo(kGlbHeaderSize + kChunkHeaderSize + jsonChunk);
    if (binChunk == 0) return;
    header.clear();
    AppendU32(header, static_cast<uint32_t>(binChunk));
    AppendU32(header, kBinChunkType);
    out.Write(header);
  };
  const int64_t written = document.Bin.WriteGlb(destination, head, writeHead);
  if (written != total) {
    throw Error(PathText(path) + ": wrote " + std::to_string(written) +
                " bytes where the GLB header announces " + std::to_string(total));
  }
  destination.Commit();
}

}  // namespace

GlbOutput::GlbOutput(LogSink log, GlbOptions options)
    : log_(std::move(log)), options_(std::move(options)) {
  const double seconds = options_.FrameSeconds;
  if (!std::isfinite(seconds) || seconds < kMinFrameSeconds || seconds > kMaxFrameSeconds) {
    std::ostringstream message;
    message << "the glTF frame time must be from " << kMinFrameSeconds << " to " << kMaxFrameSeconds
            << " seconds, not " << seconds;
    throw RangeError(message.str());
  }
}

// Defined here because the header only declares Track, and unique_ptr needs the complete type to
// delete it.
GlbOutput::~GlbOutput() = default;

void GlbOutput::BeginTrack(const TrackInfo& info) {
  track_.reset();
  track_ = std::make_unique<Track>(info, info.Names.Folder / info.Names.Glb, options_);
  gltf::Document& head = track_->Head;
  head.Generator = "Morvane " MORVANE_VERSION;
  head.SceneName = PathText(info.TrkFileName.stem());
  head.TrackFile = PathText(info.TrkFileName.filename());
  head.ColFile = PathText(info.ColFileName.filename());
  head.Game = info.Game;
  head.FrameSeconds = options_.FrameSeconds;
  head.Unlit = options_.Look == MaterialLook::Game;
  if (options_.Filter == TextureFilter::Nearest) {
    head.TextureSampler = {gltf::kNearest, gltf::kNearestMipmapNearest};
  }
  head.AnimationName = head.SceneName;
  head.LevelSceneName = head.SceneName + " medium and low detail";
  head.Levels = LevelChoiceName(options_.Levels);
}

void GlbOutput::Superblock(const SuperblockResult& result) {
  if (options_.Threads == 0) {
    // Made before this call returns: no copy is needed.
    KeepSuperblock(std::shared_ptr<const SuperblockResult>(std::shared_ptr<void>(), &result));
  } else {
    KeepSuperblock(std::make_shared<const SuperblockResult>(result));
  }
}

void GlbOutput::KeepSuperblock(std::shared_ptr<const SuperblockResult> result) {
  if (!track_) throw Error("the glTF output was handed a superblock outside a track");
  Track& t = *track_;
  for (const BlockReading& block : result->Blocks) {
    ++(block.ReadAsStored(options_.Levels) ? t.Head.StoredLevelBlocks : t.Head.ThreeCountBlocks);
  }
  t.Pipeline.Submit(std::make_unique<SuperblockJob>(t.Full, t.Compact ? &*t.Compact : nullptr,
                                                    std::move(result)));
}

void GlbOutput::FilesHashed(const FileHashes& hashes) {
  if (!track_) throw Error("the glTF output was handed the files' hashes outside a track");
  track_->Head.TrkFnv1a64 = hashes.Trk;
  track_->Head.ColFnv1a64 = hashes.Col;
}

void GlbOutput::EndTrack() {
  if (!track_) throw Error("the glTF output was asked to end a track it did not begin");
  Track& t = *track_;
  log_("Saving .GLB File " + PathText(t.Path.filename()));
  t.Pipeline.Finish();
  const std::map<int32_t, EmbeddedImage> pictures =
      PicturesOf(t.Full.Linker.Materials(), options_.Images);
  WriteGlb(t.Full, t.Head, pictures, *t.Full.Destination, t.Path);
  if (t.Compact) WriteGlb(*t.Compact, t.Head, pictures, *options_.ViewerCopy(t.Info), t.Path);
  track_.reset();
}

}  // namespace morvane
