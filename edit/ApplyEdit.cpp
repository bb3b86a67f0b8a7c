#include "edit/ApplyEdit.h"

#include "edit/MatchGeometry.h"
#include "edit/Refusal.h"
#include "edit/SceneChecks.h"

namespace morvane::edit {

EditedTrack ApplyEdits(const OriginalTrack& original, const GlbScene& edited,
                       const std::string& editedName) {
  const Refusal refuse(editedName);
  CheckIdentity(original, edited, refuse);
  CheckNodes(original.Scene, edited, refuse);
  return WriteEdits(original, edited, MatchGeometry(original, edited, refuse), refuse);
}

EditedTrack ApplyEditedFile(OriginalTrack& original, std::span<const uint8_t> edited,
                            const std::string& editedName,
                            const std::filesystem::path& scratchFolder) {
  const GlbScene scene = ReadGlbScene(edited, editedName, EditLimits(original));
  MakeOriginalScene(original, FrameSecondsOf(scene, editedName), scratchFolder);
  return ApplyEdits(original, scene, editedName);
}

}  // namespace morvane::edit
