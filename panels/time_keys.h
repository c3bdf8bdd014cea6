// Keys that set the change panel's time. From anywhere in the panel, Ctrl+Up and Ctrl+Down step
// the hour, Ctrl+Shift+Up and Ctrl+Shift+Down the minute, as the arrows beside the time do; no
// dialog key uses Ctrl, so Tab, Enter, Escape, Space and the plain arrows keep their meaning.
// On the focused time itself the same steps need no Ctrl, and digits typed there set the time
// (typed_time.h); AM or PM stays as the radio buttons have it.
#pragma once

#include "platform/win16.h"

// Takes a key message for the panel hDlg or one of its controls that is a time key, and sets
// the time as the matching arrow or the typed digits do; returns whether it took the message.
BOOL TranslateTimeKey(HWND hDlg, const MSG* msg);
