# The way back through Blender, as a modder takes it: converts the sample
# track (with its picture archive) and a generated track to .glb, imports
# each with Blender's own glTF importer, edits it by Python as a modder edits
# it in the viewport, exports with Blender's glTF exporter and runs
# morvane-convert --apply; each case checks the exit status and the report.
#
# - An edit (every copy of one track point moved, a placed object moved, one
#   polygon given another of the track's materials) exported with Blender's
#   defaults applies; converting the new track and importing it again shows
#   exactly the edited point, object and face changed (the point within the
#   file's unit of 1/256).
# - Apply All Transforms, a seam point moved in one superblock only: refused,
#   naming the way back, with nothing written.
# - An animated object moved with G: Blender exports it at its keys' places,
#   so nothing of the move reaches the file (no change); moved and keyed
#   (I), its key moves. Stopped (every key on its first key's place, which
#   Blender 4 exports as two keys): its keys move.
# - A picture painted (a block of texels of "0003"), exported with
#   Blender's defaults, applies into a new TR000.QFS; converting the new
#   track writes 0003.bmp with the new texels and every other picture's
#   image as before. A texel of "0000" repainted applies too, its colour
#   loss in the 8-bit picture's palette reported.
# - Blender's startup scene kept: applies, its Cube left out and named.
# - Merge by Distance on a track with triangles without area: applies, the
#   removed triangles kept.
# - A .gltf export (with its .bin beside it): applies.
#
#   blender -b --factory-startup --python-exit-code 1 --python EditAndApply.py -- \
#       MORVANE_CONVERT TRACKS_FOLDER WORK_FOLDER
#
# TRACKS_FOLDER is what morvane-sample-track --generated writes. Runs in
# Blender 3.4 and 4.x. Start Blender with Debian's /usr/bin first on PATH
# (see ImportGlb.py).
import glob
import os
import re
import shutil
import subprocess
import sys

import numpy

# Debian 12's numpy 1.24 dropped the alias that Blender 3.4's glTF importer uses.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

# Blender's axes (Z up); the records get (x, z, y) of it in 1/256 steps.
POINT_MOVE = Vector((0.5, 0.25, -1.0))
OBJECT_MOVE_X = 2.0
VERTEX_STEP = 1 / 256
POSITION_STEP = 1 / 65536


def import_glb(path, startup=False):
    # The factory startup file (Blender runs with --factory-startup), with
    # the preferences kept: the add-on's test enables the add-on there.
    bpy.ops.wm.read_homefile(use_empty=not startup)
    if bpy.ops.import_scene.gltf(filepath=path) != {"FINISHED"}:
        raise SystemExit(f"cannot import {path}")


def export(path, **settings):
    bpy.ops.export_scene.gltf(filepath=path, **settings)


def superblocks():
    return [o for o in bpy.data.objects if re.fullmatch(r"\d{4}", o.name)]


def polygon_of_face(mesh, face):
    """The polygon number that the second UV map (TEXCOORD_1) gives a face."""
    return round(mesh.uv_layers[1].data[face.loop_start].uv[0])


def spot_copies(spot):
    """Every superblock object's vertices on the spot: a seam point's copies."""
    return {o.name: [v for v in o.data.vertices if (v.co - spot).length < 1e-5]
            for o in superblocks()}


def seam_spot(across):
    """The first spot of superblock 0002 whose copies lie in two superblock
    objects (across) or in 0002 alone."""
    for vertex in bpy.data.objects["0002"].data.vertices:
        copies = {name: found for name, found in spot_copies(vertex.co).items() if found}
        if (len(copies) > 1) == across:
            return vertex.co.copy(), copies
    raise SystemExit("no such spot")


def move(vertices, by):
    for vertex in vertices:
        vertex.co += by


def state():
    """What the edit's checks compare: every superblock's vertices, every
    object's location at the first key and the materials of superblock 1's
    faces by polygon."""
    bpy.context.scene.frame_set(0)
    track = bpy.data.objects["0001"]
    return {
        "vertices": {o.name: [v.co.copy() for v in o.data.vertices] for o in superblocks()},
        "locations": {o.name: o.location.copy() for o in bpy.data.objects},
        "materials": {
            polygon_of_face(track.data, f): track.material_slots[f.material_index].material.name
            for f in track.data.polygons
        },
    }


def animated():
    return next(o for o in bpy.data.objects if o.animation_data is not None)


def edit_track():
    """Every copy of one point moved (in every superblock that has one), a
    placed object moved, one polygon (both triangles of a quad) given
    another material; returns what they chose."""
    spot, copies = seam_spot(across=True)
    for vertices in copies.values():
        move(vertices, POINT_MOVE)
    for o in superblocks():
        o.data.update()

    placed = next(o for o in bpy.data.objects
                  if o.parent is not None and o.animation_data is None)
    placed.location.x += OBJECT_MOVE_X

    track = bpy.data.objects["0001"]
    polygon = polygon_of_face(track.data, track.data.polygons[0])
    faces = [f for f in track.data.polygons if polygon_of_face(track.data, f) == polygon]
    current = faces[0].material_index
    other = next(i for i, slot in enumerate(track.material_slots)
                 if slot.material.name != track.material_slots[current].material.name)
    for face in faces:
        face.material_index = other
    track.data.update()
    return spot, placed.name, polygon, track.material_slots[other].material.name


def apply_all_transforms():
    bpy.ops.object.select_all(action="SELECT")
    bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)


def move_seam_on_one_side():
    _, copies = seam_spot(across=True)
    move(copies["0002"], POINT_MOVE)
    bpy.data.objects["0002"].data.update()


def move_animated_with_g():
    animated().location.x += 3


def move_animated_and_key():
    balloon = animated()
    balloon.location.x += 3
    balloon.keyframe_insert("location", frame=bpy.context.scene.frame_current)


def stop_animated():
    """The animated object of the most keys stopped: every key on its first
    key's place (Blender 4 exports such a channel as two keys)."""
    objects = [o for o in bpy.data.objects if o.animation_data is not None]
    stopped = max(objects, key=lambda o: len(o.animation_data.action.fcurves[0].keyframe_points))
    for curve in stopped.animation_data.action.fcurves:
        first = curve.keyframe_points[0].co[1]
        for key in curve.keyframe_points:
            key.co[1] = key.handle_left[1] = key.handle_right[1] = first
        curve.update()


def repaint_picture():
    image = bpy.data.images["0000"]
    pixels = list(image.pixels)
    pixels[0] = 1 - pixels[0]
    image.pixels = pixels
    image.update()


# The block that check_reskin paints white, in the picture's texels from
# its top-left corner.
PAINTED = [(x, y) for y in range(2, 6) for x in range(1, 5)]


def paint_block():
    image = bpy.data.images["0003"]
    width, height = image.size
    pixels = list(image.pixels)
    for x, y in PAINTED:
        k = 4 * ((height - 1 - y) * width + x)  # Blender's rows go up from the bottom
        pixels[k:k + 4] = [1.0, 1.0, 1.0, 1.0]
    image.pixels = pixels
    image.update()


def image_texels(path):
    """An image file's texels as Blender reads it, top row first."""
    image = bpy.data.images.load(path)
    width, height = image.size
    pixels = [round(v * 255) for v in image.pixels]
    bpy.data.images.remove(image)
    return {(x, y): tuple(pixels[4 * ((height - 1 - y) * width + x):][:4])
            for y in range(height) for x in range(width)}


def check_reskin(convert, track, glb, work):
    """A picture painted in Blender, exported with the defaults and applied:
    the new track's conversion shows the new texels, and the other pictures
    as they were."""
    import_glb(glb)
    paint_block()
    result, applied = export_and_apply(convert, track, work, "painted")
    if result.returncode != 0:
        return [f"painted: exit {result.returncode}: {result.stderr}"]
    faults = check_report("painted", result.stdout.splitlines(),
                          [rf"TR000\.QFS: picture 3 \(entry 3 \(\"0003\"\)\): {len(PAINTED)} "
                           r"texels written; from .*painted\.glb, image \"0003\" of material "
                           r"\"Surf__003\""])
    folder, name = os.path.split(track)
    files = [name, name[:-4] + ".COL", name[:-4] + "0.QFS"]
    converted = {}
    for side, source in [("before", folder), ("after", applied)]:
        copy = os.path.join(work, "painted-" + side)
        os.makedirs(copy)
        for file in files:
            shutil.copy(os.path.join(source, file), copy)
        run([convert, "-q", os.path.join(copy, name)])
        converted[side] = os.path.join(copy, name[:-4] + "0")
    for image in sorted(os.listdir(converted["before"])):
        if not image.endswith(".bmp"):
            continue
        with open(os.path.join(converted["before"], image), "rb") as f:
            old = f.read()
        with open(os.path.join(converted["after"], image), "rb") as f:
            new = f.read()
        if image != "0003.bmp":
            if new != old:
                faults.append(f"painted: {image} changed")
            continue
        old_texels = image_texels(os.path.join(converted["before"], image))
        new_texels = image_texels(os.path.join(converted["after"], image))
        for at, texel in new_texels.items():
            expected = (255, 255, 255, 255) if at in PAINTED else old_texels[at]
            if texel != expected:
                faults.append(f"painted: texel {at} of {image} is {texel}, expected {expected}")
    return faults


def merge_by_distance():
    bpy.ops.object.select_all(action="SELECT")
    bpy.context.view_layer.objects.active = superblocks()[0]
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.mesh.remove_doubles()
    bpy.ops.object.mode_set(mode="OBJECT")


def run(arguments):
    return subprocess.run(arguments, capture_output=True, text=True)


def export_and_apply(convert, track, work, name):
    """Exports with Blender's defaults as NAME.glb and applies it into the
    folder NAME; returns the run and the folder."""
    edited = os.path.join(work, name + ".glb")
    export(edited, export_format="GLB")
    applied = os.path.join(work, name)
    return run([convert, "--apply", edited, track, "-o", applied]), applied


def check_report(name, lines, patterns):
    """Every line matches one of the patterns, and every pattern a line."""
    faults = []
    if not all(any(re.fullmatch(p, line) for p in patterns) for line in lines) or \
            not all(any(re.fullmatch(p, line) for line in lines) for p in patterns):
        faults.append(f"{name}: report {lines}, expected lines matching {patterns}")
    return faults


def case(convert, track, glb, work, name, edit, status, patterns, startup=False,
         settings=None, suffix=".glb"):
    """Imports, edits, exports and applies; checks the status and the lines
    (of the report, or of the refusal) and that a refusal writes nothing."""
    import_glb(glb, startup)
    edit()
    path = os.path.join(work, name + suffix)
    export(path, **(settings or {"export_format": "GLB"}))
    out = os.path.join(work, name)
    result = run([convert, "--apply", path, track, "-o", out])
    lines = (result.stdout if status == 0 else result.stderr).splitlines()
    if status != 0:
        lines = [line.split(": ", 2)[-1] for line in lines]
    faults = check_report(name, lines, patterns)
    if result.returncode != status:
        faults.append(f"{name}: exit {result.returncode} ({result.stderr!r}), expected {status}")
    if os.path.exists(out) != (status == 0):
        faults.append(f"{name}: the output folder {'is missing' if status == 0 else 'exists'}")
    return faults


def edit_report_faults(lines, placed):
    """What is wrong with the report of edit_track()'s edits."""
    superblock, object_number = placed.split(" object ")
    faults = []
    for wanted in [r"superblock \d+: 1 point moved( \(\d+ vertex records\))?(, .*)?",
                   r"superblock 1: (.*, )?1 polygon re-textured",
                   rf"superblock {int(superblock)}: object {object_number} moved"]:
        if not any(re.fullmatch(wanted, line) for line in lines):
            faults.append(f"edit: report {lines}, no line matching {wanted}")
    return faults


def new_track_faults(convert, track, applied, work, before, chosen):
    """The track that the edits edit_track() chose were applied to, in the
    folder `applied`, converted again and imported again: exactly the edited
    point, object and face changed from the state `before`."""
    spot, placed, polygon, material = chosen
    faults = []
    again = os.path.join(work, "again")
    os.makedirs(again)
    # The new .TRK and .COL (and archives), named as the originals.
    for file in os.listdir(applied):
        shutil.copy(os.path.join(applied, file), again)
    run([convert, "--format", "glb", "--no-textures", "-q", "-o", again,
         os.path.join(again, os.path.basename(track))])
    import_glb(*glob.glob(os.path.join(again, "*", "*.glb")))
    after = state()

    for object_name, vertices in before["vertices"].items():
        for old, new in zip(vertices, after["vertices"][object_name]):
            moved = (old - spot).length < 1e-5
            expected = old + POINT_MOVE if moved else old
            if (new - expected).length > (VERTEX_STEP if moved else 1e-6):
                faults.append(f"{object_name}: vertex at {tuple(old)} is at {tuple(new)}, "
                              f"expected {tuple(expected)}")
    for object_name, old in before["locations"].items():
        expected = old + Vector((OBJECT_MOVE_X, 0, 0)) if object_name == placed else old
        if (after["locations"][object_name] - expected).length > POSITION_STEP:
            faults.append(f"{object_name} is at {tuple(after['locations'][object_name])}, "
                          f"expected {tuple(expected)}")
    for number, old in before["materials"].items():
        expected = material if number == polygon else old
        if after["materials"][number] != expected:
            faults.append(f"polygon {number} has {after['materials'][number]}, expected {expected}")
    return faults


def check_edit(convert, track, glb, work):
    """The edit through Blender's default export, applied, converted again
    and imported again: exactly the edited point, object and face changed."""
    import_glb(glb)
    before = state()
    chosen = edit_track()
    result, applied = export_and_apply(convert, track, work, "edited")
    if result.returncode != 0:
        return [f"edit: exit {result.returncode}: {result.stderr}"]
    return (edit_report_faults(result.stdout.splitlines(), chosen[1])
            + new_track_faults(convert, track, applied, work, before, chosen))


def convert_track(convert, tracks, work, stem, archive):
    folder = os.path.join(work, stem)
    os.makedirs(folder)
    for file in [stem + ".TRK", stem + ".COL"] + ([archive] if archive else []):
        shutil.copy(os.path.join(tracks, file), folder)
    run([convert, "--format", "glb", "-q", os.path.join(folder, stem + ".TRK")])
    return os.path.join(folder, stem + ".TRK"), os.path.join(folder, stem + "0", stem + ".glb")


def main():
    convert, tracks, work = sys.argv[sys.argv.index("--") + 1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    track, glb = convert_track(convert, tracks, work, "TR00", "TR000.QFS")
    generated, generated_glb = convert_track(convert, tracks, work, "TR01", None)

    faults = check_edit(convert, track, glb, work)
    faults += check_reskin(convert, track, glb, work)
    no_edit = lambda: None  # noqa: E731
    for name, edit, status, patterns, extra in [
            ("apply-all-transforms", apply_all_transforms, 1,
             [r".*moved whole by the object's place \(Object > Apply > All Transforms or "
              r"Location, .*; nothing written"], {}),
            ("seam-on-one-side", move_seam_on_one_side, 1,
             [r"the seam point in object \"000\d\", .* has copies in \"000\d\" and \"000\d\" .*"
              r"opening a crack: select both objects.*; nothing written"], {}),
            ("animated-moved-with-g", move_animated_with_g, 0, [r"no change"], {}),
            ("animated-moved-and-keyed", move_animated_and_key, 0,
             [r"superblock \d+: object \d+: 1 key moved"], {}),
            ("animated-stopped", stop_animated, 0,
             [r"superblock \d+: object \d+: [2-9] keys moved"], {}),
            ("repainted-picture", repaint_picture, 0,
             [r"TR000\.QFS: picture 0 \(entry 0 \(\"0000\"\)\): 1 texel written; their colours "
              r"are off by up to [\d.]+, [\d.]+ on average \(of 441\.7\), the nearest the "
              r"picture's type or palette holds; from .*repainted-picture\.glb, image \"0000\" of "
              r"material \"Surf__000\""], {}),
            ("startup-scene", no_edit, 0,
             [r"no change", r"left out: node \"Cube\", which is not the track's"],
             {"startup": True}),
            ("custom-properties-sampled-at-24-fps", no_edit, 0, [r"no change"],
             {"settings": {"export_format": "GLB", "export_extras": True}}),
            ("gltf-separate", no_edit, 0, [r"no change"],
             {"settings": {"export_format": "GLTF_SEPARATE"}, "suffix": ".gltf"})]:
        faults += case(convert, track, glb, work, name, edit, status, patterns, **extra)
    faults += case(convert, generated, generated_glb, work, "merge-by-distance", merge_by_distance, 0,
                   [r"no change", r"kept: \d+ triangles that Merge by Distance removes \(without "
                                  r"area, or on the places of another\), whose polygons stay as "
                                  r"they were"])

    for fault in faults:
        print(f"EditAndApply: {fault}")
    if faults:
        raise SystemExit(1)
    print("EditAndApply: every case as expected")


# The add-on's test uses the edit and its checks.
if __name__ == "__main__":
    main()
