// The dialog manager: dialogs from templates, dialog keys, control access.
#pragma once

#include "platform/api/window.h"

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC dialogProc);
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc);
void EndDialog(HWND dialog, int result);
BOOL IsDialogMessage(HWND dialog, MSG* msg);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void MapDialogRect(HWND dialog, RECT* rect);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// With a text or a buffer for lParam, as the pointer forms of SendMessage.
LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPCSTR text);
LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPSTR buffer);
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// Procedure instances: on this platform a procedure is its own instance.
inline DLGPROC MakeProcInstance(DLGPROC proc, HINSTANCE) { return proc; }
inline void FreeProcInstance(DLGPROC) { }
