# Morvane's Blender add-on: imports a track of Need for Speed II (SE) or
# Need for Speed 3 PlayStation through morvane-convert and Blender's glTF
# importer, and writes the edits made in Blender back into new copies of
# the track's files. A legacy add-on (bl_info) for Blender 3.4 to 4.x and an
# extension (blender_manifest.toml) for 4.2 and later, in one package. The
# build writes the project's version into both.

bl_info = {
    "name": "Morvane: Need for Speed tracks",
    "author": "The Morvane developers",
    "version": (0, 0, 0),
    "blender": (3, 4, 0),
    "location": "File > Import > Need for Speed track (.TRK), "
                "File > Export > Need for Speed track edits (.TRK)",
    "description": "Imports Need for Speed II (SE) and Need for Speed 3 PlayStation tracks "
                   "and writes their edits back, with morvane-convert",
    "category": "Import-Export",
}

import bpy  # noqa: E402

from . import preferences, track_export, track_import  # noqa: E402

CLASSES = (preferences.MorvanePreferences, track_import.ImportTrack,
           track_export.ExportTrackEdits)


def register():
    for cls in CLASSES:
        bpy.utils.register_class(cls)
    bpy.types.TOPBAR_MT_file_import.append(track_import.menu_entry)
    bpy.types.TOPBAR_MT_file_export.append(track_export.menu_entry)


def unregister():
    bpy.types.TOPBAR_MT_file_export.remove(track_export.menu_entry)
    bpy.types.TOPBAR_MT_file_import.remove(track_import.menu_entry)
    for cls in reversed(CLASSES):
        bpy.utils.unregister_class(cls)
