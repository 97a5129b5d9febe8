// File mappings of our Windows stand-in: named objects over POSIX shared
// memory, so that a second process (the debugger) can share a block with
// the program by name.
//
// A mapping name is a plain name, never a path: it becomes the shared
// memory object "/" + name, and a name holding '/' is refused as if no such
// mapping existed.
#pragma once
#include "win/types.h"

extern "C" {

#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)
#define PAGE_READONLY 0x02
#define PAGE_READWRITE 0x04
#define FILE_MAP_WRITE 0x0002
#define FILE_MAP_READ 0x0004
#define FILE_MAP_ALL_ACCESS 0x000F001F

typedef struct _MEMORY_BASIC_INFORMATION {
  LPVOID BaseAddress;
  LPVOID AllocationBase;
  DWORD AllocationProtect;
  SIZE_T RegionSize;
  DWORD State;
  DWORD Protect;
  DWORD Type;
} MEMORY_BASIC_INFORMATION, *PMEMORY_BASIC_INFORMATION;

#define MEM_COMMIT 0x1000
#define MEM_MAPPED 0x40000

// Opens an existing mapping; NULL when there is none under that name.
// With `inherit` the handle survives exec (the descriptor has no
// FD_CLOEXEC).
HANDLE OpenFileMappingA(DWORD access, BOOL inherit, LPCSTR name);

// Only page-file backed mappings (file == INVALID_HANDLE_VALUE) with a name.
// Opens the existing object when there is one. The creator's CloseHandle
// removes the name: POSIX objects would otherwise outlive every user.
HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES attributes,
                          DWORD protect, DWORD sizeHigh, DWORD sizeLow,
                          LPCSTR name);

// Offset 0 (or a multiple of the page size) and length 0 map everything
// from the offset to the end of the object.
LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh,
                     DWORD offsetLow, SIZE_T bytes);
BOOL UnmapViewOfFile(LPCVOID base);

// Closes a mapping handle. FALSE for anything else.
BOOL CloseHandle(HANDLE handle);

// Answers for views made by MapViewOfFile (0 for any other address). The
// region of a view ends where the shared object ends, not at the page
// boundary: bytes past the object's end are not shared with anyone.
SIZE_T VirtualQuery(LPCVOID address, PMEMORY_BASIC_INFORMATION info,
                    SIZE_T length);

}  // extern "C"
