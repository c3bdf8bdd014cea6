// What one test bed holds, shared by the files that implement its constructor and run loop,
// its script and its read-back.
#pragma once

#include "platform/headless/headless_backend.h"
#include "platform/headless/leftovers.h"
#include "platform/headless/private_state_home.h"
#include "platform/headless/script.h"
#include "platform/headless/test_bed.h"

#include <ctime>
#include <memory>
#include <string>

namespace headless {

struct TestBed::State {
    std::string saved_tz;
    bool had_tz = false;
    PrivateStateHome state_home;
    Script script;
    std::time_t wall_start = 0; // the wall time at virtual monotonic time 0
    ProgramIds programs_before;
    std::unique_ptr<HeadlessBackend> backend;
};

} // namespace headless
