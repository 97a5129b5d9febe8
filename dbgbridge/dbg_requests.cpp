// The debugger's value and redraw requests.
#include <cstring>

#include "basic/basdata.h"
#include "basic/runtime.h"
#include "basic/types.h"
#include "dbgbridge/bridge.h"
#include "win/memory.h"
#include "win/message.h"
#include "win/window.h"

namespace {

// The debugger may look at the block while the thread runs: nStatus is
// stored before the answer's words, and the compiler may not move them.
void s_StoreWord(unsigned char* block, size_t offset, uint32_t value) {
  __atomic_store_n(reinterpret_cast<uint32_t*>(block + offset), value,
                   __ATOMIC_SEQ_CST);
}

void s_StoreFailure(unsigned char* block, uint32_t step, uint32_t error) {
  s_StoreWord(block, kDbgStatusOffset, kDbgStatusAnswered);
  s_StoreWord(block, kDbgErrorOffset, error);
  s_StoreWord(block, kDbgResultOffset, step);
}

}  // namespace

extern "C" {

void $PdDbgValueCalc() {
  auto* block = reinterpret_cast<unsigned char*>($Pvbasdata.pDbgView);
  auto work = reinterpret_cast<HGLOBAL>($Pvbasdata.hDbgWork);
  auto wtc = reinterpret_cast<DbgWtcProc>($Pvbasdata.pfnDbgWtc);
  auto anz = reinterpret_cast<DbgAnzPcodeProc>($Pvbasdata.pfnDbgAnzPcode);
  const auto* mcb = reinterpret_cast<const BasMCB*>($Pvbasdata.pCurMcb);

  void* buffer = GlobalLock(work);
  std::memset(buffer, 0, kDbgWorkSize);
  int32_t result = wtc(block + kDbgAreaOffset, block + kDbgSecondOffset,
                       buffer, $Pvbasdata.pDbgGlobal,
                       mcb ? mcb->dwDebugTable : 0, $Pvbasdata.dwWtcParam);
  if (result != 0) {
    GlobalUnlock(work);
    s_StoreFailure(block, kDbgFailedWtc, uint32_t(result));
    return;
  }

  // Cleared so that no stale stack bytes reach the debugger.
  alignas(4) unsigned char DbgAnswer[kDbgAnswerSize] = {};
  result = anz(DbgAnswer, block + kDbgAreaOffset, buffer,
               $Pvbasdata.dwAnzParam);
  std::memcpy(DbgAnswer + 4, &result, sizeof result);
  GlobalUnlock(work);
  if (result != 0) {
    s_StoreFailure(block, kDbgFailedAnz, uint32_t(result));
    return;
  }
  s_StoreWord(block, kDbgStatusOffset, kDbgStatusAnswered);
  __atomic_signal_fence(__ATOMIC_SEQ_CST);
  std::memcpy(block + kDbgAreaOffset, DbgAnswer, sizeof DbgAnswer);
}

void $PdDbgRedraw(int32_t flag) {
  HWND window = $PbGetActWin();
  if (flag != 0 && !IsIconic(window)) SetForegroundWindow(window);
  MSG message;
  // Serves only what is queued now: the debugger holds the thread, so
  // waiting for a message here would hang it.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    if (!GetMessageA(&message, nullptr, 0, 0)) return;
    if (!$PbTransAccel(&message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
}

}  // extern "C"
