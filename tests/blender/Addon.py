# The Blender add-on, as a modder uses it: installs its zip (as a legacy
# add-on before Blender 4.2, as an extension from 4.2 on) and checks its
# menu entries and its version, the converter's. Then, for a composed track
# of each game: imports it with the add-on's operator and checks what came
# in against the converter's own .glb of the track (objects, materials, the
# scene's custom properties, the frame rate, packed pictures, the
# converter's log in the reports) and that a second import into the scene
# is refused; exports a refused edit (a rotated object), which must show
# the converter's message as an error report and write nothing; and exports
# the edits that EditAndApply.py makes (points moved, an object moved, a
# material changed, a block of a picture painted), from Edit Mode, which
# must report them and write a new track and archive with exactly those
# edits. Every export must leave the scene as it was. Last, a missing or
# too old converter, set in the preferences, beside the add-on or on PATH,
# gives one error; a track that cannot be converted gives error reports,
# the converter's failure last.
#
#   blender -b --factory-startup --python-exit-code 1 --python Addon.py -- \
#       ADDON.zip MORVANE_CONVERT MORVANE_SAMPLE_TRACK WORK_FOLDER
#
# The add-on is installed into Blender user folders in WORK_FOLDER, which
# the script empties first. Runs in Blender 3.4 and 4.x. Start Blender with
# Debian's /usr/bin first on PATH (see ImportGlb.py).
import contextlib
import glob
import importlib
import io
import json
import math
import os
import re
import shutil
import stat
import struct
import subprocess
import sys
import tempfile

import addon_utils
import bpy
from mathutils import Quaternion

# EditAndApply.py, imported from beside this script, leaves no cache there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

ADDON = "morvane_track"
TRACKS = ("TR00.TRK", "ZZZTR00.TRK")
ROTATION = math.radians(30)


def install(zip_path, work):
    """Installs and enables the add-on into folders of the test's own: from
    4.2 on as an extension, into a repository there; before, as a legacy
    add-on, into the user scripts folder, which Blender looks up when it
    installs. Returns the add-on's module name."""
    folder = os.path.join(work, "user")
    if bpy.app.version >= (4, 2, 0):
        bpy.context.preferences.extensions.repos.new(
            name="Morvane test", module="morvane_test", source="USER",
            custom_directory=os.path.join(folder, "extensions"))
        bpy.ops.extensions.package_install_files(filepath=zip_path, repo="morvane_test",
                                                 enable_on_install=True)
        return "bl_ext.morvane_test." + ADDON
    os.environ["BLENDER_USER_SCRIPTS"] = os.path.join(folder, "scripts")
    bpy.ops.preferences.addon_install(filepath=zip_path, overwrite=True)
    bpy.ops.preferences.addon_enable(module=ADDON)
    return ADDON


def run_operator(operator, **arguments):
    """Runs an operator; returns its result and the reports Blender printed
    for it ("Info: ...", "Error: ..."). Error reports come out of bpy.ops
    as a RuntimeError."""
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        try:
            result = operator(**arguments)
        except RuntimeError:
            result = {"CANCELLED"}
    reports = [line for line in printed.getvalue().splitlines()
               if line.startswith(("Info: ", "Warning: ", "Error: "))]
    return result, reports


def converter_version(convert):
    text = subprocess.run([convert, "--version"], capture_output=True, text=True).stdout
    return tuple(int(n) for n in re.fullmatch(r"v([\d.]+)\s*", text).group(1).split("."))


def installation_faults(zip_path, module, convert):
    faults = []
    if bpy.app.version >= (4, 2, 0):
        # Blender's own check of an extension's zip, as its platform runs it.
        validation = subprocess.run([bpy.app.binary_path, "--factory-startup", "--command",
                                     "extension", "validate", zip_path],
                                    capture_output=True, text=True)
        if validation.returncode != 0:
            faults.append(f"the extension is not valid: {validation.stdout}{validation.stderr}")
    version = tuple(addon_utils.module_bl_info(sys.modules[module])["version"])
    wanted = converter_version(convert)
    if version != wanted + (0,) * (len(version) - len(wanted)):
        faults.append(f"add-on version {version}, converter version {wanted}")
    for menu, operator in [(bpy.types.TOPBAR_MT_file_import, "track_import"),
                           (bpy.types.TOPBAR_MT_file_export, "track_export")]:
        entries = [f.__module__ for f in menu._dyn_ui_initialize()]
        if f"{module}.{operator}" not in entries:
            faults.append(f"{menu.__name__} has no entry of {operator}: {entries}")
    return faults


def read_glb_json(path):
    with open(path, "rb") as glb:
        data = glb.read()
    length = struct.unpack_from("<I", data, 12)[0]
    return json.loads(data[20:20 + length])


def expected_import(convert, track, work):
    """What the import should give: the converter's own .glb of the track."""
    folder = os.path.join(work, "expected")
    subprocess.run([convert, "--format", "glb", "-q", "-o", folder, track], check=True)
    [glb] = glob.glob(os.path.join(folder, "*", "*.glb"))
    gltf = read_glb_json(glb)
    return {
        "objects": {node["name"] for node in gltf["nodes"]},
        "materials": {material["name"] for material in gltf["materials"]},
        "images": len(gltf["images"]),
        "extras": gltf["scenes"][gltf.get("scene", 0)]["extras"],
        "animated": len(gltf.get("animations", [])) > 0,
    }


def import_faults(track, expected, reports, temporary):
    scene = bpy.context.scene
    name = os.path.basename(track)[:-4]
    faults = []
    collection = bpy.data.collections.get(name)
    objects = {o.name for o in collection.all_objects} if collection else set()
    if objects != expected["objects"] or set(scene.collection.objects):
        faults.append(f"objects {sorted(objects)} in the collection {name} and "
                      f"{[o.name for o in scene.collection.objects]} beside it, "
                      f"expected {sorted(expected['objects'])}")
    materials = {m.name for m in bpy.data.materials}
    if materials != expected["materials"]:
        faults.append(f"materials {sorted(materials)}, expected {sorted(expected['materials'])}")
    if len(bpy.data.images) != expected["images"] or any(
            image.packed_file is None for image in bpy.data.images):
        faults.append(f"{len(bpy.data.images)} images, "
                      f"{sum(i.packed_file is None for i in bpy.data.images)} not packed; "
                      f"expected {expected['images']} packed")
    properties = {key: scene[key] for key in scene.keys()}
    wanted = dict(expected["extras"], morvaneTrackPath=track, morvaneCollection=name)
    if properties != wanted:
        faults.append(f"scene properties {properties}, expected {wanted}")
    rate = scene.render.fps / scene.render.fps_base
    if abs(rate * expected["extras"]["frameSeconds"] - 1) > 1e-9:
        faults.append(f"{rate} frames per second, expected 1/{expected['extras']['frameSeconds']}")
    keys = [key.co.x for action in bpy.data.actions for curve in action.fcurves
            for key in curve.keyframe_points]
    if expected["animated"] != bool(keys) or any(abs(k - round(k)) > 1e-4 for k in keys):
        faults.append(f"keys at frames {keys}, expected whole frames")
    if not any(line == "Info: Conversion complete, please exit." for line in reports):
        faults.append(f"the converter's log is not in the reports: {reports}")
    if os.listdir(temporary):
        faults.append(f"temporary files left: {os.listdir(temporary)}")
    return faults


def second_import_faults(track):
    """A scene holds one track: a second import is one error, and the first
    track stays the scene's."""
    before = scene_state()
    result, reports = run_operator(bpy.ops.import_scene.morvane_track, filepath=track)
    faults = [f"second import: {change}" for change in changes(before, scene_state())]
    if result != {"CANCELLED"} or len(reports) != 1 or "already holds" not in reports[0]:
        faults.append(f"second import: {result}, {reports}; expected one error")
    return faults


def scene_state():
    """Everything an export must leave as it was."""
    scene = bpy.context.scene
    view_layer = bpy.context.view_layer
    return {
        "objects": {o.name: (o.parent and o.parent.name, [list(row) for row in o.matrix_basis],
                             sorted(c.name for c in o.users_collection), o.data and o.data.name,
                             o.select_get(), o.mode)
                    for o in scene.objects},
        "meshes": {m.name: ([tuple(v.co) for v in m.vertices],
                            [tuple(p.vertices) for p in m.polygons],
                            [p.material_index for p in m.polygons],
                            [m.name for m in m.materials],
                            {layer.name: [tuple(c.uv) for c in layer.data]
                             for layer in m.uv_layers},
                            sorted(a.name for a in m.attributes))
                   for m in bpy.data.meshes},
        "images": pictures(),
        "keys": {a.name: [tuple(k.co) for c in a.fcurves for k in c.keyframe_points]
                 for a in bpy.data.actions},
        "scene": ({key: scene[key] for key in scene.keys()}, scene.frame_current,
                  scene.frame_start, scene.frame_end, scene.render.fps, scene.render.fps_base),
        "view layer": (view_layer.active_layer_collection.name,
                       view_layer.objects.active and view_layer.objects.active.name),
        "data": {kind: sorted(item.name for item in getattr(bpy.data, kind))
                 for kind in ("objects", "meshes", "materials", "images", "collections",
                              "actions", "scenes")},
    }


def changes(before, after):
    return [f"{part} changed" for part in before if before[part] != after[part]]


def refused_export_faults(work):
    """A rotated object is refused: one error report, nothing written. An
    animated object moved without a key, which the glTF exporter's look at
    the first frame would undo, must stay where the modder put it."""
    placed = next(o for o in bpy.data.objects
                  if o.parent is not None and o.animation_data is None)
    kept = placed.rotation_quaternion.copy()
    # The importer gives objects quaternion rotations.
    placed.rotation_quaternion = Quaternion((0, 0, 1), ROTATION) @ kept
    animated = next(o for o in bpy.data.objects if o.animation_data is not None)
    animated.location.x += 1
    before = scene_state()
    folder = os.path.join(work, "refused")
    result, reports = run_operator(bpy.ops.export_scene.morvane_track_edits, directory=folder)
    faults = [f"refused export: {change}" for change in changes(before, scene_state())]
    errors = [line for line in reports if line.startswith("Error: ")]
    if result != {"CANCELLED"} or len(errors) != 1 or "rotat" not in errors[0]:
        faults.append(f"refused export: {result}, {reports}; expected one error on the rotation")
    if os.path.exists(folder):
        faults.append(f"refused export: {folder} written")
    placed.rotation_quaternion = kept
    animated.location.x -= 1
    return faults


def pictures():
    """Every image's texels as bytes."""
    return {image.name: [round(v * 255) for v in image.pixels] for image in bpy.data.images}


def edit_in_edit_mode(edits):
    """The edits of EditAndApply.py and its painted block of picture 0003,
    left in Edit Mode of the moved points' object, where a modder exports
    from, with a cube beside the track, as in Blender's startup scene: the
    export writes the track's collection alone."""
    chosen = edits.edit_track()
    edits.paint_block()
    cube = bpy.data.objects.new("Cube", bpy.data.meshes.new("Cube"))
    bpy.context.scene.collection.objects.link(cube)
    bpy.context.view_layer.objects.active = bpy.data.objects["0002"]
    bpy.data.objects["0002"].select_set(True)
    bpy.ops.object.mode_set(mode="EDIT")
    return chosen


def painted_faults(convert, track, applied, work, painted):
    """The new track, converted again with its new archive beside it, has
    the pictures as they were painted in the scene."""
    folder = os.path.join(work, "painted")
    os.makedirs(folder)
    for file in os.listdir(applied):
        shutil.copy(os.path.join(applied, file), folder)
    subprocess.run([convert, "--format", "glb", "-q",
                    os.path.join(folder, os.path.basename(track))], check=True)
    bpy.ops.wm.read_homefile(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=glob.glob(os.path.join(folder, "*", "*.glb"))[0])
    converted = pictures()
    return [f"painted: picture {name} is not as painted" for name in painted
            if converted.get(name) != painted[name]]


def game_faults(convert, tracks, work, temporary):
    faults = []
    edits = None
    for name in TRACKS:
        track = os.path.join(tracks, name)
        folder = os.path.join(work, name[:-4])
        os.makedirs(folder)
        bpy.ops.wm.read_homefile(use_empty=True)
        result, reports = run_operator(bpy.ops.import_scene.morvane_track, filepath=track)
        found = [] if result == {"FINISHED"} else [f"import {result}: {reports}"]
        found += import_faults(track, expected_import(convert, track, folder), reports,
                               temporary)
        found += second_import_faults(track)
        found += refused_export_faults(folder)
        # Imported only now: it sets numpy's alias itself, which the add-on's
        # first import must do on its own.
        edits = edits or importlib.import_module("EditAndApply")
        original = edits.state()
        chosen = edit_in_edit_mode(edits)
        painted = pictures()
        before = scene_state()
        applied = os.path.join(folder, "applied")
        result, reports = run_operator(bpy.ops.export_scene.morvane_track_edits,
                                       directory=applied)
        found += [f"export: {change}" for change in changes(before, scene_state())]
        if result != {"FINISHED"} or reports[-1] != f"Info: The edited track is in {applied}":
            found.append(f"export {result}: {reports}")
        lines = [line[len("Info: "):] for line in reports[:-1]]
        found += edits.edit_report_faults(lines, chosen[1])
        picture = (rf".*: picture 3 \(entry 3 \(\"0003\"\)\): {len(edits.PAINTED)} "
                   r"texels written; .*")
        if not any(re.fullmatch(picture, line) for line in lines):
            found.append(f"export: report {lines}, no line matching {picture}")
        if os.listdir(temporary):
            found.append(f"temporary files left: {os.listdir(temporary)}")
        if result == {"FINISHED"}:
            found += edits.new_track_faults(convert, track, applied, folder, original, chosen)
            found += painted_faults(convert, track, applied, folder, painted)
        faults += [f"{name}: {fault}" for fault in found]
    return faults


def failed_import_faults(tracks, work):
    """A track that the converter cannot convert (its .COL file missing) is
    an error report naming what is missing, the last report, and nothing
    comes in."""
    lone = os.path.join(work, "lone", TRACKS[0])
    os.makedirs(os.path.dirname(lone))
    shutil.copy(os.path.join(tracks, TRACKS[0]), lone)
    bpy.ops.wm.read_homefile(use_empty=True)
    result, reports = run_operator(bpy.ops.import_scene.morvane_track, filepath=lone)
    if result != {"CANCELLED"} or not reports or not reports[-1].startswith("Error: ") \
            or ".COL" not in reports[-1] or bpy.data.objects or bpy.context.scene.keys():
        return [f"import without .COL: {result}, {reports}; expected an error naming it"]
    return []


def write_program(path, version):
    """A stand-in converter that prints `version` for --version."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as program:
        program.write(f"#!/bin/sh\necho v{version}\n")
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
    return path


def converter_lookup_faults(module, convert, tracks, work):
    """A converter missing or too old where the add-on looks gives one error,
    naming where it looked or what it found; nothing is imported."""
    needed = ".".join(str(n) for n in converter_version(convert))
    old = write_program(os.path.join(work, "old", "morvane-convert"), "0.1")
    beside = os.path.join(os.path.dirname(sys.modules[module].__file__), "morvane-convert")
    missing = os.path.join(work, "nowhere", "morvane-convert")
    # (converter in the preferences, PATH, a converter beside the add-on, error)
    cases = [
        (missing, "", False, f"{missing}, does not exist"),
        (old, "", False, f"{old} has version 0.1; this add-on needs morvane-convert {needed}"),
        ("", "", False, "Cannot find morvane-convert"),
        ("", os.path.dirname(old), False, f"{old} has version 0.1"),
        ("", os.path.dirname(old), True, f"{beside} has version 0.1"),
    ]
    preferences = bpy.context.preferences.addons[module].preferences
    path = os.environ["PATH"]
    faults = []
    for setting, search_path, put_beside, wanted in cases:
        bpy.ops.wm.read_homefile(use_empty=True)
        preferences.converter = setting
        os.environ["PATH"] = search_path
        if put_beside:
            shutil.copy(old, beside)
        result, reports = run_operator(bpy.ops.import_scene.morvane_track,
                                       filepath=os.path.join(tracks, TRACKS[0]))
        if put_beside:
            os.remove(beside)
        if result != {"CANCELLED"} or len(reports) != 1 or wanted not in reports[0] \
                or bpy.data.objects:
            faults.append(f"converter {setting!r}, PATH {search_path!r}, beside {put_beside}: "
                          f"{result}, {reports}; expected one error with {wanted!r}")
    os.environ["PATH"] = path
    preferences.converter = convert
    return faults


def main():
    zip_path, convert, sample_track, work = sys.argv[sys.argv.index("--") + 1:]
    shutil.rmtree(work, ignore_errors=True)
    temporary = os.path.join(work, "temporary")
    os.makedirs(temporary)
    tracks = os.path.join(work, "tracks")
    subprocess.run([sample_track, tracks], check=True)
    tempfile.tempdir = temporary
    module = install(zip_path, work)
    faults = installation_faults(zip_path, module, convert)
    bpy.context.preferences.addons[module].preferences.converter = convert
    faults += game_faults(convert, tracks, work, temporary)
    faults += failed_import_faults(tracks, work)
    faults += converter_lookup_faults(module, convert, tracks, work)
    for fault in faults:
        print(f"Addon: {fault}")
    if faults:
        raise SystemExit(1)
    print(f"Addon: installed, {len(TRACKS)} tracks imported, edited and exported")


main()
