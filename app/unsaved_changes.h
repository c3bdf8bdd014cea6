// The main window's commands that would close an open change panel, or turn it over to another
// entry, ask first when it holds changes, as an editor asks before it drops a document.
#pragma once

// True when the change panel may go: none is open, it holds no changes, or the user saved them
// (as Ok does) or discarded them (as Cancel does). False when the user chose Cancel: the panel
// stays open as it was.
bool may_leave_change_panel();
