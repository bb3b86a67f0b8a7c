# The way back through Blender, as a modder takes it: imports a converted
# track's .glb with Blender's own glTF importer, moves every copy of one
# track point, moves a placed object and gives one polygon (both triangles
# of a quad) another of the track's materials, all by Python, exports with
# the settings that docs/editing.md names, and runs
# morvane-convert --apply. Then checks the report lines, that the new files
# differ from the originals in a few bytes only, and, converting the new
# track and importing it again, that exactly the edited point, object and
# face changed (the point within the file's unit of 1/256). Exports with
# Blender's defaults, and without the animation setting, must be refused,
# naming the setting, with nothing written.
#
#   blender -b --factory-startup --python-exit-code 1 --python EditAndApply.py -- \
#       MORVANE_CONVERT TRACK.TRK TRACK.glb WORK_FOLDER
#
# Start Blender with Debian's /usr/bin first on PATH (see ImportGlb.py).
import glob
import os
import re
import shutil
import subprocess
import sys

import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

# Blender's axes (Z up); the records get (x, z, y) of it in 1/256 steps.
POINT_MOVE = Vector((0.5, 0.25, -1.0))
OBJECT_MOVE_X = 2.0
VERTEX_STEP = 1 / 256
POSITION_STEP = 1 / 65536


def import_glb(path):
    bpy.ops.wm.read_homefile(use_empty=True)
    if bpy.ops.import_scene.gltf(filepath=path) != {"FINISHED"}:
        raise SystemExit(f"cannot import {path}")


def polygon_of_face(mesh, face):
    """The polygon number that the second UV map (TEXCOORD_1) gives a face."""
    return round(mesh.uv_layers[1].data[face.loop_start].uv[0])


def state():
    """What the checks compare: the superblock 2 mesh's vertices, every
    object's location at the first key and the materials of superblock 1's
    faces by polygon."""
    bpy.context.scene.frame_set(0)
    track = bpy.data.objects["0001"]
    return {
        "vertices": [v.co.copy() for v in bpy.data.objects["0002"].data.vertices],
        "locations": {o.name: o.location.copy() for o in bpy.data.objects},
        "materials": {
            polygon_of_face(track.data, f): track.material_slots[f.material_index].material.name
            for f in track.data.polygons
        },
    }


def edit():
    """The three edits; returns what they chose."""
    mesh = bpy.data.objects["0002"].data
    spot = mesh.vertices[0].co.copy()
    copies = [v for v in mesh.vertices if (v.co - spot).length < 1e-5]
    for vertex in copies:
        vertex.co += POINT_MOVE
    mesh.update()

    placed = next(o for o in bpy.data.objects
                  if o.parent is not None and o.get("kind") != 3 and o.animation_data is None)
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


def run(arguments):
    result = subprocess.run(arguments, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(arguments)} ended with {result.returncode}: {result.stderr}")
    return result.stdout.splitlines()


def refused_exports(convert, track, glb, work):
    """Exports that lose what the way back needs are refused, naming the
    setting: Blender's defaults (no custom properties), and custom
    properties with the animation resampled."""
    faults = []
    import_glb(glb)
    for name, settings, setting in [
            ("defaults", {}, "export_extras=True"),
            ("sampled", {"export_extras": True}, "export_force_sampling=False")]:
        path = os.path.join(work, name + ".glb")
        bpy.ops.export_scene.gltf(filepath=path, export_format="GLB", **settings)
        out = os.path.join(work, name)
        result = subprocess.run([convert, "--apply", path, track, "-o", out],
                                capture_output=True, text=True)
        if result.returncode != 1 or setting not in result.stderr or os.path.exists(out):
            faults.append(f"{name}: exit {result.returncode}, {result.stderr!r}; expected a "
                          f"refusal naming {setting} and nothing written")
    return faults


def report_faults(report, placed):
    """What is wrong with the report lines of the three edits."""
    superblock, object_number = placed.split(" object ")
    wanted = [r"superblock 1: 1 polygon re-textured",
              rf"superblock {int(superblock)}: object {object_number} moved",
              r"superblock 2: \d+ vert(ex|ices) moved"]
    if len(report) != 3 or not all(
            any(re.fullmatch(w, line) for line in report) for w in wanted):
        return [f"report {report}, expected lines matching {wanted}"]
    return []


def new_track_faults(convert, track, applied, work, before, chosen):
    """What is wrong with the track written into `applied` for the edits
    that edit() chose: its files must differ from the originals in a few
    bytes only, and converted again and imported, show exactly those edits."""
    spot, placed, polygon, material = chosen
    faults = []
    # The new .TRK and .COL, named as the originals.
    names = sorted(os.listdir(applied))
    changed_bytes = 0
    for name in names:
        with open(os.path.join(os.path.dirname(track), name), "rb") as f:
            old = f.read()
        with open(os.path.join(applied, name), "rb") as f:
            new = f.read()
        if len(old) != len(new):
            faults.append(f"{name}: {len(new)} bytes instead of {len(old)}")
        changed_bytes += sum(a != b for a, b in zip(old, new))
    # A few vertex records, one position, one polygon's texture and the
    # clipping rectangles of the blocks touched.
    if not 0 < changed_bytes <= 200:
        faults.append(f"{changed_bytes} bytes changed")

    again = os.path.join(work, "again")
    os.makedirs(again)
    for name in names:
        shutil.copy(os.path.join(applied, name), again)
    run([convert, "--format", "glb", "--no-textures", "-q", "-o", again,
         os.path.join(again, os.path.basename(track))])
    import_glb(*glob.glob(os.path.join(again, "*", "*.glb")))
    after = state()

    for old, new in zip(before["vertices"], after["vertices"]):
        moved = (old - spot).length < 1e-5
        expected = old + POINT_MOVE if moved else old
        if (new - expected).length > (VERTEX_STEP if moved else 1e-6):
            faults.append(f"vertex at {tuple(old)} is at {tuple(new)}, expected {tuple(expected)}")
    for name, old in before["locations"].items():
        expected = old + Vector((OBJECT_MOVE_X, 0, 0)) if name == placed else old
        if (after["locations"][name] - expected).length > POSITION_STEP:
            faults.append(f"{name} is at {tuple(after['locations'][name])}, expected {tuple(expected)}")
    for number, old in before["materials"].items():
        expected = material if number == polygon else old
        if after["materials"][number] != expected:
            faults.append(f"polygon {number} has {after['materials'][number]}, expected {expected}")
    return faults


def main():
    convert, track, glb, work = sys.argv[sys.argv.index("--") + 1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    faults = refused_exports(convert, track, glb, work)

    import_glb(glb)
    before = state()
    chosen = edit()
    edited = os.path.join(work, "edited.glb")
    bpy.ops.export_scene.gltf(filepath=edited, export_format="GLB", export_extras=True,
                              export_force_sampling=False)

    applied = os.path.join(work, "applied")
    report = run([convert, "--apply", edited, track, "-o", applied])
    faults += report_faults(report, chosen[1])
    faults += new_track_faults(convert, track, applied, work, before, chosen)

    for fault in faults:
        print(f"EditAndApply: {fault}")
    if faults:
        raise SystemExit(1)
    print(f"EditAndApply: {report}")


# The add-on's test uses the edits and checks above.
if __name__ == "__main__":
    main()
