// Global memory of our Windows stand-in. Movable blocks are reached through
// real handles (entries of a handle table), never through their address,
// and carry a lock count.
#pragma once
#include "win/types.h"

extern "C" {

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_INVALID_HANDLE 0x8000

// A fixed block's handle is its address; a movable block's is not.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while the block is still locked after this unlock.
BOOL GlobalUnlock(HGLOBAL memory);
// NULL on success, the handle itself when it names no block.
HGLOBAL GlobalFree(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
// Lock count in the low byte; GMEM_INVALID_HANDLE for an unknown handle.
UINT GlobalFlags(HGLOBAL memory);

}  // extern "C"
