// Message numbers, notification codes and virtual keys of the window layer.
#pragma once

#include "platform/api/types.h"

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
// Sent to the owner of a message box or dialog box each time the box's modal loop has handled
// what was queued and is about to wait: the box is up. wParam MSGF_DIALOGBOX; lParam the dialog,
// or 0 for a message box, which has no window of its own in this layer.
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
// To every top-level window when the computer goes to sleep or wakes (wParam: a PBT_ code).
constexpr UINT WM_POWERBROADCAST = 0x0218;
// To every top-level window when the wall clock was set, forward or back.
constexpr UINT WM_TIMECHANGE = 0x001E;
constexpr UINT WM_USER = 0x0400;

// Messages to controls.
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
// The layer's own: like EM_LIMITTEXT, but wParam counts characters, not bytes (text that is not
// UTF-8 counts one character per byte). Either limit replaces the other.
constexpr UINT EM_LIMITCHARACTERS = WM_USER + 22;
// List box messages; lines count from 0. LB_ADDSTRING appends the text in lParam and returns its
// index (LB_ERRSPACE when the box is full); LB_SETCURSEL selects line wParam, none for (WPARAM)-1
// (which returns LB_ERR); LB_GETTEXT copies line wParam and a 0 into the buffer in lParam, which
// must hold LB_GETTEXTLEN + 1 bytes, and returns its length. A line that does not exist gives
// LB_ERR. Send LB_ADDSTRING and LB_GETTEXT with the pointer forms of SendMessage.
constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;
constexpr UINT DM_GETDEFID = WM_USER + 0;
// The high word of a DM_GETDEFID answer that names a default button.
constexpr WORD DC_HASDEFID = 0x534B;

// Control notifications (high word of lParam in WM_COMMAND).
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_CHANGE = 0x0300;
// List box notifications, sent only by a list box with LBS_NOTIFY and only for what the user
// did: another line selected, a line double-clicked.
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;

// WM_POWERBROADCAST events (wParam).
constexpr WPARAM PBT_APMSUSPEND = 0x0004; // the computer is about to sleep
constexpr WPARAM PBT_APMRESUMESUSPEND = 0x0007; // it has woken from sleep

// WM_ENTERIDLE's wParam: a dialog's loop is idle.
constexpr WPARAM MSGF_DIALOGBOX = 0;

// Scroll codes (wParam of WM_VSCROLL).
constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_ENDSCROLL = 8;

// WM_GETDLGCODE results.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Virtual keys.
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_F1 = 0x70; // F2 to F12 follow
constexpr WPARAM VK_F12 = 0x7B;

// Bit 29 of lParam in key messages: the Alt key was down.
constexpr LPARAM KF_ALTDOWN_LPARAM = 0x20000000;

constexpr WPARAM IDOK = 1;
constexpr WPARAM IDCANCEL = 2;
constexpr WPARAM IDABORT = 3;
constexpr WPARAM IDRETRY = 4;
constexpr WPARAM IDIGNORE = 5;
constexpr WPARAM IDYES = 6;
constexpr WPARAM IDNO = 7;
