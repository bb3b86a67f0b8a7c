# File > Import > Need for Speed track (.TRK): converts the track to a .glb
# with morvane-convert in a temporary folder and imports that with Blender's
# glTF importer, into a collection of its own, with the scene's frame rate
# set to the animations' and the track's path kept for the export.
import glob
import os

import bpy
from bpy.props import BoolProperty, EnumProperty, StringProperty
from bpy_extras.io_utils import ImportHelper

from . import converter, gltf, preferences, scene_keys


def conversion_arguments(program, track, folder, options):
    arguments = [program, "--format", "glb", "--look", options.look,
                 "--filter", options.texture_filter, "-o", folder]
    if not options.textures:
        arguments.append("--no-textures")
    return arguments + [track]


def set_frame_rate(scene, frame_seconds):
    """Makes a frame of the scene last one frame of the track's animations,
    so that the importer puts every key on a whole frame. Set before the
    import, which keys at the scene's rate."""
    rate = 1 / frame_seconds
    scene.render.fps = max(1, round(rate))
    scene.render.fps_base = scene.render.fps / rate


def set_frame_range(scene, objects):
    """The scene's playback range spans the track's animations."""
    ranges = [item.animation_data.action.frame_range for item in objects
              if item.animation_data is not None and item.animation_data.action is not None]
    if ranges:
        scene.frame_start = int(min(start for start, _ in ranges))
        scene.frame_end = int(max(end for _, end in ranges))


def move_objects(objects, source, target):
    """Moves what the glTF importer made, which it puts into the scene's
    own collection, into the track's."""
    for item in objects:
        target.objects.link(item)
        source.objects.unlink(item)


class ImportTrack(bpy.types.Operator, ImportHelper):
    """Import a Need for Speed II (SE) or 3 PlayStation track, converted by morvane-convert"""

    bl_idname = "import_scene.morvane_track"
    bl_label = "Import Track"
    bl_options = {"REGISTER", "UNDO", "PRESET"}

    filename_ext = ".TRK"
    filter_glob: StringProperty(default="*.trk;*.TRK", options={"HIDDEN"})

    look: EnumProperty(
        name="Look",
        items=(("game", "Game", "Unlit, coloured by the pictures as the game draws them"),
               ("lit", "Lit", "Shaded by the scene's lights")),
        default="game")
    texture_filter: EnumProperty(
        name="Texture Filter",
        items=(("linear", "Linear", "Smooth, with mipmaps"),
               ("nearest", "Nearest", "Whole texels, as the game's pictures were drawn")),
        default="linear")
    textures: BoolProperty(
        name="Textures",
        description="Embed the pictures of the track's texture archive",
        default=True)

    def execute(self, context):
        scene = context.scene
        track = os.path.abspath(bpy.path.abspath(self.filepath))
        if scene_keys.track_of(scene) and scene_keys.collection_of(scene) is not None:
            self.report({"ERROR"}, f"This scene already holds {scene_keys.track_of(scene)}: "
                        "import another track into a new scene (New Scene, beside the scene's "
                        "name) or a new file")
            return {"CANCELLED"}
        try:
            program = converter.usable_converter(preferences.converter_setting(context),
                                                 preferences.addon_version())
            with converter.temporary_folder() as folder:
                glb = self.convert(program, track, folder)
                if glb is None:
                    return {"CANCELLED"}
                self.import_track(context, track, glb)
        except converter.ConverterError as error:
            self.report({"ERROR"}, str(error))
            return {"CANCELLED"}
        except (RuntimeError, ValueError, OSError) as error:
            self.report({"ERROR"}, f"Cannot import {track}: {error}")
            return {"CANCELLED"}
        return {"FINISHED"}

    def convert(self, program, track, folder):
        """The .glb that the converter made of the track in `folder`, or
        None when it failed."""
        status, output, errors = converter.run(conversion_arguments(program, track, folder, self))
        if not converter.report_run(self.report, status, output, errors):
            return None
        written = glob.glob(os.path.join(glob.escape(folder), "*", "*.glb"))
        if len(written) != 1:
            raise RuntimeError(f"the converter wrote {len(written)} .glb files instead of one")
        return written[0]

    def import_track(self, context, track, glb):
        scene = context.scene
        frame_seconds = gltf.scene_extras(glb).get(scene_keys.FRAME_SECONDS)
        if isinstance(frame_seconds, (int, float)) and frame_seconds > 0:
            set_frame_rate(scene, frame_seconds)
        name = os.path.splitext(os.path.basename(track))[0]
        collection = bpy.data.collections.new(name)
        scene.collection.children.link(collection)
        before = set(scene.collection.objects)
        try:
            if gltf.import_glb(glb) != {"FINISHED"}:
                raise RuntimeError("Blender's glTF importer did not finish")
        finally:
            move_objects(set(scene.collection.objects) - before, scene.collection, collection)
        set_frame_range(scene, collection.all_objects)
        scene[scene_keys.TRACK_PATH] = track
        scene[scene_keys.COLLECTION] = collection.name
        self.report({"INFO"}, f"Imported {track} into the collection {collection.name}")


def menu_entry(menu, context):
    menu.layout.operator(ImportTrack.bl_idname, text="Need for Speed track (.TRK)")
