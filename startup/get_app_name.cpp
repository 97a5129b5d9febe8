// The application name: the executable's file name without its last
// extension ("kamvo.exe" gives "kamvo").
#include "basic/runtime.h"
#include "startup/winmain.h"
#include "win/system.h"
#include "win/text.h"

namespace {
// Room for a path of 262 characters with its terminator, and a margin.
char s_szPath[264];
constexpr DWORD kPathLimit = 262;
}  // namespace

extern "C" void GetAppName(HINSTANCE instance, LPSTR dest) {
  // The query's result is not examined: a path that cannot be read leaves
  // whatever the buffer held, as in the program this was built from.
  GetModuleFileNameA(instance, s_szPath, kPathLimit);
  lstrcpyA(dest, $PbFileInPath(s_szPath));
  int n = lstrlenA(dest);
  if (n == 0) return;
  // Backwards down to the second character: a leading dot is part of the
  // name, not an extension.
  for (int i = n - 1; i >= 1; --i) {
    if (dest[i] == '.') {
      dest[i] = '\0';
      return;
    }
  }
}
