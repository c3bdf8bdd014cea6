# Read by cpack before it packages: the package's version is that of the sources as they are now.
include(${CMAKE_CURRENT_LIST_DIR}/tree_version.cmake)
korvalen_tree_version(${CPACK_KORVALEN_SOURCE_DIR} ${CPACK_PACKAGE_VERSION} CPACK_PACKAGE_VERSION)
set(CPACK_DEBIAN_PACKAGE_VERSION ${CPACK_PACKAGE_VERSION})
