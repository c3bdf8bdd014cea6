// The ends of started programs, carried from the thread that sees them to the program's own
// thread as WM_PROGRAMEND. The back end decides when they are posted: the desktop as soon as
// they come, the test bed when its script says, so that a test sees them at a known moment.
#pragma once

#include "platform/api/exec.h"

#include <functional>

namespace core {

// Program thread, right after a start: the end of `processId` is to be posted to `notify`.
void watch_program_end(DWORD processId, HWND notify);
// Any thread: a program has ended. The end of a watched program is kept for the program's thread
// and the back end's wait is woken; any other end is dropped.
void program_ended(const PROGRAMEND& end);
// Program thread: posts the ends that have come to their windows, in the order of the starts.
void post_program_ends();
// Whether every watched program's end has come (posted or not).
bool all_program_ends_came();
// The back end's way to end its wait from another thread; an empty function removes it. The
// call happens with the ends' lock held, so it must only post a native event.
void set_program_end_wake(std::function<void()> wake);
// Drops every watched program and every end not yet taken.
void reset_program_ends();

} // namespace core
