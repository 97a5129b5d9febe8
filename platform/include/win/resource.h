// Resources compiled into the executable, and icons.
#pragma once
#include <cstdint>
#include <vector>

#include "win/types.h"

extern "C" {

struct HRSRC__;
typedef HRSRC__* HRSRC;

#define MAKEINTRESOURCEA(i) ((LPSTR)(uintptr_t)(WORD)(i))
#define IS_INTRESOURCE(p) (((uintptr_t)(p) >> 16) == 0)

#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)

#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

#define LANG_NEUTRAL 0

HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HRSRC WINAPI FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name,
                             WORD language);
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL data);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);

// One resource as the executable carries it. A name or type below 0x10000
// is a numeric identifier; a text name is stored as it is and compared
// without regard to case.
struct ResourceEntry {
  LPCSTR type;
  LPCSTR name;
  WORD language;
  const void* data;
  DWORD size;
};

// The executable's resource section (resources/), and its length.
extern const ResourceEntry kamvo_resource_section[];
extern const unsigned kamvo_resource_count;

}  // extern "C"

namespace kamvo::platform {

// The pixels of an icon at its largest size, for a front end's window icon:
// width*height values 0xAARRGGBB, top row first; alpha 0 where the icon's
// mask makes it transparent. False for something that is not an icon.
bool GetIconPixels(HICON icon, std::vector<uint32_t>* pixels, int* width,
                   int* height);

}  // namespace kamvo::platform
