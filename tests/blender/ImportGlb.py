# Imports .glb files with Blender's own glTF importer and checks what it made
# of each against the expectations that morvane-glb-samples worked out from
# the conversion: the mesh objects, their vertex and face totals, the
# superblock that each object and mesh names in its custom properties, the
# materials with their images (and alpha clipping at 0.5 for masked ones),
# their base colours (the picture straight into the shader, as it is,
# whatever the colour of its texture record; the record's colour without
# one), how they look (an emission shader fed by the picture for the game's
# look, the principled shader for the lit one; the image's interpolation
# for the texture filter), and one action per animated object, keyed at the
# documented frame time. Then it exports each import again with "Custom
# Properties" on (export_extras=True, every other setting Blender's default)
# and checks that the identity for the way back came through: the scene's
# extras, every node's extras (matched by name, as Blender reorders nodes)
# and every mesh's second texture coordinates (TEXCOORD_1: polygon and
# corner), read corner by corner through each primitive's indices, since
# Blender splits and adds vertices but keeps the primitives, their triangles
# and the corners of each triangle in order. The exports are left in
# WORK_FOLDER.
#
#   blender -b --factory-startup --python-exit-code 1 --python ImportGlb.py -- \
#       EXPECTATIONS.json WORK_FOLDER
#
# Runs in Blender 3.4 and 4.x. Start Blender with Debian's /usr/bin first on
# PATH: its embedded Python takes its library from the first python3 there,
# and only Debian's has numpy.
import json
import os
import shutil
import struct
import sys

import numpy

# Debian's numpy no longer has numpy.bool, which Blender 3.4's glTF importer
# still uses.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402


# The shader node that each look gives a material, fed by its picture.
SHADER_OF_LOOK = {"game": {"EMISSION", "BACKGROUND"}, "lit": {"BSDF_PRINCIPLED"}}
# The shader and its input that take a material's base colour in each look.
COLOUR_INPUT_OF_LOOK = {"game": ("EMISSION", "Color"), "lit": ("BSDF_PRINCIPLED", "Base Color")}
INTERPOLATION_OF_FILTER = {"linear": "Linear", "nearest": "Closest"}

GLB_MAGIC = 0x46546C67
JSON_CHUNK = 0x4E4F534A
BIN_CHUNK = 0x004E4942
COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}
FORMATS = {5121: "B", 5123: "H", 5125: "I", 5126: "f"}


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


def alpha_clipped(material):
    """Whether the importer made `material` clip at alpha 0.5: by its blend
    mode up to Blender 4.1; since 4.2, whose renderer has no clip mode, by
    shader nodes that compare the picture's alpha with the cutoff."""
    if bpy.app.version < (4, 2, 0):
        return material.blend_method == "CLIP" and abs(material.alpha_threshold - 0.5) < 1e-6
    for node in material.node_tree.nodes if material.use_nodes else []:
        if node.type != "MATH" or node.operation != "LESS_THAN":
            continue
        links = node.inputs[0].links
        if (links and links[0].from_node.type == "TEX_IMAGE" and links[0].from_socket.name == "Alpha"
                and abs(node.inputs[1].default_value - 0.5) < 1e-6):
            return True
    return False


def base_colour(material, look):
    """The base colour the import gave `material`: "picture" when its image
    feeds the look's shader straight, so that the picture shows as it is;
    the node between them (Blender multiplies by a factor other than white
    with a Mix node); or the shader's own colour, rounded."""
    kind, name = COLOUR_INPUT_OF_LOOK[look]
    shaders = [n for n in material.node_tree.nodes if n.type == kind] if material.use_nodes else []
    if len(shaders) != 1:
        return f"{len(shaders)} {kind} nodes"
    socket = shaders[0].inputs[name]
    if socket.links:
        source = socket.links[0].from_node
        return "picture" if source.type == "TEX_IMAGE" else f"{source.type} node before the shader"
    return [round(channel, 3) for channel in socket.default_value[:3]]


def read_glb(path):
    """The JSON and the binary chunk of a .glb file."""
    data = open(path, "rb").read()
    magic, _, _ = struct.unpack_from("<III", data, 0)
    if magic != GLB_MAGIC:
        raise ValueError(f"{path}: not a .glb file")
    at, gltf, binary = 12, None, b""
    while at < len(data):
        length, kind = struct.unpack_from("<II", data, at)
        body = data[at + 8:at + 8 + length]
        if kind == JSON_CHUNK:
            gltf = json.loads(body)
        elif kind == BIN_CHUNK:
            binary = body
        at += 8 + length
    return gltf, binary


def accessor_values(gltf, binary, index):
    """The elements of an accessor, each a tuple of its components."""
    accessor = gltf["accessors"][index]
    view = gltf["bufferViews"][accessor["bufferView"]]
    fmt = FORMATS[accessor["componentType"]]
    components = COMPONENTS[accessor["type"]]
    size = struct.calcsize("<" + fmt)
    stride = view.get("byteStride", size * components)
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    return [struct.unpack_from(f"<{components}{fmt}", binary, start + k * stride)
            for k in range(accessor["count"])]


def corner_identities(gltf, binary):
    """By mesh name: per primitive, the TEXCOORD_1 of each triangle corner
    (None where a primitive has none)."""
    meshes = {}
    for mesh in gltf.get("meshes", []):
        primitives = []
        for primitive in mesh["primitives"]:
            if "TEXCOORD_1" not in primitive["attributes"]:
                primitives.append(None)
                continue
            identities = accessor_values(gltf, binary, primitive["attributes"]["TEXCOORD_1"])
            indices = accessor_values(gltf, binary, primitive["indices"])
            primitives.append([identities[i[0]] for i in indices])
        meshes[mesh["name"]] = primitives
    return meshes


def node_extras(gltf):
    return {node["name"]: node.get("extras") for node in gltf.get("nodes", [])}


def identity_faults(path, exported, compare):
    """Exports the scene as imported from `path` to `exported` and compares
    the identity of both files."""
    result = bpy.ops.export_scene.gltf(filepath=exported, export_format="GLB",
                                       export_extras=True)
    if result != {"FINISHED"}:
        compare("export", result, {"FINISHED"})
        return
    before, before_bin = read_glb(path)
    after, after_bin = read_glb(exported)
    compare("scene extras", after["scenes"][0].get("extras"), before["scenes"][0].get("extras"))
    after_nodes = node_extras(after)
    for name, extras in node_extras(before).items():
        compare(f"extras of node {name}", after_nodes.get(name), extras)
    after_meshes = corner_identities(after, after_bin)
    for name, primitives in corner_identities(before, before_bin).items():
        compare(f"TEXCOORD_1 of mesh {name}", after_meshes.get(name), primitives)


def check(expected, exported):
    """The differences between the import of expected["file"] and expected,
    and between that file and its export to `exported`."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    result = bpy.ops.import_scene.gltf(filepath=expected["file"])
    if result != {"FINISHED"}:
        return [f"import ended with {result}"]
    faults = []

    def compare(what, actual, wanted):
        if actual != wanted:
            faults.append(f"{what}: {str(actual)[:300]}, expected {str(wanted)[:300]}")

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
    for name, wanted in expected["baseColours"].items():
        material = bpy.data.materials.get(name)
        if material is None:
            continue  # reported with the materials above
        if wanted != "picture":
            wanted = [round(channel, 3) for channel in wanted]
        compare(f"{name}: base colour", base_colour(material, expected["look"]), wanted)
    masked = sorted(m.name for m in bpy.data.materials if alpha_clipped(m))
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

    identity_faults(expected["file"], exported, compare)
    return faults


def main():
    expectations_file, folder = sys.argv[sys.argv.index("--") + 1:]
    expectations = json.load(open(expectations_file))
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    failed = 0
    for number, expected in enumerate(expectations, 1):
        exported = os.path.join(folder, f"{number}-{os.path.basename(expected['file'])}")
        faults = check(expected, exported)
        print(f"{expected['file']}: {'ok' if not faults else 'FAILED'}")
        for fault in faults:
            print(f"  {fault}")
        failed += 1 if faults else 0
    print(f"{len(expectations) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


main()
