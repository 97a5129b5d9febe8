// Dynamic libraries over dlopen.
#include "win/library.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

extern "C" {

HMODULE LoadLibraryA(LPCSTR fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return nullptr;
  // dlopen searches its path for a bare name; the caller asked for this
  // one file, so a bare name means the one in the working directory.
  std::string path = fileName;
  if (std::strchr(fileName, '/') == nullptr) path = "./" + path;
  return static_cast<HMODULE>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  if (module == nullptr || procName == nullptr) return nullptr;
  return reinterpret_cast<FARPROC>(dlsym(module, procName));
}

BOOL FreeLibrary(HMODULE module) {
  if (module == nullptr) return FALSE;
  return dlclose(module) == 0 ? TRUE : FALSE;
}

}  // extern "C"
