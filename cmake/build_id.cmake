# The build identification string: source path, blank, MM/DD/YY, blank, HH:MM:SS, in UTC. The
# date and time are SOURCE_DATE_EPOCH's when it is set, else those of the last commit, so that
# building the same sources again gives the same program and compiles nothing; a tree outside git
# takes the date of this project's CMakeLists.txt. The string and the version go into a generated
# header that is rewritten only when they change, so only app/build_id.cpp depends on them.
set(korvalen_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(korvalen_epoch STREQUAL "")
    execute_process(COMMAND git log -1 --format=%ct
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE korvalen_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE korvalen_git_failed ERROR_QUIET)
    execute_process(COMMAND git rev-parse --absolute-git-dir
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE korvalen_git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A commit or checkout appends to HEAD's log, which makes the next build configure again.
    if(korvalen_git_dir AND EXISTS ${korvalen_git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${korvalen_git_dir}/logs/HEAD)
    endif()
    if(korvalen_git_failed OR korvalen_epoch STREQUAL "")
        file(TIMESTAMP ${CMAKE_SOURCE_DIR}/CMakeLists.txt korvalen_epoch "%s" UTC)
    endif()
endif()
# string(TIMESTAMP) formats SOURCE_DATE_EPOCH in place of the clock.
set(korvalen_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${korvalen_epoch})
string(TIMESTAMP KORVALEN_BUILD_STAMP "%m/%d/%y %H:%M:%S" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${korvalen_saved_epoch}")

set(KORVALEN_BUILD_ID_SOURCE ${CMAKE_SOURCE_DIR}/app/build_id.cpp)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_stamp.h.in
    ${CMAKE_BINARY_DIR}/generated/build_stamp.h @ONLY)
set_property(SOURCE ${KORVALEN_BUILD_ID_SOURCE} APPEND PROPERTY
    INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)

# The version, "+dirty" for sources with changes not committed, looked at again at every build.
set(korvalen_version_stamp ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
    -DRELEASE=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR}/generated/version.h
    -P ${CMAKE_SOURCE_DIR}/cmake/version_stamp.cmake)
execute_process(COMMAND ${korvalen_version_stamp})
add_custom_target(korvalen_version_stamp ALL COMMAND ${korvalen_version_stamp}
    BYPRODUCTS ${CMAKE_BINARY_DIR}/generated/version.h VERBATIM)
add_dependencies(korvalen_program korvalen_version_stamp)
