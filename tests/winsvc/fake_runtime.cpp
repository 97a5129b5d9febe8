/*
 * Stands in for the runtime behind the window services: calls are recorded in globals, and results
 * come from globals a test sets beforehand, so Reset must run between tests.
 */
#include "fake_runtime.h"

#include <cstring>

#include "basic/runtime.h"

BasData $Pvbasdata;

namespace winsvc_test {
std::vector<WndProcCall> defWndProcCalls;
LRESULT defWndProcResult = 0;
int registerCtrlClassCalls = 0;
BOOL registerCtrlClassResult = 1;
HWND mainWindow = nullptr;

void Reset() {
  defWndProcCalls.clear();
  defWndProcResult = 0;
  registerCtrlClassCalls = 0;
  registerCtrlClassResult = 1;
  mainWindow = nullptr;
  // Clears the module pointers and current line that the fault tests fill in.
  std::memset(&$Pvbasdata, 0, sizeof $Pvbasdata);
}
}  // namespace winsvc_test

using namespace winsvc_test;

extern "C" LRESULT $PbDefWndProc(HWND window, UINT message, WPARAM wParam,
                                 LPARAM lParam) {
  defWndProcCalls.push_back({window, message, wParam, lParam});
  return defWndProcResult;
}
extern "C" BOOL $PbRegisterCtrlClass(HINSTANCE) {
  ++registerCtrlClassCalls;
  return registerCtrlClassResult;
}
extern "C" HWND $PbGetMain() { return mainWindow; }
