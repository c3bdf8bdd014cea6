#include "app/build_id.h"

// Written by the build (cmake/build_id.cmake), which names this file in the build id, and by
// cmake/version_stamp.cmake at every build.
#include "build_stamp.h"
#include "version.h"

const char szBuildId[] = KORVALEN_BUILD_ID;
const char szCompileDate[] = __DATE__;
const char szVersion[] = KORVALEN_VERSION;
