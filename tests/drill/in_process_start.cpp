/*
 * Fills in the runtime's start-up data, registers a window class and initialises the runtime
 * instance in the calling process.
 */
#include "in_process_start.h"

#include <cstring>

#include "basic/runtime.h"
#include "image/program_image.h"
#include "win/windows.h"

bool StartRuntimeInThisProcess(const std::string& commandTail) {
  static std::string tail;  // the runtime keeps the pointer, not a copy
  // A second call would change the text the runtime already points to, so call this once per
  // process.
  tail = commandTail;
  $Pvbasdata.lpCmdLine = reinterpret_cast<uintptr_t>(tail.c_str());
  $Pvbasdata.pMainMcb = reinterpret_cast<uintptr_t>(&$PvMCB);
  std::strcpy($Pvbasdata.szAppName, "kamvo");
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = $PbDefWndProc;
  wc.hInstance = instance;
  wc.lpszClassName = "K4R7CLASS";
  RegisterClassA(&wc);
  unsigned char status[16];
  return $PbInitInst(instance, 10, status) != 0;
}
