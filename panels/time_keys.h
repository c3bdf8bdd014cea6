// Keys that set the change panel's time from anywhere in it: Ctrl+Up and Ctrl+Down step the
// hour, Ctrl+Shift+Up and Ctrl+Shift+Down the minute, as the arrows beside the time do. No dialog
// key uses Ctrl, so Tab, Enter, Escape, Space and the plain arrows keep their meaning.
#pragma once

#include "platform/win16.h"

// Takes a key message for the panel hDlg or one of its controls that is a time key, and steps
// the time as a press of the matching arrow; returns whether it took the message.
BOOL TranslateTimeKey(HWND hDlg, const MSG* msg);
