#pragma once

#include <span>
#include <string>

#include "app/ConvertTrack.h"
#include "model/LogSink.h"
#include "model/SuperblockTables.h"
#include "model/TextureTable.h"
#include "support/OpenInput.h"
#include "trk/BuildSuperblock.h"
#include "trk/TrkDocument.h"

namespace morvane::testing {

// A composed .TRK file read part by part as the conversion reads it: the head
// first, then superblock after superblock.
struct TrkParts {
  explicit TrkParts(OpenInput& t) : input(t), reader(t.reader, t.isNfs3) {
    reader.ReadCounts();
    reader.ReadDirectory();
  }

  SuperblockPart Read(int32_t sb, int32_t verticesBefore = 0) {
    SuperblockPart part;
    reader.ReadSuperblock(sb, verticesBefore, part);
    return part;
  }

  // The superblock's tables after entering `part` into `tables`, with the
  // texture records of `textures`; the log lines of entering go to the
  // input's log.
  SuperblockTables Enter(const SuperblockPart& part, const TextureTable& textures = {},
                         SuperblockTables tables = {}) {
    const TrackContext track{reader.Head(), textures, input.isNfs3, input.reader.FileName()};
    EnterSuperblock(part, track, tables, input.Log());
    return tables;
  }

  OpenInput& input;
  TrkReader reader;
};

// The .TRK file converted with `outputs`, into the input's folder, after a
// .COL file that gave `col`; the log lines go to the input's log.
inline void ConvertTrk(OpenInput& t, std::span<OutputSink* const> outputs, const ColTrack& col = {}) {
  TrackInfo track;
  track.Names = NameProducts(t.path, t.dir.Path());
  track.Game = Game(t.isNfs3);
  ConvertTrkFile(t.reader, col, track, t.Log(), outputs);
}

// The file's bytes read into a document and written back.
inline Bytes TrkRoundTrip(const Bytes& bytes, bool isNfs3) {
  ForwardReader in("TR00.TRK", bytes);
  return WriteTrkDocument(ReadTrkDocument(in, isNfs3));
}

}  // namespace morvane::testing
