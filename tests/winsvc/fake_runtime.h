// The runtime calls the window services make, as a recording fake.
#pragma once
#include <vector>

#include "win/types.h"

namespace winsvc_test {

struct WndProcCall {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const WndProcCall&) const = default;
};

extern std::vector<WndProcCall> defWndProcCalls;
extern LRESULT defWndProcResult;
extern int registerCtrlClassCalls;
extern BOOL registerCtrlClassResult;
extern HWND mainWindow;

void Reset();

}  // namespace winsvc_test
