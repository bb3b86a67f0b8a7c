# Writes a C++ source whose function ${FUNCTION} returns the bytes of
# ${INPUT} as a std::string_view, for a file that the program carries
# inside itself: cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P EmbedFile.cmake
# A script that is to stand inside a <script> element must not hold
# "</script", which would end the element early; ${INLINE_SCRIPT} asks for
# that check.
file(READ "${INPUT}" text)
if(INLINE_SCRIPT)
  string(TOLOWER "${text}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds \"</script\" at byte ${at}; it cannot stand inline in a page")
  endif()
endif()
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x..',){32})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
  "// Made by web/EmbedFile.cmake from ${INPUT}.\n"
  "#include <string_view>\n"
  "namespace morvane {\n"
  "namespace {\n"
  "constexpr char kBytes[${size} + 1] = {\n${bytes}0};\n"
  "}  // namespace\n"
  "std::string_view ${FUNCTION}() { return {kBytes, ${size}}; }\n"
  "}  // namespace morvane\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
