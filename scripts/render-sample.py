# Renders a .glb file with Blender: imports it into an empty scene, looks
# from beside the track at its objects (the child nodes that show a shape)
# with the road running away behind them, lights it with a sun and renders
# the first frame with Cycles on the CPU, without denoising. The track's
# medium and low levels of detail, which the importer brings from the
# file's second scene, stay out of the picture, as a viewer shows the file.
#
# Track polygons lie on top of each other (a road quad under a triangle,
# the Need for Speed II trailing records over group 3): a ray leaving one of
# them hits the other at once, so every light that casts shadows leaves them
# black. The sun casts none, and the sky shows behind the track without
# lighting it.
#
#   blender -b --factory-startup --python render-sample.py -- FILE.glb OUT.png
import sys

import numpy

# Debian's numpy no longer has numpy.bool, which Blender 3.4's glTF importer
# still uses.
if not hasattr(numpy, "bool"):
    numpy.bool = bool

import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

glb, png = sys.argv[sys.argv.index("--") + 1:][:2]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=glb)
scene = bpy.context.scene
# The importer keys the first frame of every animation at frame 0.
scene.frame_set(0)


def box(objects):
    corners = [o.matrix_world @ Vector(c) for o in objects for c in o.bound_box]
    low = Vector(tuple(min(c[i] for c in corners) for i in range(3)))
    high = Vector(tuple(max(c[i] for c in corners) for i in range(3)))
    return (low + high) / 2, (high - low).length


for o in scene.objects:
    if o.get("levelOfDetail") in ("medium", "low"):
        o.hide_render = True
meshes = [o for o in scene.objects if o.type == "MESH" and not o.hide_render]
objects = [o for o in meshes if o.parent is not None and "levelOfDetail" not in o] or meshes
centre, size = box(objects)
size = max(size, 0.2 * box(meshes)[1])

target = bpy.data.objects.new("Target", None)
target.location = centre
scene.collection.objects.link(target)
camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
camera.data.lens = 30
camera.data.clip_end = 1000 * size
camera.location = centre + Vector((0.45, -0.6, 0.3)) * size
track = camera.constraints.new("TRACK_TO")
track.target = target
track.track_axis = "TRACK_NEGATIVE_Z"
track.up_axis = "UP_Y"
scene.collection.objects.link(camera)
scene.camera = camera

sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
sun.data.energy = 3
sun.data.cycles.cast_shadow = False
sun.rotation_euler = (0.6, 0.3, 0.9)
scene.collection.objects.link(sun)
world = bpy.data.worlds.new("Sky")
world.use_nodes = True
world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.62, 0.7, 1)
world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.6
world.cycles_visibility.diffuse = False
world.cycles_visibility.glossy = False
world.cycles_visibility.transmission = False
world.cycles_visibility.scatter = False
scene.world = world

scene.render.engine = "CYCLES"
scene.cycles.device = "CPU"
scene.cycles.samples = 32
scene.cycles.use_denoising = False
scene.render.resolution_x = 560
scene.render.resolution_y = 315
scene.render.resolution_percentage = 100
scene.render.image_settings.file_format = "PNG"
scene.render.image_settings.color_mode = "RGB"
scene.render.image_settings.compression = 100
scene.render.filepath = png
bpy.ops.render.render(write_still=True)
