// The registry of our Windows stand-in: two small text files, one for
// HKEY_LOCAL_MACHINE and one for HKEY_CURRENT_USER (format and locations in
// docs/REGISTRY.md). Every call reads the file afresh; a file that cannot
// be read or parsed holds no keys at all.
#pragma once
#include <functional>
#include <string>

#include "win/errors.h"
#include "win/types.h"

extern "C" {

typedef DWORD REGSAM;
typedef HKEY* PHKEY;
typedef DWORD* LPDWORD;
typedef BYTE* LPBYTE;

#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002u)

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_READ 0x00020019
#define KEY_WRITE 0x00020006
#define KEY_ALL_ACCESS 0x000F003F

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_MULTI_SZ 7

#define REG_OPTION_NON_VOLATILE 0
#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2


LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access,
                   PHKEY result);
// Windows' contract: *size in, bytes stored out; a string's size counts its
// terminating zero; ERROR_MORE_DATA with the size needed when short.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved,
                      LPDWORD type, LPBYTE data, LPDWORD size);
LONG RegCloseKey(HKEY key);
LONG RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR keyClass,
                     DWORD options, REGSAM access,
                     LPSECURITY_ATTRIBUTES attributes, PHKEY result,
                     LPDWORD disposition);
LONG RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type,
                    const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, LPCSTR valueName);

}  // extern "C"

namespace kamvo::platform {

// The file that holds `root` (HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER) for
// a process whose environment `lookup` answers (getenv for this process);
// empty for any other root. A debugger uses it to write the registry that
// another process reads.
std::string RegistryFilePath(
    HKEY root, const std::function<const char*(const char*)>& lookup);

}  // namespace kamvo::platform
