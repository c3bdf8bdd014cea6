# The build identification string: source path, blank, MM/DD/YY, blank, HH:MM:SS. The date and
# time are those of the configure run, or of SOURCE_DATE_EPOCH for reproducible builds.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    string(TIMESTAMP KORVALEN_BUILD_STAMP "%m/%d/%y %H:%M:%S" UTC)
else()
    string(TIMESTAMP KORVALEN_BUILD_STAMP "%m/%d/%y %H:%M:%S")
endif()
target_compile_definitions(korvalen_program PRIVATE
    KORVALEN_BUILD_ID="${CMAKE_SOURCE_DIR}/app/about_box.cpp ${KORVALEN_BUILD_STAMP}")
