// The report of a fault that nothing else handles: the module and BASIC
// line at which the program failed, in a system-modal error box owned by
// the main window.
#include <cstddef>

#include "basic/basdata.h"
#include "basic/runtime.h"
#include "basic/types.h"
#include "win/fault.h"
#include "win/system.h"
#include "win/text.h"
#include "win/window.h"
#include "winsvc/window_services.h"

namespace {

// "続行不可能なエラーが発生しました %s [%u行]\r\n" in Shift-JIS: an error has
// occurred from which execution cannot continue, module, [line].
constexpr char kFormat[] =
    "\x91\xB1\x8Ds\x95s\x89\xC2\x94\\\x82\xC8\x83G\x83\x89\x81[\x82\xAA\x94\xAD"
    "\x90\xB6\x82\xB5\x82\xDC\x82\xB5\x82\xBD %s [%u\x8Ds]\r\n";
static_assert(sizeof kFormat == 44 + 1);

// Where the module control block keeps its NUL-terminated name.
constexpr size_t kMcbNameOffset = 14;

constexpr UINT kErrorBoxStyle = MB_OK | MB_ICONHAND | MB_SYSTEMMODAL;  // 0x1010
static_assert(kErrorBoxStyle == 0x1010);

char szText[1024];    // also wsprintfA's output limit
char szCaption[256];

}  // namespace

extern "C" LONG WINAPI ExceptionHandler(EXCEPTION_POINTERS*) {
  // A fault before the compiled program handed its block to the runtime
  // (in the service start-ups) has no current module: the main module,
  // which WinMain published before anything ran, is named instead of
  // reading through a null pointer inside the report.
  uintptr_t mcb = $Pvbasdata.pCurMcb ? $Pvbasdata.pCurMcb : $Pvbasdata.pMainMcb;
  const char* module = mcb ? reinterpret_cast<const char*>(mcb) + kMcbNameOffset : "";
  wsprintfA(szText, kFormat, module, static_cast<unsigned>($Pvbasdata.wCurLine));
  GetWindowTextA($PbGetMain(), szCaption, sizeof szCaption);
  MessageBoxA($PbGetMain(), szText, szCaption, kErrorBoxStyle);
  return EXCEPTION_CONTINUE_SEARCH;
}
