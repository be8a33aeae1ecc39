# Writes a C++ source defining a function that returns a file's bytes, so that the program
# carries the file inside it: cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P embed_file.cmake
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Lines of a reasonable length for the compiler's diagnostics.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.new" "// Made by the build from ${NAME}; do not edit.
#include \"toolkit/translations.h\"

namespace tk {

namespace {
const unsigned char kBytes[] = {
    ${bytes}0x00};
}  // namespace

TranslationBytes ${FUNCTION}() { return {kBytes, ${size}}; }

}  // namespace tk
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
