# Imports .glb files with Blender's own glTF importer and checks what it made
# of each against the expectations that morvane-glb-samples worked out from
# the conversion: the mesh objects, their vertex and face totals, the
# superblock that each object and mesh names in its custom properties, the
# materials with their images (and alpha clipping for masked ones), how they
# look (an emission shader fed by the picture for the game's look, the
# principled shader for the lit one; the image's interpolation for the
# texture filter), and one action per animated object, keyed at the
# documented frame time.
#
#   blender -b --factory-startup --python-exit-code 1 --python ImportGlb.py -- EXPECTATIONS.json
#
# Start Blender with Debian's /usr/bin first on PATH: its embedded Python
# takes its library from the first python3 there, and only Debian's has
# numpy.
import json
import sys

import numpy

# Debian's numpy no longer has numpy.bool, which Blender 3.4's glTF importer
# still uses.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402


# The shader node that each look gives a material, fed by its picture.
SHADER_OF_LOOK = {"game": {"EMISSION", "BACKGROUND"}, "lit": {"BSDF_PRINCIPLED"}}
INTERPOLATION_OF_FILTER = {"linear": "Linear", "nearest": "Closest"}


def fed_by_image(node, seen=None):
    """Whether a texture image node feeds `node`, through any other nodes."""
    seen = set() if seen is None else seen
    for socket in node.inputs:
        for link in socket.links:
            source = link.from_node
            if source.name in seen:
                continue
            seen.add(source.name)
            if source.type == "TEX_IMAGE" or fed_by_image(source, seen):
                return True
    return False


def check(expected):
    """The differences between the import of expected["file"] and expected."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    result = bpy.ops.import_scene.gltf(filepath=expected["file"])
    if result != {"FINISHED"}:
        return [f"import ended with {result}"]
    faults = []

    def compare(what, actual, wanted):
        if actual != wanted:
            faults.append(f"{what}: {actual}, expected {wanted}")

    meshes = [o for o in bpy.context.scene.objects if o.type == "MESH"]
    compare("mesh objects", len(meshes), expected["meshObjects"])
    compare("vertices", sum(len(o.data.vertices) for o in meshes), expected["vertices"])
    compare("faces", sum(len(o.data.polygons) for o in meshes), expected["faces"])
    compare("materials", sorted(m.name for m in bpy.data.materials), sorted(expected["materials"]))
    # Every node's and mesh's origin survives as a custom property.
    compare("mesh objects without their superblock",
            sorted(o.name for o in meshes if "superblock" not in o), [])
    compare("meshes without their superblock",
            sorted(o.data.name for o in meshes if "superblock" not in o.data), [])

    images = set()
    for material in bpy.data.materials:
        for node in material.node_tree.nodes if material.use_nodes else []:
            if node.type == "TEX_IMAGE" and node.image is not None:
                images.add(node.image.name)
                compare(f"pixels of {node.image.name}", tuple(node.image.size), (8, 8))
    compare("images", len(images), expected["images"])
    for material in bpy.data.materials:
        nodes = material.node_tree.nodes if material.use_nodes else []
        textures = [n for n in nodes if n.type == "TEX_IMAGE" and n.image is not None]
        if not textures:
            continue
        shaders = [n.type for n in nodes if n.type in SHADER_OF_LOOK[expected["look"]]
                   and fed_by_image(n)]
        compare(f"{material.name}: {expected['look']} shaders fed by the picture", len(shaders), 1)
        compare(f"{material.name}: interpolation", sorted({n.interpolation for n in textures}),
                [INTERPOLATION_OF_FILTER[expected["filter"]]])
    masked = sorted(m.name for m in bpy.data.materials if m.blend_method == "CLIP")
    compare("alpha-clipped materials", masked, sorted(expected.get("maskedMaterials", [])))

    compare("actions", len(bpy.data.actions), len(expected["animatedObjects"]))
    fps = bpy.context.scene.render.fps / bpy.context.scene.render.fps_base
    for name in expected["animatedObjects"]:
        obj = bpy.data.objects.get(name)
        if obj is None or obj.animation_data is None or obj.animation_data.action is None:
            faults.append(f"{name}: no action")
            continue
        curves = [c for c in obj.animation_data.action.fcurves if c.data_path == "location"]
        compare(f"{name}: location curves", len(curves), 3)
        keys = sorted({round(k.co[0], 3) for c in curves for k in c.keyframe_points})
        frame = expected["frameSeconds"] * fps
        # Blender puts the first key on frame 1 by default (frame = 1 + t * fps),
        # or on frame 0 (frame = t * fps).
        offset = keys[0] if keys else 0
        wanted = [round(offset + k * frame, 3) for k in range(len(keys))]
        compare(f"{name}: key frames", keys, wanted)
    return faults


def main():
    expectations = json.load(open(sys.argv[sys.argv.index("--") + 1]))
    failed = 0
    for expected in expectations:
        faults = check(expected)
        print(f"{expected['file']}: {'ok' if not faults else 'FAILED'}")
        for fault in faults:
            print(f"  {fault}")
        failed += 1 if faults else 0
    print(f"{len(expectations) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


main()
