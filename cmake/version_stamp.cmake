# Build step (cmake -P): writes the version of the sources into the header OUT, only when it
# changed, so a build compiles app/build_id.cpp again only when a tree turns dirty or clean.
# Takes SOURCE_DIR, RELEASE (the project's version) and OUT.
include(${CMAKE_CURRENT_LIST_DIR}/tree_version.cmake)
korvalen_tree_version(${SOURCE_DIR} ${RELEASE} version)
set(header "// Written by cmake/version_stamp.cmake.\n#define KORVALEN_VERSION \"${version}\"\n")
set(current "")
if(EXISTS ${OUT})
    file(READ ${OUT} current)
endif()
if(NOT current STREQUAL header)
    file(WRITE ${OUT} "${header}")
endif()
