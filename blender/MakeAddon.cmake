# Makes the add-on's zip, which Blender 3.4 installs as a legacy add-on and
# 4.2 and later as an extension: the folder morvane_track/ with the
# project's version written into bl_info and the manifest, and, for the
# Windows release, the converter beside the add-on's code.
#
#   cmake -DSOURCE=DIR -DVERSION=X.Y.Z -DSTAGE=DIR -DZIP=FILE
#         [-DCONVERTER=morvane-convert.exe -DSTRIP=PROGRAM] -P MakeAddon.cmake
foreach(variable SOURCE VERSION STAGE ZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "MakeAddon.cmake needs -D${variable}=...")
  endif()
endforeach()

# Replaces the source's version 0.0.0 in one file, which must hold it.
function(write_version file from to)
  file(READ "${SOURCE}/${file}" text)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SOURCE}/${file} does not hold ${from}")
  endif()
  string(REPLACE "${from}" "${to}" text "${text}")
  file(WRITE "${STAGE}/morvane_track/${file}" "${text}")
endfunction()

file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/morvane_track")
file(GLOB modules RELATIVE "${SOURCE}" "${SOURCE}/*.py")
list(REMOVE_ITEM modules __init__.py)
foreach(module ${modules})
  file(COPY_FILE "${SOURCE}/${module}" "${STAGE}/morvane_track/${module}")
endforeach()

string(REPLACE "." ", " version_tuple "${VERSION}")
write_version(__init__.py "\"version\": (0, 0, 0)," "\"version\": (${version_tuple}),")
set(manifest_version "version = \"${VERSION}\"")
if(DEFINED CONVERTER)
  get_filename_component(program "${CONVERTER}" NAME)
  execute_process(COMMAND "${STRIP}" -o "${STAGE}/morvane_track/${program}" "${CONVERTER}"
                  COMMAND_ERROR_IS_FATAL ANY)
  # An extension that carries a program is for that program's platform.
  string(APPEND manifest_version "\nplatforms = [\"windows-x64\"]")
endif()
write_version(blender_manifest.toml "version = \"0.0.0\"" "${manifest_version}")

file(GLOB_RECURSE files RELATIVE "${STAGE}" "${STAGE}/morvane_track/*")
list(SORT files)
file(REMOVE "${ZIP}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip "--mtime=2000-01-01 00:00:00 UTC"
          ${files}
  WORKING_DIRECTORY "${STAGE}"
  COMMAND_ERROR_IS_FATAL ANY)
