// The building's origins: every point, polygon and object of a superblock
// names the one record of the track's documents that it was made of. Each
// record an origin names is changed in turn, the track built again, and
// exactly that point, polygon or object must change, as it must for the way
// back, which writes an edit through the origins.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "composer/TrackComposer.h"
#include "model/ForwardReader.h"
#include "trk/BuildSuperblock.h"
#include "trk/DocumentRecords.h"

namespace morvane {
namespace {

struct ComposedTrack {
  std::string Name;
  composer::Track Trk;
  composer::ColFile Col;
};

// Block shapes and objects of every kind, shapes that several objects
// share, the .COL file's kept shapes and its objects, and a .COL file
// whose shapes superblock 1 does not keep.
std::vector<ComposedTrack> ComposedTracks() {
  std::vector<ComposedTrack> tracks;
  for (const bool isNfs3 : {false, true}) {
    const std::string game = isNfs3 ? "PlayStation " : "NFS II ";
    tracks.push_back(
        {game + "sample track", composer::SampleTrack(isNfs3), composer::SampleCol(isNfs3)});
    tracks.push_back({game + "shared shapes", composer::SampleTrackWithSharedShapes(isNfs3),
                      composer::SampleCol(isNfs3)});
    tracks.push_back({game + "generated track, generated .COL",
                      composer::GeneratedTrack(isNfs3, {2, 3, 12, 12, false, true}),
                      composer::GeneratedCol(isNfs3)});
  }
  return tracks;
}

TrackDocuments ReadDocuments(const ComposedTrack& track) {
  const composer::Bytes trk = composer::ComposeTrk(track.Trk);
  const composer::Bytes col = composer::ComposeCol(track.Col);
  ForwardReader trkIn("TR00.TRK", trk);
  ForwardReader colIn("TR00.COL", col);
  return {ReadTrkDocument(trkIn, track.Trk.IsNfs3), ReadColDocument(colIn, track.Trk.IsNfs3)};
}

BuiltTrack Build(const TrackDocuments& documents) {
  return BuildTrack(documents, "TR00.TRK", "TR00.COL", [](const std::string&) {});
}

// What an origin's change shows in one superblock's result: one value per
// point, polygon or object.
using Observe = std::function<std::vector<double>(const SuperblockResult&)>;

std::vector<double> PointXs(const SuperblockResult& result) {
  std::vector<double> xs;
  for (const Point3& point : result.Mesh.Points) xs.push_back(point.X);
  return xs;
}

std::vector<double> PolygonTextures(const SuperblockResult& result) {
  std::vector<double> records;
  for (const MeshPolygon& polygon : result.Mesh.Polygons) {
    records.push_back(
        result.Mesh.Surfaces[static_cast<std::size_t>(polygon.Surface)].TextureRecord);
  }
  return records;
}

std::vector<double> ObjectXs(const SuperblockResult& result) {
  std::vector<double> xs;
  for (const ObjectRecord& object : result.Scenery.Objects) xs.push_back(object.Position.X);
  return xs;
}

// Changes the record that an origin of superblock `sb` names in
// `documents`; false when the record has nothing to change.
using Change = std::function<bool(TrackDocuments& documents, int32_t sb, const RecordOrigin&)>;

struct Kind {
  const char* Name;
  std::vector<RecordOrigin> SuperblockOrigins::*Origins;
  Change ChangeRecord;
  Observe Look;
  double By;  // how much the observed value of the changed part moves
};

const Kind kKinds[] = {
    {"point", &SuperblockOrigins::Points,
     [](TrackDocuments& d, int32_t sb, const RecordOrigin& o) {
       VertexAt(d, sb, o).X += 1;
       return true;
     },
     PointXs, 1.0 / kVertexOffsetStep},
    {"polygon", &SuperblockOrigins::Polygons,
     [](TrackDocuments& d, int32_t sb, const RecordOrigin& o) {
       PolygonRecord& polygon = PolygonAt(d, sb, o);
       // The sample tracks' texture tables hold more records than the
       // polygons use: the next record is another surface.
       polygon.Texture = static_cast<uint16_t>(polygon.Texture + 1);
       return true;
     },
     PolygonTextures, 1},
    {"object", &SuperblockOrigins::Objects,
     [](TrackDocuments& d, int32_t sb, const RecordOrigin& o) {
       ObjectPart& object = ObjectAt(d, sb, o);
       if (object.Kind == kPlacedObject || object.Kind == kPlacedObjectWithExtra) {
         object.Position.X += kFixedPointOne;
       } else if (object.Kind == kAnimatedObject && !object.Frames.empty()) {
         object.Frames.front().At.X += kFixedPointOne;
       } else {
         return false;
       }
       return true;
     },
     ObjectXs, kFixedPointOne},
};

TEST(RecordOrigin, ChangingTheRecordAnOriginNamesChangesExactlyItsPart) {
  for (const ComposedTrack& track : ComposedTracks()) {
    const TrackDocuments documents = ReadDocuments(track);
    const BuiltTrack built = Build(documents);
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(track.Name + ", " + kind.Name);
      int32_t changed = 0;
      for (std::size_t sb = 0; sb < built.Superblocks.size(); ++sb) {
        const SuperblockResult& result = built.Superblocks[sb];
        const std::vector<RecordOrigin>& origins = result.Origins.*kind.Origins;
        const std::vector<double> before = kind.Look(result);
        ASSERT_EQ(origins.size(), before.size()) << "superblock " << sb + 1;
        for (std::size_t i = 0; i < origins.size(); ++i) {
          TrackDocuments copy = documents;
          if (!kind.ChangeRecord(copy, static_cast<int32_t>(sb + 1), origins[i])) continue;
          ++changed;
          const std::vector<double> after = kind.Look(Build(copy).Superblocks[sb]);
          for (std::size_t k = 0; k < before.size(); ++k) {
            EXPECT_EQ(after[k], before[k] + (k == i ? kind.By : 0))
                << "superblock " << sb + 1 << ", origin of " << i << ", value " << k;
          }
        }
      }
      EXPECT_GT(changed, 0);
    }
  }
}

}  // namespace
}  // namespace morvane
