#include "edit/ApplyEdit.h"

#include "edit/MatchGeometry.h"
#include "edit/ObjectChecks.h"
#include "edit/Pictures.h"
#include "edit/Refusal.h"
#include "edit/SceneChecks.h"
#include "edit/Seams.h"

namespace morvane::edit {

EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName, const ReskinSources& reskin) {
  Refusals refuse(editedName);
  const bool identity = CheckIdentity(original, edited, refuse);
  const NodeCheck nodes = CheckNodes(original.Scene, edited, refuse);
  const OriginalPolygons polygons(original);
  const std::size_t refusedBefore = refuse.Count();
  const GeometryMatch match = MatchGeometry(original, polygons, edited, nodes, refuse);
  const std::size_t refusedGeometry = refuse.Count() - refusedBefore;
  CheckObjects(original, edited, nodes, match, refuse);
  CheckSeams(original, polygons, match, refuse);
  EditedTrack out = WriteEdits(original, edited, {nodes, polygons, match, identity}, refuse);
  // Another track's file without the identity fails the geometry's matching
  // in many places at once.
  constexpr std::size_t kRefusalsOfAnotherTrack = 3;
  if (refusedGeometry >= kRefusalsOfAnotherTrack && !identity) {
    refuse(
        "the file carries no custom properties (it was exported without Include > Custom "
        "Properties), so it was matched against " +
        UntrustedText(original.Files.TrkName) +
        " by its node names and corners alone: if it is another track's, apply it to that "
        "track");
  }
  std::vector<EditedImage> images = ChangedImages(original.Scene, edited, editedName);
  images.insert(images.end(), reskin.Images.begin(), reskin.Images.end());
  WritePictures(out, original.Files, reskin.Archives, images, refuse);
  refuse.ThrowIfAny();
  if (out.Changes.empty()) out.Changes.push_back("no change");
  if (match.KeptTriangles > 0) {
    out.Changes.push_back("kept: " + std::to_string(match.KeptTriangles) +
                          (match.KeptTriangles == 1 ? " triangle" : " triangles") +
                          " that Merge by Distance removes (without area, or on the places of "
                          "another), whose polygons stay as they were");
  }
  if (const std::string line = LeftOutLine(nodes); !line.empty()) out.Changes.push_back(line);
  return out;
}

EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName, const EditSources& sources) {
  const GlbScene scene = ReadGlbScene(edited, editedName, EditLimits(original), sources.Files);
  MakeOriginalScene(original, FrameSecondsOf(scene, editedName), LevelsOf(scene, editedName),
                    sources.ScratchFolder, sources.Pictures);
  return ApplyEdits(original, scene, editedName, sources.Reskin);
}

}  // namespace morvane::edit
