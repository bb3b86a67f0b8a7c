# What the add-on keeps in the scene's custom properties, beside the track's
# identity that the converter's .glb gives the scene (its extras: the track's
# file names, game, hashes and frame time, which Blender's glTF importer
# makes custom properties of the scene and its exporter writes back).

# The path of the imported .TRK file, for the export.
TRACK_PATH = "morvaneTrackPath"
# The collection that holds the track's objects: the export writes it alone.
COLLECTION = "morvaneCollection"
# The scene extras key of the frame time, written by the converter.
FRAME_SECONDS = "frameSeconds"


def track_of(scene):
    """The path of the track imported into `scene`, or None."""
    path = scene.get(TRACK_PATH)
    return path if isinstance(path, str) and path else None


def collection_of(scene):
    """The collection of the scene's track, when it is still in the scene."""
    name = scene.get(COLLECTION)
    if not isinstance(name, str):
        return None
    for collection in scene.collection.children_recursive:
        if collection.name == name:
            return collection
    return None
