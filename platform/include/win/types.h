// Basic types and constants of our Windows API stand-in.
//
// Only what the program, its runtime and its debugger bridge use. Handles
// are opaque pointers; every 32-bit Windows integer keeps its width, and
// pointer-sized values (WPARAM, LPARAM, LRESULT) are pointer-sized as on
// a 64-bit Windows.
#pragma once
#include <cstdint>

extern "C" {

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef int16_t SHORT;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t UINT;
typedef uint16_t ATOM;
typedef char CHAR;
typedef CHAR* LPSTR;
typedef const CHAR* LPCSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef uintptr_t SIZE_T;

struct HWND__;
struct HINSTANCE__;
struct HICON__;
struct HBRUSH__;
struct HMENU__;
struct HHOOK__;
struct HKEY__;
struct HANDLE__;
struct HGDIOBJ__;
typedef HWND__* HWND;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef HICON__* HICON;
typedef HICON HCURSOR;
typedef HBRUSH__* HBRUSH;
typedef HMENU__* HMENU;
typedef HHOOK__* HHOOK;
typedef HKEY__* HKEY;
typedef HANDLE__* HANDLE;
typedef HGDIOBJ__* HGDIOBJ;
typedef HANDLE HGLOBAL;

typedef struct _SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
} SECURITY_ATTRIBUTES, *LPSECURITY_ATTRIBUTES;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT (*HOOKPROC)(int, WPARAM, LPARAM);
typedef intptr_t (*FARPROC)();

#define WINAPI
#define CALLBACK
#define TRUE 1
#define FALSE 0

}  // extern "C"
