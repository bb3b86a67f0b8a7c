# File > Export > Need for Speed track edits (.TRK): exports the track's
# collection with Blender's glTF exporter into a temporary .glb, with every
# setting the way back needs, leaving the scene as it was, and writes the
# edits, painted pictures included, into new copies of the track's files
# with morvane-convert --apply.
import os

import bpy
from bpy.props import BoolProperty, StringProperty

from . import converter, gltf, preferences, scene_keys, scene_state


def output_folder(track, chosen):
    """The folder of the new files: the chosen one, or for the track's own
    folder, whose files the new ones must not replace, the folder
    `<track>-edited` in it, where the converter puts them by default."""
    own = os.path.dirname(track)
    if not chosen or os.path.normcase(os.path.realpath(chosen)) == os.path.normcase(
            os.path.realpath(own)):
        return os.path.join(own, os.path.splitext(os.path.basename(track))[0] + "-edited")
    return os.path.abspath(chosen)


def apply_arguments(program, glb, track, folder):
    """The way back from the exported .glb. The exporter embeds the scene's
    pictures in it, and the way back writes the painted ones into new copies
    of the track's texture archives, beside the new .TRK and .COL files."""
    return [program, "--apply", glb, track, "-o", folder]


def export_collection(context, collection, path):
    """Exports the track's collection as it is and leaves the scene so."""
    with scene_state.object_mode(context), \
            scene_state.kept_transforms(context.scene.objects), \
            scene_state.active_collection(context.view_layer, collection):
        if gltf.export_glb(path) != {"FINISHED"}:
            raise RuntimeError("Blender's glTF exporter did not finish")


class ExportTrackEdits(bpy.types.Operator):
    """Write the edits of the imported track into new copies of its .TRK and .COL files"""

    bl_idname = "export_scene.morvane_track_edits"
    bl_label = "Export Track Edits"
    bl_options = {"REGISTER"}

    directory: StringProperty(
        name="Folder",
        description="The folder of the new .TRK, .COL and archive files (for the track's "
                    "own folder: its subfolder <track>-edited)",
        subtype="DIR_PATH",
        # Each export starts at its own track's folder.
        options={"SKIP_SAVE"})
    filter_folder: BoolProperty(default=True, options={"HIDDEN"})

    def track(self, context):
        """The scene's track and its collection, or None (reported)."""
        scene = context.scene
        track = scene_keys.track_of(scene)
        if track is None:
            self.report({"ERROR"}, "This scene holds no track imported with File > Import > "
                        "Need for Speed track (.TRK): import the track first")
            return None
        if not os.path.isfile(track):
            self.report({"ERROR"}, f"The scene's track {track} is gone: put it back there, "
                        "or import the track again")
            return None
        collection = scene_keys.collection_of(scene)
        if collection is None:
            self.report({"ERROR"}, f"The track's collection {scene.get(scene_keys.COLLECTION)} "
                        "is no longer in the scene: undo its removal, or import the track again")
            return None
        return track, collection

    def invoke(self, context, event):
        found = self.track(context)
        if found is None:
            return {"CANCELLED"}
        if not self.directory:
            self.directory = os.path.join(os.path.dirname(found[0]), "")
        context.window_manager.fileselect_add(self)
        return {"RUNNING_MODAL"}

    def execute(self, context):
        found = self.track(context)
        if found is None:
            return {"CANCELLED"}
        track, collection = found
        folder = output_folder(track, bpy.path.abspath(self.directory))
        try:
            program = converter.usable_converter(preferences.converter_setting(context),
                                                 preferences.addon_version())
            with converter.temporary_folder() as work:
                glb = os.path.join(work, "edits.glb")
                export_collection(context, collection, glb)
                status, output, errors = converter.run(
                    apply_arguments(program, glb, track, folder))
        except converter.ConverterError as error:
            self.report({"ERROR"}, str(error))
            return {"CANCELLED"}
        except (RuntimeError, OSError) as error:
            self.report({"ERROR"}, f"Cannot export the track's edits: {error}")
            return {"CANCELLED"}
        if not converter.report_run(self.report, status, output, errors, [glb]):
            return {"CANCELLED"}
        self.report({"INFO"}, f"The edited track is in {folder}")
        return {"FINISHED"}


def menu_entry(menu, context):
    menu.layout.operator(ExportTrackEdits.bl_idname, text="Need for Speed track edits (.TRK)")
