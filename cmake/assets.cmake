# The asset build knows best what is out of date, so it is always asked; with nothing to do it returns at once.
find_program(NODE node REQUIRED)
add_custom_target(assets ALL
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/assets/build.mjs --out ${PROJECT_BINARY_DIR}/res
    COMMENT "Building pictures, fonts, sounds and texts"
    VERBATIM)
