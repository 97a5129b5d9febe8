// WinMain: start-up, the run of the main frame, and shutdown, in a fixed
// order (see the numbered steps).
#include <cstdint>

#include "basic/basdata.h"
#include "basic/runtime.h"
#include "image/program_image.h"
#include "startup/main_frame.h"
#include "startup/winmain.h"
#include "win/fault.h"
#include "win/hook.h"
#include "win/system.h"
#include "winsvc/window_services.h"

namespace {
// Start-up error reported when the classes cannot be registered.
constexpr uint32_t kClassRegistrationError = 3;
}  // namespace

extern "C" int WINAPI WinMain(HINSTANCE instance, HINSTANCE prevInstance,
                              LPSTR cmdLine, int showCommand) {
  // 1. No critical-error or open-file boxes: such failures go to the caller.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // 2-7. What the runtime needs to know about this program.
  $Pvbasdata.lpCmdLine = reinterpret_cast<uintptr_t>(cmdLine);
  $Pvbasdata.pMainMcb = reinterpret_cast<uintptr_t>(&$PvMCB);
  GetAppName(instance, $Pvbasdata.szAppName);
  $PbGetBetData($PvBET);
  $PbSetCTRL_C();
  $Pvbasdata.hInst = reinterpret_cast<uintptr_t>(instance);

  // 8. Classes, on the first instance only.
  if (!prevInstance && !$PbInitApp(instance)) {
    $PbIniErr(kClassRegistrationError);
    return 0;
  }

  // 9. The instance. The runtime leaves its error number in the low 16
  // bits of the record's third 32-bit word; nothing else in it is read.
  uint8_t status[16];
  if (!$PbInitInst(instance, showCommand, status)) {
    uint32_t error = status[8] | (status[9] << 8);
    $PbIniErr($PbCnvBErr(error));
    $PbFreeDCBArea();
    return 0;
  }

  // 10-11. Hook and fault report around the main frame. Without a hook the
  // program runs on without dialog-style navigation.
  hhook = SetWindowsHookExA(WH_KEYBOARD, HookKeyMsg, nullptr, GetCurrentThreadId());
  SetUnhandledExceptionFilter(ExceptionHandler);

  // 12. The BASIC program; returns after END.
  $PbBMAIN();

  // 13-15. The termination procedures still run under the hook and the
  // report; the report goes before the hook.
  $PbExecuteOnTerminateProc(0);
  SetUnhandledExceptionFilter(nullptr);
  if (hhook) UnhookWindowsHookEx(hhook);

  // 16. Zero-extended: 65535 stays 65535.
  return static_cast<int>(static_cast<uint32_t>($Pvbasdata.wExitCode));
}
