# The build identification string: source path, blank, MM/DD/YY, blank, HH:MM:SS. The path is
# that of the one file that holds the string; the date and time are those of the configure run,
# or of SOURCE_DATE_EPOCH for reproducible builds. Only that file is rebuilt when they change.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP KORVALEN_BUILD_STAMP "%m/%d/%y %H:%M:%S" UTC)
else()
    string(TIMESTAMP KORVALEN_BUILD_STAMP "%m/%d/%y %H:%M:%S")
endif()
set(KORVALEN_BUILD_ID_SOURCE ${CMAKE_SOURCE_DIR}/app/build_id.cpp)
set_property(SOURCE ${KORVALEN_BUILD_ID_SOURCE} APPEND PROPERTY COMPILE_DEFINITIONS
    "KORVALEN_BUILD_ID=\"${KORVALEN_BUILD_ID_SOURCE} ${KORVALEN_BUILD_STAMP}\"")
