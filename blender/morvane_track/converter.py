# Finds morvane-convert and runs it. The add-on does no conversion of its
# own: it runs the converter that came with it, as a list of arguments and
# never through a shell, and shows what the converter printed.
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROGRAM = "morvane-convert.exe" if sys.platform == "win32" else "morvane-convert"

# The line prefix that the converter puts before a failure.
FAILURE_PREFIX = "morvane-convert: "


class ConverterError(Exception):
    """A converter that cannot be found or used, with what to do about it."""


def temporary_folder():
    """A folder of the add-on's own for the converter's files, removed at
    its end; a file that Windows still holds open there does not fail the
    import or export that is done."""
    return tempfile.TemporaryDirectory(prefix="morvane-", ignore_cleanup_errors=True)


def version_text(version):
    return ".".join(str(number) for number in version)


def find_converter(preferred):
    """The converter to run: the one set in the add-on's preferences, or else
    the one beside the add-on (the Windows release carries it there), or
    else the one on PATH (the Debian package puts it in /usr/bin)."""
    if preferred:
        if not os.path.isfile(preferred):
            raise ConverterError(
                f"The converter set in the add-on's preferences, {preferred}, does not exist: "
                "set the path of morvane-convert there (Edit > Preferences > Add-ons > "
                "Morvane), or clear it to use the one beside the add-on or on PATH")
        return preferred
    beside = os.path.join(os.path.dirname(os.path.abspath(__file__)), PROGRAM)
    if os.path.isfile(beside):
        return beside
    on_path = shutil.which(PROGRAM)
    if on_path:
        return on_path
    raise ConverterError(
        f"Cannot find {PROGRAM}: it is not beside the add-on, not set in the add-on's "
        "preferences and not on PATH. Install Morvane (the Debian package or the Windows "
        "zip), or set the path of morvane-convert in Edit > Preferences > Add-ons > Morvane")


def run(arguments):
    """Runs the converter; returns its exit status and the lines it printed
    on standard output and on standard error."""
    options = {}
    if sys.platform == "win32":
        # Without a console of its own the converter opens no window, and it
        # waits for a key at its end only when it is alone in a console.
        options["creationflags"] = subprocess.CREATE_NO_WINDOW
    try:
        completed = subprocess.run(arguments, stdin=subprocess.DEVNULL, capture_output=True,
                                   encoding="utf-8", errors="replace", **options)
    except OSError as error:
        raise ConverterError(f"Cannot run {arguments[0]}: {error.strerror or error}: "
                             "install Morvane again, or set another converter in the "
                             "add-on's preferences") from error
    return completed.returncode, completed.stdout.splitlines(), completed.stderr.splitlines()


def converter_version(converter):
    """The version that `morvane-convert --version` prints ("v0.8"), as a
    tuple of numbers, or None when it prints none."""
    status, output, _ = run([converter, "--version"])
    match = re.fullmatch(r"v?(\d+(?:\.\d+)*)", output[0].strip()) if output else None
    if status != 0 or match is None:
        return None
    return tuple(int(number) for number in match.group(1).split("."))


def usable_converter(preferred, needed):
    """The converter to run, checked to be at least version `needed` (the
    add-on's own version: the converter it came with or a newer one)."""
    converter = find_converter(preferred)
    version = converter_version(converter)
    padded = len(needed) - len(version or ())
    if version is None or version + (0,) * padded < tuple(needed):
        shown = "no version" if version is None else "version " + version_text(version)
        raise ConverterError(
            f"{converter} has {shown}; this add-on needs morvane-convert {version_text(needed)} "
            "or newer: install the Morvane release the add-on came with, or set the path of "
            "a newer converter in Edit > Preferences > Add-ons > Morvane")
    return converter


def message_of(line, own_files):
    """A line of the converter's standard error as a message in Blender:
    without the program's name, and without the names of the add-on's own
    temporary files, which mean nothing to the modder."""
    if line.startswith(FAILURE_PREFIX):
        line = line[len(FAILURE_PREFIX):]
    for path in own_files:
        if line.startswith(path + ": "):
            line = line[len(path) + 2:]
    return line


def report_run(report, status, output, errors, own_files=()):
    """Shows what a run of the converter printed as Blender reports: its
    log or report lines as information, and what it printed on standard
    error as information when it succeeded and as errors when it failed,
    its failure lines last, so that the status bar shows one. Returns
    whether the run succeeded."""
    for line in output:
        report({"INFO"}, line)
    if status == 0:
        for line in errors:
            report({"INFO"}, line)
        return True
    failures = [line for line in errors if line.startswith(FAILURE_PREFIX)]
    for line in [line for line in errors if line not in failures] + failures:
        report({"ERROR"}, message_of(line, own_files))
    if not errors:
        report({"ERROR"}, f"morvane-convert ended with exit status {status}")
    return False
