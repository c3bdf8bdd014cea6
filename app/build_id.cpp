#include "app/build_id.h"

// KORVALEN_BUILD_ID comes from the build (cmake/build_id.cmake), which names this file in it.
const char szBuildId[] = KORVALEN_BUILD_ID;
const char szCompileDate[] = __DATE__;
