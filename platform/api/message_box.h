// Message boxes: modal, with a nested loop that keeps the program's timers running.
#pragma once

#include "platform/api/window.h"

#include <initializer_list>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
// Linux extension of this layer, not a classic style: an alert, a box that comes unasked and
// must not be missed (an alarm, a scheduled start that failed). Until it is answered it is
// marked urgent, stays above other windows and is shown as a desktop notification; it leaves
// the keyboard where it is when the user works in another program, and no key answers it in
// its first second or by repeating. A click answers it at once.
constexpr UINT MB_ALERT = 0x4000;
// Linux extension of this layer: a Snooze button (Alt+S) beside the box's buttons, which answers
// IDSNOOZE; an alert's desktop notification offers Snooze as an action that answers the same.
constexpr UINT MB_SNOOZE = 0x8000;
constexpr int IDSNOOZE = 32;

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
// Linux extension of this layer: MessageBox with its buttons, those of its MB_ type in their
// order, named by `labels` ('&' marks a mnemonic, which answers the box), such as "&Save",
// "&Discard" and "&Cancel" on MB_YESNOCANCEL. The results stay those of the type (IDYES, IDNO,
// IDCANCEL), and Escape answers as it does there. A button without a label keeps its own text.
int MessageBoxLabeled(
    HWND owner, LPCSTR text, LPCSTR caption, UINT style, std::initializer_list<LPCSTR> labels);
