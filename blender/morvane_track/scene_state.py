# What the export changes for a moment and puts back: the active
# collection, the mode, and the objects' transforms, which the glTF exporter
# changes by evaluating the animations at frame 0.
import contextlib

import bpy

TRANSFORMS = ("location", "rotation_euler", "rotation_quaternion", "rotation_axis_angle",
              "scale", "delta_location", "delta_rotation_euler", "delta_rotation_quaternion",
              "delta_scale")


def layer_collection_of(layer, collection):
    if layer.collection == collection:
        return layer
    for child in layer.children:
        found = layer_collection_of(child, collection)
        if found is not None:
            return found
    return None


@contextlib.contextmanager
def active_collection(view_layer, collection):
    """Makes `collection` the view layer's active one, whose objects the
    glTF exporter writes with use_active_collection."""
    kept = view_layer.active_layer_collection
    view_layer.active_layer_collection = layer_collection_of(view_layer.layer_collection,
                                                             collection)
    try:
        yield
    finally:
        view_layer.active_layer_collection = kept


@contextlib.contextmanager
def object_mode(context):
    """Object Mode, in which edits of Edit Mode are in the meshes (the glTF
    exporter switches to it and stays); the mode it was in comes back."""
    active = context.view_layer.objects.active
    mode = active.mode if active is not None else "OBJECT"
    if mode != "OBJECT":
        bpy.ops.object.mode_set(mode="OBJECT")
    try:
        yield
    finally:
        if mode != "OBJECT" and context.view_layer.objects.active == active:
            bpy.ops.object.mode_set(mode=mode)


@contextlib.contextmanager
def kept_transforms(objects):
    """Puts back every object's transform, also one moved without a key."""
    kept = [(item, [tuple(getattr(item, name)) for name in TRANSFORMS]) for item in objects]
    try:
        yield
    finally:
        for item, values in kept:
            for name, value in zip(TRANSFORMS, values):
                if tuple(getattr(item, name)) != value:
                    setattr(item, name, value)
