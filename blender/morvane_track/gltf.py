# Blender's own glTF importer and exporter, run with the settings that the
# way back needs, in every Blender from 3.4 on.
import json
import struct

import bpy

# The importer's defaults already keep what the way back needs; these are
# the ones it depends on. Pictures are packed into the .blend file, since
# the .glb is a temporary file.
IMPORT_SETTINGS = {
    "merge_vertices": False,
    "import_pack_images": True,
}

# Custom properties carry the track's identity and the nodes' origins;
# animations go out at their own keys (no resampling, no keys dropped as
# duplicates, none clipped to the playback range); pictures as PNG, the
# type they came in, painted or not; the track's collection alone, of this
# scene alone; nothing remembered in the scene.
EXPORT_SETTINGS = {
    "export_format": "GLB",
    "export_image_format": "AUTO",
    "export_extras": True,
    "export_force_sampling": False,
    "export_optimize_animation_size": False,
    "export_frame_range": False,
    "export_current_frame": False,
    "export_apply": False,
    "export_yup": True,
    "export_texcoords": True,
    "export_animations": True,
    "use_selection": False,
    "use_visible": False,
    "use_renderable": False,
    "use_active_collection": True,
    "use_active_collection_with_nested": True,
    "use_active_scene": True,
    "will_save_settings": False,
}

GLB_MAGIC = 0x46546C67
JSON_CHUNK = 0x4E4F534A


def known_settings(operator, settings):
    """The settings that this Blender's operator has. One that a Blender
    lacks is one whose behaviour it lacks too: export_optimize_animation_size
    before 3.6 never drops keys."""
    names = {p.identifier for p in operator.get_rna_type().properties}
    return {name: value for name, value in settings.items() if name in names}


def restore_numpy_bool():
    """Debian 12's Blender 3.4 runs on Debian's numpy 1.24, which no longer
    has the alias numpy.bool that its glTF importer uses."""
    import warnings

    import numpy

    with warnings.catch_warnings():
        # numpy 1.24 warns that the name will come back as numpy's own type.
        warnings.simplefilter("ignore", FutureWarning)
        if not hasattr(numpy, "bool"):
            numpy.bool = bool


def import_glb(path):
    restore_numpy_bool()
    operator = bpy.ops.import_scene.gltf
    return operator(filepath=path, **known_settings(operator, IMPORT_SETTINGS))


def export_glb(path):
    operator = bpy.ops.export_scene.gltf
    return operator(filepath=path, **known_settings(operator, EXPORT_SETTINGS))


def scene_extras(path):
    """The extras of the default scene of a .glb file (the converter's own,
    just written), or an empty dict when it has none."""
    with open(path, "rb") as glb:
        header = glb.read(20)
        if len(header) < 20:
            raise ValueError(f"{path}: shorter than a .glb header")
        magic, _, _, length, kind = struct.unpack("<IIIII", header)
        if magic != GLB_MAGIC or kind != JSON_CHUNK:
            raise ValueError(f"{path}: not a .glb file")
        gltf = json.loads(glb.read(length))
    scenes = gltf.get("scenes") or [{}]
    scene = scenes[gltf.get("scene", 0)]
    return scene.get("extras") or {}
