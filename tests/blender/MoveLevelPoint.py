# The way back through Blender for a track that stores its levels of
# detail, as a modder takes it: imports the demo circuit's .glb with
# Blender's own glTF importer (which brings the medium and low levels from
# the file's second scene), moves every copy of one point in the high
# level's objects only ("0001" and "0001 upright", as multi-object Edit
# Mode moves them), exports with the settings that docs/editing.md names
# and runs morvane-convert --apply. Then converts the new track again,
# imports it and checks that the point moved in every level that uses its
# vertex records, the medium and low levels included, and that nothing else
# moved.
#
#   blender -b --factory-startup --python-exit-code 1 --python MoveLevelPoint.py -- \
#       MORVANE_CONVERT LEVELS.json WORK_FOLDER
#
# LEVELS.json (from morvane-glb-samples) names the track, its .glb and the
# point's spot in Blender's axes. Runs in Blender 3.4 and 4.x. Start Blender
# with Debian's /usr/bin first on PATH (see ImportGlb.py).
import json
import os
import shutil
import subprocess
import sys

import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

POINT_MOVE = Vector((0.5, -0.75, 0.25))
VERTEX_STEP = 1 / 256
SPOT = 1e-4
HIGH = ["0001", "0001 upright"]
EVERY_LEVEL = HIGH + ["0001 medium", "0001 low"]


def import_glb(path):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    if bpy.ops.import_scene.gltf(filepath=path) != {"FINISHED"}:
        raise SystemExit(f"cannot import {path}")


def vertices():
    """Every mesh object's vertex positions, by object."""
    return {o.name: [v.co.copy() for v in o.data.vertices]
            for o in bpy.data.objects if o.type == "MESH"}


def run(arguments):
    result = subprocess.run(arguments, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"{' '.join(arguments)} ended with {result.returncode}: {result.stderr}")
    return result.stdout.splitlines()


def main():
    convert, levels_file, work = sys.argv[sys.argv.index("--") + 1:]
    with open(levels_file) as f:
        levels = json.load(f)
    spot = Vector(levels["spot"])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    faults = []

    import_glb(levels["glb"])
    before = vertices()
    for name in EVERY_LEVEL:
        if name not in before:
            faults.append(f"Blender imported no object {name}")
        elif not any((co - spot).length < SPOT for co in before[name]):
            faults.append(f"{name} has no vertex at the spot {tuple(spot)}")
    for name in HIGH:
        mesh = bpy.data.objects[name].data
        for vertex in mesh.vertices:
            if (vertex.co - spot).length < SPOT:
                vertex.co += POINT_MOVE
        mesh.update()
    edited = os.path.join(work, "edited.glb")
    bpy.ops.export_scene.gltf(filepath=edited, export_format="GLB", export_extras=True,
                              export_force_sampling=False)

    applied = os.path.join(work, "applied")
    track = levels["trk"]
    report = run([convert, "--apply", edited, track, "-o", applied])
    # The spot's two records: block 5's own verge and block 4's copy of it;
    # the blocks' clipping rectangles may grow.
    moved = "superblock 1: 1 point moved (2 vertex records)"
    grown = "superblock 1: the clipping rectangle of block"
    if not report or report[0] != moved or not all(
            line.startswith(grown) for line in report[1:]):
        faults.append(f"report {report}, expected {moved!r} and clipping rectangles grown")

    again = os.path.join(work, "again")
    os.makedirs(again)
    stem = os.path.basename(track)[:-4]
    for name in (stem + ".TRK", stem + ".COL"):
        shutil.copy(os.path.join(applied, name), again)
    run([convert, "--format", "glb", "--no-textures", "-q", os.path.join(again, stem + ".TRK")])
    import_glb(os.path.join(again, stem + "0", stem + ".glb"))
    after = vertices()

    for name, old_vertices in before.items():
        new_vertices = after.get(name, [])
        if len(new_vertices) != len(old_vertices):
            faults.append(f"{name}: {len(new_vertices)} vertices, was {len(old_vertices)}")
            continue
        moved = 0
        for old, new in zip(old_vertices, new_vertices):
            at_spot = (old - spot).length < SPOT
            expected = old + POINT_MOVE if at_spot else old
            moved += at_spot
            if (new - expected).length > (VERTEX_STEP if at_spot else 1e-6):
                faults.append(f"{name}: vertex at {tuple(old)} is at {tuple(new)}, "
                              f"expected {tuple(expected)}")
        if name in EVERY_LEVEL and moved == 0:
            faults.append(f"{name}: no vertex of the point moved")

    for fault in faults[:20]:
        print(f"MoveLevelPoint: {fault}")
    if faults:
        raise SystemExit(1)
    print(f"MoveLevelPoint: {report}; the point moved in {', '.join(EVERY_LEVEL)}")


main()
