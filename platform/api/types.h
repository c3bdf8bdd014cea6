// Basic types of the window layer. Widths follow the classic 16-bit interface: handles, ids,
// WPARAM and most results are 16 bits; LPARAM and LRESULT are 32 bits.
#pragma once

#include <cstdint>

using BOOL = std::int16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint16_t;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;

using HANDLE = std::uint16_t;
using HWND = HANDLE;
using HINSTANCE = HANDLE;
using HMENU = HANDLE;
using HICON = HANDLE;
using HCURSOR = HANDLE;
using HBRUSH = HANDLE;
using HDC = HANDLE;
using HGLOBAL = HANDLE;

using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;

// BOOL is a 16-bit integer, so other non-zero values also count as true; test against FALSE, not
// TRUE. An int such as 0x10000 narrows to 0.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

struct POINT {
    int x;
    int y;
};

struct RECT {
    int left;
    int top;
    int right;
    int bottom;
};

// The first four fields match the parameters of a WNDPROC in type and order.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

// A negative LPARAM converts to DWORD modulo 2^32 first, so its bits survive: -1 gives 0xFFFF for
// both halves.
constexpr WORD LOWORD(DWORD value) { return static_cast<WORD>(value & 0xFFFFu); }
constexpr WORD HIWORD(DWORD value) { return static_cast<WORD>((value >> 16) & 0xFFFFu); }
constexpr LONG MAKELONG(WORD low, WORD high)
{
    // Widening to DWORD before the shift keeps a high word of 0x8000 or more from overflowing int.
    // MAKELONG(1, 0x8000) is 0x80000001, a negative LONG, and HIWORD still returns 0x8000.
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high) { return MAKELONG(low, high); }
