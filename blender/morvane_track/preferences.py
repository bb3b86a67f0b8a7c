# The add-on's preferences: the converter to run, when not the one beside
# the add-on or on PATH.
import os
import sys

import addon_utils
import bpy
from bpy.props import StringProperty

from . import converter


def addon_version():
    """The add-on's version, which the build takes from the project's, as
    the converter's: from bl_info, or from the manifest of an extension."""
    return tuple(addon_utils.module_bl_info(sys.modules[__package__])["version"])


def converter_setting(context):
    """The converter path set in the preferences, absolute, or ""."""
    path = context.preferences.addons[__package__].preferences.converter
    return os.path.abspath(bpy.path.abspath(path)) if path else ""


class MorvanePreferences(bpy.types.AddonPreferences):
    bl_idname = __package__

    converter: StringProperty(
        name="Converter",
        description="The morvane-convert program to run; empty: the one beside the add-on, "
                    "or else the one on PATH",
        subtype="FILE_PATH")

    def draw(self, context):
        self.layout.prop(self, "converter")
        try:
            found = converter.find_converter(converter_setting(context))
        except converter.ConverterError as error:
            found = str(error)
        self.layout.label(text=f"Runs: {found}")
