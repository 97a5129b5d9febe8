// The default form window class "K4R7CLASS", whose windows the runtime
// creates, and its window procedure.
#include "basic/runtime.h"
#include "win/class.h"
#include "win/resource.h"
#include "winsvc/window_services.h"

extern "C" BOOL $PbInitApp(HINSTANCE instance) {
  // The form class first: without it the runtime's classes are not wanted.
  if (!$PbRegisterDefaultFormClass(instance)) return 0;
  return $PbRegisterCtrlClass(instance) ? 1 : 0;
}

extern "C" BOOL $PbRegisterDefaultFormClass(HINSTANCE instance) {
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = $PbMainWndProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 4;  // one 32-bit slot, the runtime's
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(instance, "K4r7dflt");
  if (!wc.hIcon) wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = nullptr;
  wc.hbrBackground = static_cast<HBRUSH>(static_cast<void*>(GetStockObject(BLACK_BRUSH)));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = "K4R7CLASS";
  return RegisterClassA(&wc) != 0 ? 1 : 0;
}

extern "C" LRESULT $PbMainWndProc(HWND window, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
  return $PbDefWndProc(window, message, wParam, lParam);
}
