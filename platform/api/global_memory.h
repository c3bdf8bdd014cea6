// Global memory blocks, addressed by handles and locked for access.
#pragma once

#include "platform/api/types.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A new block of `bytes` bytes, always zero-filled; 0 when it cannot be had.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
// The block's address, valid until the block is freed; null for a handle that names no block.
void* GlobalLock(HGLOBAL block);
// Non-zero while the block is still locked after this unlock.
BOOL GlobalUnlock(HGLOBAL block);
// 0 when the block was freed; the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL block);
